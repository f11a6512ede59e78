#pragma once
// AES-256 in CBC mode with PKCS#7 fill, in one call each way.
#include <string>
#include <string_view>

#include "platform/crypto/CryptoResult.h"

namespace eng::crypto {

constexpr int kAes256KeyBytes = 32;
constexpr int kAesBlockBytes = 16;

// key: 32 bytes, iv: 16 bytes; anything else is refused.
CryptoResult Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Refuses a length that is not whole blocks and a fill that is not PKCS#7
// (what a wrong key usually gives).
CryptoResult Aes256CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace eng::crypto
