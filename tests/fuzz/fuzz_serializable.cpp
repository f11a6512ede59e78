// The serialised-object reader: any stored text read as a registered type
// gives that object or a refusal, never a crash, and never touches the
// caller's object when it refuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "save/Serializable.h"

namespace {
struct Record {
  int level = -1;
  std::string name = "untouched";
  std::vector<float> times;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, level, name, times)
struct Other {
  bool on = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Other, on)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    eng::Log::SetOutputEnabled(false);
    return Serializable::Register<Record>("Record") && Serializable::Register<Other>("Other");
  }();
  if (!registered) std::abort();
  const std::string text(reinterpret_cast<const char*>(data), size);
  Record r;
  if (!Serializable::Decode(text, r) && (r.level != -1 || r.name != "untouched" || !r.times.empty())) std::abort();
  Other o;
  (void)Serializable::Decode(text, o);
  eng::Log::Clear();  // kept lines would look like leaks to the fuzzer
  return 0;
}
