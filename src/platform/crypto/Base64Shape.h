#pragma once
// Whether text has the shape of standard Base64 before any coder sees it
// (the coders would skip blanks or take "=" in odd places); both cipher
// builds check with it.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::crypto {

// Empty when the text is whole groups of four from the alphabet, with "="
// fill only in the last two places (counted into `fill`); else the reason.
std::string Base64ShapeError(std::string_view text, std::size_t& fill);

}  // namespace eng::crypto
