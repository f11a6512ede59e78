#pragma once
// Checks a link that comes from a setting before the game hands it to the
// system's browser: only a well-formed https address passes, so a setting can
// never make the game open a file, start a program or reach a plain-text page.
#include <string>
#include <string_view>

namespace eng::device {

// True for "https://host[:port][/path][?query][#fragment]" where the host is
// a dotted name of letters, digits and inner hyphens (or an IPv4 address),
// the port 1 to 65535, no user part, and the rest only printable ASCII of
// the URL character set (percent escapes well formed). why: names the fault
// when it is false.
bool IsHttpsUrl(std::string_view url, std::string* why = nullptr);

}  // namespace eng::device
