#pragma once
// The 32 engine layers by number and name. Objects carry a layer number;
// cameras and ray casts select layers by mask.
#include <string>

namespace eng {

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 when no layer has that name.
  static int NameToLayer(const std::string& name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  static void SetName(int layer, const std::string& name);
  static unsigned Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
};

}  // namespace eng
