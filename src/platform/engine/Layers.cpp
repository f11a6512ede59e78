#include "platform/engine/Layers.h"

#include <array>

#include "platform/engine/Log.h"

namespace eng {
namespace {
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (Names()[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kCount) {
    Log::Error("layer number out of range: " + std::to_string(layer));
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = name;
}

}  // namespace eng
