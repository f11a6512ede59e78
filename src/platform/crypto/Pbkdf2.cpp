/*
 * Has OpenSSL derive the bytes straight into a string of the asked length; a failure is logged and
 * gives an empty string.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include "platform/engine/Log.h"

namespace eng::crypto {

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  std::string out(length, '\0');
  // Asking for no bytes is not an error, so it returns before OpenSSL is called.
  if (length == 0) return out;
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), static_cast<int>(length),
                        reinterpret_cast<unsigned char*>(out.data())) != 1) {
    Log::Error("PBKDF2: key derivation failed");
    return {};
  }
  return out;
}

}  // namespace eng::crypto
