/*
 * Checks a link in one pass from left to right: scheme, authority, then path, query and fragment.
 * The authority is split into host and port, and ValidHost checks the host label by label. The
 * first fault ends the check, and its reason goes back through Fail.
 */
#include "platform/device/WebLink.h"

#include <cctype>

namespace eng::device {
namespace {

// Returns false so that a check can report and leave in one statement; why may be null, and stays
// untouched when the link passes.
bool Fail(std::string* why, const char* reason) {
  if (why) *why = reason;
  return false;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Unreserved, sub-delims, ':', '@', '/', '?' and '%' (checked apart).
bool IsUrlChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u)) return true;
  switch (c) {
    case '-': case '.': case '_': case '~': case '!': case '$': case '&': case '\'': case '(': case ')':
    case '*': case '+': case ',': case ';': case '=': case ':': case '@': case '/': case '?': case '#':
      return true;
    default: return false;
  }
}

bool ValidHost(std::string_view host, std::string* why) {
  if (host.empty()) return Fail(why, "no host");
  if (host.size() > 253) return Fail(why, "host too long");
  std::size_t start = 0;
  // The bound includes host.size() so that a trailing dot is caught: for "a.com." the last pass
  // starts at 6, finds an empty label and fails.
  while (start <= host.size()) {
    std::size_t dot = host.find('.', start);
    if (dot == std::string_view::npos) dot = host.size();
    const std::string_view label = host.substr(start, dot - start);
    if (label.empty() || label.size() > 63) return Fail(why, "empty or long host label");
    if (label.front() == '-' || label.back() == '-') return Fail(why, "host label starts or ends with '-'");
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return Fail(why, "bad character in host");
    start = dot + 1;
    if (dot == host.size()) break;
  }
  return true;
}

}  // namespace

bool IsHttpsUrl(std::string_view url, std::string* why) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size()) return Fail(why, "not an https link");
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return Fail(why, "not an https link");
  const std::string_view rest = url.substr(kScheme.size());
  // The authority ends at the first of these, or runs to the end of the link when there is none.
  const std::size_t end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return Fail(why, "user part in the link");
  std::string_view host = authority;
  if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    // A colon must be followed by a port. Five digits at most keep value within 99999, so the sum
    // below can't overflow.
    if (port.empty() || port.size() > 5) return Fail(why, "bad port");
    long value = 0;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return Fail(why, "bad port");
      value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return Fail(why, "bad port");
  }
  if (!ValidHost(host, why)) return false;
  if (end == std::string_view::npos) return true;
  const std::string_view tail = rest.substr(end);
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const char c = tail[i];
    if (c == '%') {
      // Both hex digits must lie inside the tail, so "/%4" fails at its end. The skip of 2 and the
      // loop's own step then pass the whole escape.
      if (i + 2 >= tail.size() || !IsHex(tail[i + 1]) || !IsHex(tail[i + 2])) return Fail(why, "bad percent escape");
      i += 2;
      continue;
    }
    if (!IsUrlChar(c)) return Fail(why, "character not allowed in a link");
  }
  return true;
}

}  // namespace eng::device
