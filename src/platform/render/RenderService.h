#pragma once
// The renderer as the engine sees it: a service whose Render step draws every
// camera's pass and the overlay after the late calls, and takes the
// screenshots asked for. Two forms: the GL renderer and the null renderer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/render/FrameBuilder.h"

namespace eng::render {

class RenderService : public EngineService {
 public:
  // Saves frame number `frame` (the engine's frame count; the first frame
  // is 1) to a PNG once it has been drawn.
  void RequestScreenshot(std::int64_t frame, std::string path);
  bool HasPendingScreenshots() const { return !screenshots_.empty(); }
  // At the end of a run: tells the player of each screenshot whose frame was
  // never reached (the run ended at `lastFrame`), and forgets them.
  void WarnUnreachedScreenshots(std::int64_t lastFrame);
  virtual bool CanCapture() const = 0;

  // What the last drawn (or, headless, built) frame held.
  const FrameStats& lastStats() const { return stats_; }

 protected:
  // The paths due at this frame (removed from the list); earlier ones that
  // were missed are due too.
  std::vector<std::string> TakeDueScreenshots(std::int64_t frame);
  bool HasScreenshotDue(std::int64_t frame) const;
  FrameStats stats_;

 private:
  std::vector<std::pair<std::int64_t, std::string>> screenshots_;
};

}  // namespace eng::render
