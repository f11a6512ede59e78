/*
 * Applies the desktop's web page check, then logs the page and returns true as if opened.
 */
#include "platform/device/HeadlessDevice.h"

#include "platform/engine/Log.h"

namespace eng::device {

bool HeadlessDevice::OpenUrl(const std::string& url) {
  if (!IsWebUrl(url)) {
    Log::Warning("OpenUrl: not a web page: " + url);
    return false;
  }
  Log::Info("OpenUrl (headless, not opened): " + url);
  return true;
}

}  // namespace eng::device
