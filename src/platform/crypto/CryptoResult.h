#pragma once
// What a cipher or decoding step gives back: bytes, or the reason it could
// not (not Base64, a length that is not whole blocks, a bad fill, ...).
// Failures never throw and never hand back half-made bytes.
#include <string>
#include <utility>

namespace eng::crypto {

struct CryptoResult {
  std::string bytes;  // the output (binary, or UTF-8 text), empty on failure
  std::string error;  // empty on success

  bool ok() const { return error.empty(); }
  static CryptoResult Success(std::string bytes) { return {std::move(bytes), {}}; }
  static CryptoResult Failure(std::string why) { return {{}, std::move(why)}; }
};

}  // namespace eng::crypto
