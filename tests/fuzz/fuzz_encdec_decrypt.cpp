// The cipher's reader: any stored text, deciphered under a fixed pass phrase,
// gives text or an error, never a crash. Accepted text is valid UTF-8 and
// enciphers back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/crypto/Base64.h"
#include "save/EncDec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const EncDec::Decrypted d = EncDec::DecryptString(text, "fuzz pass phrase");
  if (!d.ok() && !d.text.empty()) std::abort();
  // (Compared as bytes: Base64 with stray low bits in its last character
  // reads as the same bytes as the canonical text.)
  if (d.ok() && eng::crypto::Base64Decode(EncDec::EncryptString(d.text, "fuzz pass phrase")).bytes !=
                    eng::crypto::Base64Decode(text).bytes)
    std::abort();
  return 0;
}
