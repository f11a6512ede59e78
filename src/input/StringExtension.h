#pragma once
// Half-width and full-width Latin letters and digits, and the length of a
// text in Shift-JIS bytes (what a name field's byte limit counts):
//
//   StringExtension::ConvStrEm("AB 1", false)   // "ＡＢ １"
//   StringExtension::ConvStrHalf("ＡＢ　１")     // "AB 1"
//   StringExtension::GetByteCount("漢字a")       // 5
//   StringExtension::SafeSubstringInByte("漢字a", 3)  // "漢"
//
// The conversion covers the 63 characters 1..9, 0, A..Z, a..z and the space
// (full-width form: code + 0xFEE0; the space becomes the ideographic space
// U+3000). A character counts 1 byte when Shift-JIS (Windows code page 932)
// writes it in one byte, measured through iconv: the characters up to U+0080,
// U+F8F0..U+F8F3 and the half-width katakana and punctuation U+FF61..U+FF9F;
// every other character counts 2 (¥ and ‾ too, which JIS-Roman would put on
// the bytes of \ and ~). Texts are UTF-8.
#include <string>
#include <string_view>

class StringExtension {
 public:
  static std::string ConvStrEm(std::string_view _str, bool _convertSpace = true);
  static std::string ConvStrHalf(std::string_view _str, bool _convertSpace = true);

  static bool IsChar2Byte(char32_t c);
  // U+FF65..U+FF9F.
  static bool IsCharHalfKatakana(char32_t c);
  static int GetByteCount(std::string_view s);
  // The longest prefix whose byte count does not pass byteCount.
  static std::string SubstringInByte(std::string_view s, int byteCount);
  // The text itself when it fits, else SubstringInByte.
  static std::string SafeSubstringInByte(std::string_view s, int byteCount);
};
