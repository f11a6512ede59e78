#pragma once
// Shows the shared slice count in a text, as `format` with {0} replaced.
#include <string>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

class CutFoodScoreView : public ComponentExtension {
 public:
  std::string format = "Score: {0}";   // scene setting
  eng::Ref<eng::TextTarget> text;     // the text mesh; found on this object when empty

  void Update() override;

 private:
  int shown = -1;
};
