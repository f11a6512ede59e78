/*
 * Answers the device calls from SDL, the C library's clocks and, in a browser, the page's
 * navigator object. Opening a page goes through IsWebUrl first, so only text that passes it
 * reaches SDL. The object keeps no state: each clock call reads the system afresh.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/engine/Log.h"

namespace eng::device {

bool IsWebUrl(const std::string& url) {
  for (const char* scheme : {"https://", "http://"})
    if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) {
      // Refuses blanks and control characters anywhere. Without the unsigned cast, bytes from 0x80
      // up could be negative and be refused too.
      for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;
      return true;
    }
  return false;
}

#ifdef __EMSCRIPTEN__
// Android's browsers have the Vibration API; Safari and desktop browsers do not.
bool DesktopDevice::HasVibrator() const {
  return EM_ASM_INT({ return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0; }) != 0;
}
void DesktopDevice::Vibrate(std::int64_t milliseconds) {
  // Passed as a double, the form JavaScript numbers have.
  EM_ASM({ if (typeof navigator !== 'undefined' && navigator.vibrate) navigator.vibrate($0); },
         static_cast<double>(milliseconds));
}
#else
bool DesktopDevice::HasVibrator() const { return false; }
void DesktopDevice::Vibrate(std::int64_t) {}
#endif

bool DesktopDevice::OpenUrl(const std::string& url) {
  if (!IsWebUrl(url)) {
    Log::Warning("OpenUrl: not a web page: " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(std::string("OpenUrl: ") + SDL_GetError());
    return false;
  }
  return true;
}

// The boot-time clock also counts suspend. Where it is not defined or fails, the monotonic clock
// is read instead, which on Linux stops during suspend.
std::int64_t DesktopDevice::TickCountMs() const {
  timespec ts{};
#ifdef CLOCK_BOOTTIME
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
#endif
    clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

LocalDateTime DesktopDevice::LocalNow() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  LocalDateTime out;
  out.year = local.tm_year + 1900;
  out.month = local.tm_mon + 1;
  out.day = local.tm_mday;
  out.hour = local.tm_hour;
  out.minute = local.tm_min;
  out.second = local.tm_sec;
  // Taken from the same reading as the seconds, so the two belong together.
  out.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return out;
}

std::int64_t DesktopDevice::UtcNowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DesktopDevice::UtcOffsetMinutes(std::int64_t utcMs) const {
  const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  // tm_gmtoff is seconds east of UTC at that instant: 32400 / 60 = 540.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace eng::device
