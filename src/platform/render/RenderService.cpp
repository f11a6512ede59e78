/*
 * Keeps the requested screenshots as pairs of frame and path. A renderer takes the due ones as it
 * handles a frame, and whatever is left when the run ends is reported and cleared.
 */
#include "platform/render/RenderService.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace eng::render {

void RenderService::WarnUnreachedScreenshots(std::int64_t lastFrame) {
  for (const auto& [frame, path] : screenshots_)
    Log::WarnUser(fmt::format(
        "Screenshot: frame {} was never reached (the run ended at frame {}); \"{}\" was not taken", frame,
        lastFrame, path));
  screenshots_.clear();
}

void RenderService::RequestScreenshot(std::int64_t frame, std::string path) {
  screenshots_.emplace_back(frame, std::move(path));
}

bool RenderService::HasScreenshotDue(std::int64_t frame) const {
  // Requests are stored in the order they were made, not by frame, so the whole list is searched.
  return std::any_of(screenshots_.begin(), screenshots_.end(), [frame](const auto& s) { return s.first <= frame; });
}

std::vector<std::string> RenderService::TakeDueScreenshots(std::int64_t frame) {
  std::vector<std::string> due;
  for (auto it = screenshots_.begin(); it != screenshots_.end();) {
    if (it->first <= frame) {
      due.push_back(it->second);
      // Erasing returns the next entry, so the iterator is advanced only in the other branch.
      it = screenshots_.erase(it);
    } else {
      ++it;
    }
  }
  return due;
}

}  // namespace eng::render
