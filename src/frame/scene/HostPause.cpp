/*
 * Keeps two separate states, whether the window can be seen and whether the game is held. EndFrame
 * passes window changes to SetHostVisible, which pauses on hiding but on return only notes the
 * visibility. A whole tap seen by EndFrame then leads to Resume.
 */
#include "frame/scene/HostPause.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"

HostPause* HostPause::Of(const eng::Engine& engine) { return engine.GetService<HostPause>(); }

void HostPause::SetHostVisible(eng::Engine& engine, bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Forgets a half-made tap, so a finger that went down before the window was hidden cannot resume
  // the game afterwards.
  tapBegan_ = false;
  if (!visible) {
    Pause(engine);
  } else if (paused_) {
    eng::Log::Info("Pause: the window is back; the game waits for a tap");
  }
}

void HostPause::Pause(eng::Engine& engine) {
  if (paused_) return;
  paused_ = true;
  eng::Log::Info("Pause: the window went away; the game holds");
  engine.SetSuspended(true);
  ShowOverlay(engine, true);
}

void HostPause::Resume(eng::Engine& engine) {
  paused_ = false;
  tapBegan_ = false;
  eng::Log::Info("Pause: the player tapped; the game goes on");
  ShowOverlay(engine, false);
  engine.SetSuspended(false);
}

void HostPause::ShowOverlay(eng::Engine& engine, bool shown) {
  // The overlay is inactive while the game runs, so the lookup has to include inactive objects.
  if (eng::GameObject* overlay = engine.FindIncludingInactive(kOverlayName))
    overlay->SetActive(shown);
  else if (shown)
    eng::Log::Warning("Pause: no pause screen to show");
}

void HostPause::EndFrame(eng::Engine& engine) {
  const eng::input::Input* input = eng::input::Input::Of(engine);
  if (!input) return;
  if (input->windowChange() == eng::input::WindowChange::Hidden) SetHostVisible(engine, false);
  if (input->windowChange() == eng::input::WindowChange::Shown) SetHostVisible(engine, true);
  if (!paused_ || !visible_) return;
  // A whole tap (down and up) on the pause screen: nothing of it reaches the game.
  for (const eng::input::Touch& t : input->touches()) {
    if (t.phase == eng::input::TouchPhase::Began) tapBegan_ = true;
    // A lift alone is not enough: a finger already down when the pause began has no Began here and
    // does not resume.
    if (t.phase == eng::input::TouchPhase::Ended && tapBegan_) {
      Resume(engine);
      return;
    }
  }
}
