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

}  // namespace eng
