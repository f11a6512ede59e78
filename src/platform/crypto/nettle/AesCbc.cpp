// The browser's AES-256-CBC: Nettle's block cipher and CBC chain, with the
// PKCS#7 fill added and checked here (Nettle leaves the fill to its caller),
// refusing what OpenSSL's build refuses.
#include "platform/crypto/AesCbc.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <cstdint>

namespace eng::crypto {

namespace {

bool CheckSizes(std::string_view key, std::string_view iv, std::string& why) {
  if (key.size() != kAes256KeyBytes) why = "AES-256 key must be 32 bytes";
  else if (iv.size() != kAesBlockBytes) why = "AES IV must be 16 bytes";
  return why.empty();
}

std::uint8_t* Bytes(std::string& s) { return reinterpret_cast<std::uint8_t*>(s.data()); }
const std::uint8_t* Bytes(std::string_view s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

}  // namespace

CryptoResult Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  std::string why;
  if (!CheckSizes(key, iv, why)) return CryptoResult::Failure(why);
  // Always 1..16 bytes of fill, each the fill's length.
  const std::size_t fill = kAesBlockBytes - plain.size() % kAesBlockBytes;
  std::string out(plain.size() + fill, static_cast<char>(fill));
  std::copy(plain.begin(), plain.end(), out.begin());
  aes256_ctx ctx;
  aes256_set_encrypt_key(&ctx, Bytes(key));
  std::string chain(iv);
  // In place: Nettle's CBC takes the same buffer in and out.
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), kAesBlockBytes, Bytes(chain), out.size(),
              Bytes(out), Bytes(out));
  return CryptoResult::Success(std::move(out));
}

CryptoResult Aes256CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  std::string why;
  if (!CheckSizes(key, iv, why)) return CryptoResult::Failure(why);
  if (cipher.empty() || cipher.size() % kAesBlockBytes != 0)
    return CryptoResult::Failure("cipher text is not a whole number of blocks");
  aes256_ctx ctx;
  aes256_set_decrypt_key(&ctx, Bytes(key));
  std::string chain(iv);
  std::string out(cipher.size(), '\0');
  cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), kAesBlockBytes, Bytes(chain),
              cipher.size(), Bytes(out), Bytes(cipher));
  const auto fill = static_cast<unsigned char>(out.back());
  bool fillOk = fill >= 1 && fill <= kAesBlockBytes;
  for (std::size_t i = 0; fillOk && i < fill; ++i)
    fillOk = static_cast<unsigned char>(out[out.size() - 1 - i]) == fill;
  if (!fillOk) return CryptoResult::Failure("bad fill (wrong pass phrase or altered text)");
  out.erase(out.size() - fill);
  return CryptoResult::Success(std::move(out));
}

}  // namespace eng::crypto
