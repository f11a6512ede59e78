// The array text reader: any stored text, read as every array kind and as a
// vector, must give an array or a refusal, never a crash or a hang; what it
// accepts must write back to text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/PlayerPrefsCustom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::Log::SetOutputEnabled(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto ints = PlayerPrefsCustom::ParseIntArray(text)) {
    PlayerPrefsCustom::SetIntArray("k", *ints);
    if (PlayerPrefsCustom::GetIntArray("k") != *ints) std::abort();
  }
  if (auto bools = PlayerPrefsCustom::ParseBoolArray(text)) {
    PlayerPrefsCustom::SetBoolArray("k", *bools);
    if (PlayerPrefsCustom::GetBoolArray("k") != *bools) std::abort();
  }
  (void)PlayerPrefsCustom::ParseFloatArray(text);
  eng::prefs::PlayerPrefs::SetString("raw", text);
  (void)PlayerPrefsCustom::GetVector3("raw");
  (void)PlayerPrefsCustom::GetFloatArray("raw", 1.0f, 2);
  const char separator = size > 0 ? static_cast<char>(data[0]) : '\n';
  const auto pieces = PlayerPrefsCustom::GetStringArray("raw", separator);
  // Splitting and joining give the text back.
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) joined += (i ? std::string(1, separator) : "") + pieces[i];
  if (joined != text) std::abort();
  eng::Log::Clear();  // kept lines would look like leaks to the fuzzer
  return 0;
}
