#pragma once
// The game's component base: an engine component that can run an action
// after a delay of game time.
#include <functional>

#include "platform/engine/Component.h"

class ComponentExtension : public eng::Component {
 public:
  // Waits _wait seconds of scaled game time (standing still while the time
  // scale is 0), then runs _act once. The wait ends with this component.
  eng::SequenceHandle WaitAfterExec(float _wait, std::function<void()> _act);
};
