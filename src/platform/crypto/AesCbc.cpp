/*
 * Runs AES-256-CBC through OpenSSL's EVP calls, with one routine for both directions. It checks
 * the sizes, feeds the whole input in one update and leaves the fill to the final step.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace eng::crypto {
namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

CryptoResult Run(std::string_view in, std::string_view key, std::string_view iv, bool encrypt) {
  if (key.size() != kAes256KeyBytes) return CryptoResult::Failure("AES-256 key must be 32 bytes");
  if (iv.size() != kAesBlockBytes) return CryptoResult::Failure("AES IV must be 16 bytes");
  // Plain text may have any length, even none; cipher text holds at least one block, because the
  // fill is always there.
  if (!encrypt && (in.empty() || in.size() % kAesBlockBytes != 0))
    return CryptoResult::Failure("cipher text is not a whole number of blocks");
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return CryptoResult::Failure("no cipher context");
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
    return CryptoResult::Failure("cipher set-up failed");
  // The spare block leaves room for the fill: 5 bytes encrypt to 16, and 16 bytes to 32.
  std::string out(in.size() + kAesBlockBytes, '\0');
  int written = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (!in.empty() &&
      EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return CryptoResult::Failure("cipher failed");
  // When decrypting, the update holds back the last block until its fill is checked here: 32 bytes
  // in give 16 from the update, then 0 to 15 more.
  int last = 0;
  if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1)
    return CryptoResult::Failure(encrypt ? "cipher failed" : "bad fill (wrong pass phrase or altered text)");
  out.resize(static_cast<std::size_t>(written + last));
  return CryptoResult::Success(std::move(out));
}

}  // namespace

CryptoResult Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Run(plain, key, iv, true);
}

CryptoResult Aes256CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Run(cipher, key, iv, false);
}

}  // namespace eng::crypto
