#pragma once
// UTF-8 text as characters (code points) and as text elements, for the text
// entry checks. A byte that is not UTF-8 reads as U+FFFD.
#include <string>
#include <string_view>
#include <vector>

namespace utf8text {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t c);

// A base character with the marks that join it (combining marks, kana voicing
// marks, variation selectors, a zero-width joiner and what it joins).
bool IsJoining(char32_t c);
std::vector<std::u32string> Elements(std::u32string_view text);

}  // namespace utf8text
