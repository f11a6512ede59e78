/*
 * Stands in for drawing when a run has no window. BeginFrame writes the stored size into the
 * engine's screen, and Render can build the frame for its statistics before dropping due
 * screenshots with a warning.
 */
#include "platform/render/NullRenderer.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace eng::render {

void NullRenderer::BeginFrame(Engine& engine) {
  if (width_ > 0 && height_ > 0) {
    engine.screen().width = width_;
    engine.screen().height = height_;
  }
}

void NullRenderer::Render(Engine& engine) {
  if (buildFrames) {
    builder_.Build(engine);
    stats_ = builder_.stats();
  }
  for (const std::string& path : TakeDueScreenshots(engine.clock().frameCount()))
    Log::WarnUser(fmt::format("Screenshot: \"{}\" needs a window; none was taken", path));
}

}  // namespace eng::render
