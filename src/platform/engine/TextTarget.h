#pragma once
// Anything on a scene object that shows a text (text meshes, labels): game code
// sets what it shows without knowing how it is drawn.
#include <string>

namespace eng {

class TextTarget {
 public:
  virtual ~TextTarget() = default;
  virtual const std::string& GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// A text that is only kept, for screens built without a renderer.
class PlainText : public TextTarget {
 public:
  const std::string& GetText() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace eng
