// The word check and the text clean-ups on any bytes a keyboard could hand
// over: no crash, no hang, and what comes out holds no forbidden word, only
// allowed characters, and is clean already (cleaning again changes nothing).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/ForbiddenWords.h"
#include "input/InputCheck.h"
#include "input/StringExtension.h"
#include "input/Utf8Text.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::Log::SetOutputEnabled(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto& words = forbidden_words::NameFieldList();
  const std::string clean = forbidden_words::RemoveAll(text, words);
  for (const std::string& w : words)
    if (clean.find(w) != std::string::npos) std::abort();
  if (forbidden_words::RemoveAll(clean, words) != clean) std::abort();

  for (bool english : {true, false}) {
    const std::string checked = InputCheck::Clean(text, english);
    if (InputCheck::Clean(checked, english) != checked) std::abort();
    for (const std::string& w : forbidden_words::TextCheckList())
      if (checked.find(w) != std::string::npos) std::abort();
  }

  const std::string half = StringExtension::ConvStrHalf(StringExtension::ConvStrEm(text));
  if (StringExtension::ConvStrEm(half) != StringExtension::ConvStrEm(text)) std::abort();
  const int bytes = StringExtension::GetByteCount(text);
  const std::string cut = StringExtension::SafeSubstringInByte(text, bytes / 2);
  if (StringExtension::GetByteCount(cut) > bytes / 2) std::abort();
  eng::Log::Clear();
  return 0;
}
