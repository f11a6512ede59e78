/*
 * Walks the text once, stopping at the first character out of place and counting the fill on the
 * way.
 */
#include "platform/crypto/Base64Shape.h"

namespace eng::crypto {

std::string Base64ShapeError(std::string_view text, std::size_t& fill) {
  fill = 0;
  if (text.size() % 4 != 0) return "Base64 text length is not a multiple of 4";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool inAlphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (c == '=') {
      // In eight characters only indexes 6 and 7 may hold "=".
      if (i + 2 < text.size()) return "Base64 fill '=' before the end";
      ++fill;
    } else if (!inAlphabet) {
      return "not a Base64 character";
    } else if (fill > 0) {
      // Catches "AB=C", where the fill sits in an allowed place but a letter follows.
      return "Base64 character after the fill";
    }
  }
  return {};
}

}  // namespace eng::crypto
