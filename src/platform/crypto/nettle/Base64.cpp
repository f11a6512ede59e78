// The browser's Base64: Nettle's coder, behind the same shape checks as the
// desktop's (Nettle's decoder would skip blanks).
#include "platform/crypto/Base64.h"

#include <nettle/base64.h>

#include <cstdint>

#include "platform/crypto/Base64Shape.h"

namespace eng::crypto {

// The raw length includes the '=' padding: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
std::string Base64Encode(std::string_view bytes) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(out.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return out;
}

CryptoResult Base64Decode(std::string_view text) {
  // Empty text succeeds with empty bytes, before the shape check sees it.
  if (text.empty()) return CryptoResult::Success({});
  std::size_t fill = 0;
  if (std::string why = Base64ShapeError(text, fill); !why.empty()) return CryptoResult::Failure(why);
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t written = out.size();
  // The update writes the bytes and their count; the final call then fails if the text stopped in
  // the middle of a group.
  if (base64_decode_update(&ctx, &written, reinterpret_cast<std::uint8_t*>(out.data()), text.size(), text.data()) != 1 ||
      base64_decode_final(&ctx) != 1)
    return CryptoResult::Failure("not Base64");
  // The buffer was sized to an upper bound: "TQ==" reserves 3 bytes but decodes to 1.
  out.resize(written);
  return CryptoResult::Success(std::move(out));
}

}  // namespace eng::crypto
