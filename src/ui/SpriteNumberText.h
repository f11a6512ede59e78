#pragma once
// Lets game code that sets a text show it as a row of character sprites: the
// text goes to the NumberSpriteManager on the same object.
#include <string>

#include "core/ComponentExtension.h"
#include "platform/engine/TextTarget.h"

class SpriteNumberText : public ComponentExtension, public eng::TextTarget {
 public:
  const std::string& GetText() const override { return text_; }
  void SetText(const std::string& text) override;

 private:
  std::string text_;
};
