/*
 * Destroys its own object after lifetime seconds, counted from Start.
 */
#include "cutfood/TimedRemoval.h"

#include "platform/engine/Engine.h"

void TimedRemoval::Start() {
  WaitAfterExec(lifetime, [this] { engine().Destroy(&gameObject()); });
}
