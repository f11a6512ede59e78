/*
 * Converts letters, digits and spaces between half and full width, and measures or cuts text by
 * its length in Shift-JIS bytes. The text methods decode UTF-8 to code points, work on those and
 * encode the result again. Widths come from a table of one bit per character, built at the first
 * width query and only read afterwards.
 */
#include "input/StringExtension.h"

#include <iconv.h>

#include <bitset>
#include <cstdint>
#include <memory>

#include "input/Utf8Text.h"
#include "platform/engine/Log.h"

namespace {

constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kFullWidthOffset = 0xFEE0;

bool IsConvertibleHalf(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Which characters of the basic plane Shift-JIS writes in one byte, asked of
// glibc's iconv once.
class SingleByteSet {
 public:
  SingleByteSet() {
    iconv_t cd = iconv_open("CP932", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      eng::Log::Error("StringExtension: iconv has no CP932; counting only ASCII and half-width kana as one byte");
      for (char32_t c = 0; c <= 0x7F; ++c) one_.set(c);
      for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) one_.set(c);
      return;
    }
    for (std::uint32_t c = 0; c < 0x10000; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      // The integer's own bytes are handed over as UTF-32LE, which holds on a little-endian host.
      std::uint32_t in32 = c;
      char out[8];
      char* in = reinterpret_cast<char*>(&in32);
      std::size_t inLeft = 4, outLeft = sizeof out;
      char* o = out;
      // Returns the converter to its initial state, so a character that failed cannot affect the
      // next one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1) && sizeof out - outLeft == 1)
        one_.set(c);
    }
    iconv_close(cd);
    // Code page 932's own single bytes that glibc's table leaves out (0x80,
    // 0xA0, 0xFD..0xFF) ...
    one_.set(0x80);
    for (char32_t c = 0xF8F0; c <= 0xF8F3; ++c) one_.set(c);
    // ... and the JIS-Roman yen and overline, which share \ and ~'s bytes:
    // they are characters of their own and count as two.
    one_.reset(0xA5);
    one_.reset(0x203E);
  }
  // The range test has to come first, since bitset::test throws for a position of 0x10000 or more.
  // Characters beyond the basic plane, emoji for instance, therefore count two bytes.
  bool IsOneByte(char32_t c) const { return c < 0x10000 && one_.test(c); }

 private:
  std::bitset<0x10000> one_;
};

const SingleByteSet& SingleBytes() {
  static const SingleByteSet set;
  return set;
}

}  // namespace

std::string StringExtension::ConvStrEm(std::string_view _str, bool _convertSpace) {
  std::u32string text = utf8text::Decode(_str);
  for (char32_t& c : text) {
    if (IsConvertibleHalf(c))
      c += kFullWidthOffset;
    else if (c == U' ' && _convertSpace)
      c = kIdeographicSpace;
  }
  return utf8text::Encode(text);
}

std::string StringExtension::ConvStrHalf(std::string_view _str, bool _convertSpace) {
  std::u32string text = utf8text::Decode(_str);
  for (char32_t& c : text) {
    // U+FF21 minus 0xFEE0 is 0x41, 'A'. U+FF01 would give '!', which is not a letter or digit, so
    // it stays full-width.
    if (c >= kFullWidthOffset && IsConvertibleHalf(c - kFullWidthOffset))
      c -= kFullWidthOffset;
    else if (c == kIdeographicSpace && _convertSpace)
      c = U' ';
  }
  return utf8text::Encode(text);
}

bool StringExtension::IsChar2Byte(char32_t c) { return !SingleBytes().IsOneByte(c); }

bool StringExtension::IsCharHalfKatakana(char32_t c) { return c >= 0xFF65 && c <= 0xFF9F; }

int StringExtension::GetByteCount(std::string_view s) {
  int bytes = 0;
  for (char32_t c : utf8text::Decode(s)) bytes += IsChar2Byte(c) ? 2 : 1;
  return bytes;
}

std::string StringExtension::SubstringInByte(std::string_view s, int byteCount) {
  const std::u32string text = utf8text::Decode(s);
  int bytes = 0;
  std::size_t n = 0;
  for (; n < text.size(); ++n) {
    const int w = IsChar2Byte(text[n]) ? 2 : 1;
    // Stops before the first character that would pass the limit, so none is split. With "漢字a" and
    // 3, the first takes 2 and the second would make 4, leaving one character. A limit of zero or
    // less gives an empty text.
    if (bytes + w > byteCount) break;
    bytes += w;
  }
  return utf8text::Encode(std::u32string_view(text).substr(0, n));
}

std::string StringExtension::SafeSubstringInByte(std::string_view s, int byteCount) {
  // A text that fits keeps its original bytes; only a cut one goes through decoding, where invalid
  // bytes become U+FFFD.
  if (byteCount >= GetByteCount(s)) return std::string(s);
  return SubstringInByte(s, byteCount);
}
