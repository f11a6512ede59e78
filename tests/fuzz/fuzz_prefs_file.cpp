// Feeds the preference file reader arbitrary bytes. Beyond not crashing, it
// checks two things: whatever it accepts writes out and reads back to the very
// same text, and our UTF-8 check agrees with the JSON parser about which bytes
// may stand inside a string.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsFile.h"

namespace {

void CheckUtf8AgreesWithTheParser(std::string_view bytes) {
  for (char c : bytes) {
    // Quotes, backslashes and control characters mean something else in JSON.
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return;
  }
  const std::string quoted = '"' + std::string(bytes) + '"';
  if (eng::prefs::IsValidUtf8(bytes) != nlohmann::json::accept(quoted)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckUtf8AgreesWithTheParser(text);

  const eng::prefs::DecodeResult decoded = eng::prefs::DecodeFile(text);
  if (!decoded.ok) {
    if (decoded.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const std::string written = eng::prefs::EncodeFile(decoded.values);
  const eng::prefs::DecodeResult reread = eng::prefs::DecodeFile(written);
  if (!reread.ok || eng::prefs::EncodeFile(reread.values) != written) __builtin_trap();
  return 0;
}
