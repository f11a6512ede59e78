// Which store links the game hands to the browser.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/HeadlessDevice.h"
#include "platform/device/WebLink.h"
#include "platform/engine/Log.h"

namespace {

using eng::device::IsHttpsUrl;

// Covers both ways of calling IsHttpsUrl: with the link alone, and with a string that receives the
// reason for a refusal. The accepted links show that scheme and host may be in upper case, and
// that a port, a fragment, a numeric host and a complete percent escape are allowed.
TEST(WebLink, OnlyWellFormedHttpsAddressesPass) {
  for (const char* good : {"https://play.example.com/store/apps/details?id=com.studio.pencatch", "https://a.b",
                           "HTTPS://Example.COM/", "https://example.com:8443/x#frag", "https://10.0.0.1/",
                           "https://example.com/a%20b?q=1&r=(2)"})
    EXPECT_TRUE(IsHttpsUrl(good)) << good;

  // The link is a std::string rather than a char pointer so that it can hold a zero byte. The last
  // row gives its length by hand: 20 characters up to the slash, then the zero byte and an x,
  // makes 22.
  struct Bad {
    std::string url;
    const char* why;
  };
  const Bad bad[] = {
      {"http://example.com/", "not an https link"},
      {"", "not an https link"},
      {"file:///etc/passwd", "not an https link"},
      {"javascript:alert(1)", "not an https link"},
      {"https://", "no host"},
      {"https:///path", "no host"},
      {"https://user:pw@example.com/", "user part in the link"},
      {"https://exa mple.com/", "bad character in host"},
      {"https://example..com/", "empty or long host label"},
      {"https://-x.com/", "host label starts or ends with '-'"},
      {"https://example.com:0/", "bad port"},
      {"https://example.com:99999/", "bad port"},
      {"https://example.com:/", "bad port"},
      {"https://example.com/a b", "character not allowed in a link"},
      {"https://example.com/\x01", "character not allowed in a link"},
      {"https://example.com/\"quoted\"", "character not allowed in a link"},
      {"https://example.com/%4", "bad percent escape"},
      {"https://example.com/%zz", "bad percent escape"},
      {std::string("https://example.com/\0x", 22), "character not allowed in a link"},
  };
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(IsHttpsUrl(b.url, &why)) << b.url;
    EXPECT_EQ(why, b.why) << b.url;
  }
}

TEST(WebLink, AHeadlessRunLogsThePageInsteadOfOpeningIt) {
  // The log is shared by the whole process, so it is emptied first; the line found below can then
  // only come from this call.
  eng::Log::Clear();
  eng::device::HeadlessDevice device;
  EXPECT_TRUE(device.OpenUrl("https://example.com/app"));
  EXPECT_TRUE(eng::Log::Contains("OpenUrl (headless, not opened): https://example.com/app", eng::LogLevel::Info));
  EXPECT_FALSE(device.OpenUrl("ftp://example.com/"));
}

}  // namespace
