// Prints every curve from 0 to 1 at the inputs of EaseInputs() as JSON lines:
// first {"inputs": [...]}, then {"name": ..., "values": [...]} per curve, for
// compare_peer.sh to set beside the node peer's values.
#include <cstdio>
#include <string_view>

#include "EaseInputs.h"
#include "platform/tween/easing/Easing.h"

int main() {
  const auto& inputs = EaseInputs();
  std::printf("{\"inputs\":[");
  for (int i = 0; i < kEaseInputCount; ++i) std::printf("%s%.9g", i ? "," : "", static_cast<double>(inputs[i]));
  std::printf("]}\n");
  for (int c = 0; c < easing::kEaseTypeCount; ++c) {
    const auto type = static_cast<easing::EASE_TYPE>(c);
    const std::string_view name = easing::Name(type);
    std::printf("{\"name\":\"%.*s\",\"values\":[", static_cast<int>(name.size()), name.data());
    for (int i = 0; i < kEaseInputCount; ++i)
      std::printf("%s%.9g", i ? "," : "", static_cast<double>(easing::Evaluate(type, 0.0f, 1.0f, inputs[i])));
    std::printf("]}\n");
  }
  return 0;
}
