/*
 * Turns touches and hand-made presses into calls on a single button. A press picks the best
 * pressable button under the point and remembers it through a Ref; the release then goes to that
 * same button, wherever the point has moved, and a second hit test there decides whether it counts
 * as a click. Movement in between changes nothing.
 */
#include "platform/toolkit/ButtonInput.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/CameraOrder.h"
#include "platform/render/Renderer.h"

namespace eng::render {

Button* ButtonInput::FindButtonAt(const Engine& engine, const glm::vec2& screenPoint) {
  const std::vector<Camera*> cams = CamerasInDrawOrder(engine);
  auto cameraRank = [&](const Camera* c) {
    for (std::size_t i = 0; i < cams.size(); ++i)
      if (cams[i] == c) return static_cast<int>(i);
    // A camera outside the list ranks lowest, yet its button can still win when nothing else is
    // hit.
    return -1;
  };
  Button* best = nullptr;
  int bestRank = -1, bestOrder = 0;
  float bestDistance = 0.0f;
  // The buttons of active objects from the engine's index, in scene order.
  for (Button* b : engine.FindObjectsOfType<Button>()) {
    float distance = 0.0f;
    // A button that refuses presses is passed over here, so it does not block one lying beneath
    // it.
    if (!b->CanPress() || !b->HitTest(screenPoint, &distance)) continue;
    const int rank = cameraRank(b->ViewingCamera());
    const auto* r = b->gameObject().GetComponent<Renderer>();
    const int order = r ? r->sortingOrder : 0;
    // Camera rank outweighs sorting order: rank 1 with order 0 beats rank 0 with order 9. On a
    // full tie the button found first stays.
    const bool better = !best || rank > bestRank || (rank == bestRank && order > bestOrder) ||
                        (rank == bestRank && order == bestOrder && distance < bestDistance);
    if (better) {
      best = b;
      bestRank = rank;
      bestOrder = order;
      bestDistance = distance;
    }
  }
  return best;
}

bool ButtonInput::PressAt(Engine& engine, const glm::vec2& screenPoint) {
  // Lets go of a button still held, so at most one is tracked at a time.
  Cancel();
  Button* b = FindButtonAt(engine, screenPoint);
  if (!b) return false;
  b->Press();
  pressed_ = b->SelfRef<Button>();
  return true;
}

bool ButtonInput::ReleaseAt(Engine&, const glm::vec2& screenPoint) {
  Button* b = pressed_.Get();
  // Emptied before Release, because a click listener may start a new press and that one must not
  // be wiped afterwards.
  pressed_.Reset();
  if (!b || !b->isPressed()) return false;
  const bool over = b->HitTest(screenPoint);
  b->Release(over);
  return over;
}

void ButtonInput::AfterSequences(Engine& engine) {
  if (!followTouches) return;
  const input::Input* in = input::Input::Of(engine);
  if (!in || in->touchCount() == 0) return;
  const input::Touch& t = in->GetTouch(0);
  switch (t.phase) {
    case input::TouchPhase::Began: PressAt(engine, t.position); break;
    case input::TouchPhase::Ended: ReleaseAt(engine, t.position); break;
    case input::TouchPhase::Canceled: Cancel(); break;
    case input::TouchPhase::Moved:
    case input::TouchPhase::Stationary: break;
  }
}

void ButtonInput::Cancel() {
  if (Button* b = pressed_.Get()) b->Release(false);
  pressed_.Reset();
}

}  // namespace eng::render

