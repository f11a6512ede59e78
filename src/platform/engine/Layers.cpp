/*
 * Keeps a fixed table of names indexed by layer number, with a few slots filled at construction.
 * Going from name to number scans the table; going from number to name indexes it directly.
 */
#include "platform/engine/Layers.h"

#include "platform/engine/Log.h"

namespace eng {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int Layers::NameToLayer(const std::string& name) const {
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them, slot 3 after construction.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) const {
  if (layer < 0 || layer >= kCount) return {};
  return names_[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kCount) {
    Log::Error("layer number out of range: " + std::to_string(layer));
    return;
  }
  names_[static_cast<std::size_t>(layer)] = name;
}

}  // namespace eng
