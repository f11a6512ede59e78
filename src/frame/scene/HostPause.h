#pragma once
// Holds the whole game while the player cannot see it. When the host's window
// goes away (hidden, minimised, out of focus; in the browser, the page hidden)
// the engine is suspended: no component, sequence, tween or physics step runs
// and every sound holds where it is, so a falling pen stays in the air, no game
// ends and no prompt opens. A "tap to continue" screen covers the game, and
// only the player's tap, once the window is back, lets it go on.
//
//   engine.AddService<HostPause>();
//   HostPause::Of(engine)->SetHostVisible(engine, false);   // the host's window went away
//
// Touch scripts drive it too: "<frame> hide" and "<frame> show".
#include "platform/engine/EngineService.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class HostPause final : public eng::EngineService {
 public:
  // The covering screen, built with the main scene and shown while paused.
  static constexpr const char* kOverlayName = "PauseOverlay";

  static HostPause* Of(const eng::Engine& engine);

  // Going away pauses the game from the next frame on; coming back leaves it
  // paused until the player taps.
  void SetHostVisible(eng::Engine& engine, bool visible);
  bool paused() const { return paused_; }
  bool hostVisible() const { return visible_; }

  // Reads the frame's window changes and, while paused, the tap that resumes.
  void EndFrame(eng::Engine& engine) override;

 private:
  void Pause(eng::Engine& engine);
  void Resume(eng::Engine& engine);
  static void ShowOverlay(eng::Engine& engine, bool shown);

  bool paused_ = false;
  bool visible_ = true;
  bool tapBegan_ = false;  // a finger went down on the pause screen while it could be seen
};
