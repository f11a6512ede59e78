// The browser's PBKDF2-HMAC-SHA1: Nettle's.
#include "platform/crypto/Pbkdf2.h"

#include <nettle/pbkdf2.h>

#include <cstdint>

#include "platform/engine/Log.h"

namespace eng::crypto {

// Gives length raw bytes, not hex or other text.
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  std::string out(length, '\0');
  // Comes before the iterations check, so a zero length gives an empty key and logs nothing.
  if (length == 0) return out;
  // OpenSSL refuses no rounds; Nettle would assert.
  if (iterations < 1) {
    Log::Error("PBKDF2: key derivation failed");
    // An empty result where length was above zero is the caller's only sign of failure.
    return {};
  }
  pbkdf2_hmac_sha1(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                   static_cast<unsigned>(iterations), salt.size(), reinterpret_cast<const std::uint8_t*>(salt.data()),
                   length, reinterpret_cast<std::uint8_t*>(out.data()));
  return out;
}

}  // namespace eng::crypto
