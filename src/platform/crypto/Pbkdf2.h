#pragma once
// PBKDF2 with HMAC-SHA1 (RFC 2898): `length` bytes derived from a pass phrase
// and a salt. A longer request continues the same stream, so bytes 0..31 of a
// 48-byte request equal a 32-byte request.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::crypto {

// Empty only if the crypto library refuses (logged): no iterations.
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

}  // namespace eng::crypto
