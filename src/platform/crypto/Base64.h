#pragma once
// Standard Base64 (the "+", "/" alphabet with "=" fill, no line breaks).
#include <string>
#include <string_view>

#include "platform/crypto/CryptoResult.h"

namespace eng::crypto {

std::string Base64Encode(std::string_view bytes);
// Refuses text whose length is not a multiple of four, a character outside
// the alphabet, or "=" anywhere but the last two places.
CryptoResult Base64Decode(std::string_view text);

}  // namespace eng::crypto
