#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <cstddef>

#include "platform/crypto/Base64Shape.h"

namespace eng::crypto {

std::string Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
  return out;
}

CryptoResult Base64Decode(std::string_view text) {
  if (text.empty()) return CryptoResult::Success({});
  // EVP_DecodeBlock skips leading and trailing blanks and accepts "=" in odd
  // places; check the shape ourselves so only real Base64 gets through.
  std::size_t fill = 0;
  if (std::string why = Base64ShapeError(text, fill); !why.empty()) return CryptoResult::Failure(why);
  std::string out(text.size() / 4 * 3, '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (written < 0) return CryptoResult::Failure("not Base64");
  // EVP_DecodeBlock counts the "=" fill as zero bytes: take them off.
  out.resize(static_cast<std::size_t>(written) - fill);
  return CryptoResult::Success(std::move(out));
}

}  // namespace eng::crypto
