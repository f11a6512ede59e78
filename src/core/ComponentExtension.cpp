/*
 * Delays an action with a coroutine started as a sequence on the component.
 */
#include "core/ComponentExtension.h"

namespace {
// Takes its arguments by value because the coroutine outlives the call.
eng::Sequence WaitThen(float wait, std::function<void()> act) {
  co_await eng::WaitSeconds(wait);
  if (act) act();
}
}  // namespace

eng::SequenceHandle ComponentExtension::WaitAfterExec(float _wait, std::function<void()> _act) {
  return StartSequence(WaitThen(_wait, std::move(_act)));
}
