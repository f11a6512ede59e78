/*
 * Converts between UTF-8 and code points and groups code points into elements, so that a letter
 * and its marks stay together. Decode puts U+FFFD in place of malformed input, and Encode does the
 * same for surrogates and values past U+10FFFF. Elements walks decoded text once, asking IsJoining
 * whether a character extends the element before it.
 */
#include "input/Utf8Text.h"

namespace utf8text {

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) {
      out.push_back(b0);
      continue;
    }
    // 0x80 to 0xBF are continuation bytes without a lead, and 0xC0 and 0xC1 could only start
    // overlong forms, so all of them are refused.
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 ? 1 : -1;
    if (extra < 0 || b0 > 0xF4) {
      out.push_back(U'\uFFFD');
      continue;
    }
    // The shift leaves the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. E6 BC A2 collects 0x6, 0x1BC and then 0x6F22.
    char32_t cp = b0 & (0x3Fu >> extra);
    bool ok = true;
    for (int k = 0; k < extra; ++k) {
      // The byte that breaks a sequence is not consumed and is read again as a new start: E6 41
      // gives U+FFFD and then 'A'.
      if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    }
    const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
    out.push_back(cp);
  }
  return out;
}

std::string Encode(char32_t c) {
  std::string out;
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) out += Encode(c);
  return out;
}

bool IsJoining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         c == 0x200D;
}

std::vector<std::u32string> Elements(std::u32string_view text) {
  std::vector<std::u32string> out;
  bool joinNext = false;
  for (char32_t c : text) {
    // A mark at the very start has nothing to join and becomes an element of its own.
    if (!out.empty() && (IsJoining(c) || joinNext)) {
      out.back() += c;
    } else {
      out.emplace_back(1, c);
    }
    joinNext = c == 0x200D;  // a zero-width joiner binds the next character too
  }
  return out;
}

}  // namespace utf8text
