#pragma once
// The 32 engine layers by number and name. Objects carry a layer number;
// cameras and ray casts select layers by mask. The names belong to an engine
// (Engine::layers()); masks are plain arithmetic.
#include <array>
#include <string>

namespace eng {

class Layers {
 public:
  static constexpr int kCount = 32;
  Layers();
  // -1 when no layer has that name.
  int NameToLayer(const std::string& name) const;
  // Empty for an unnamed or out-of-range layer.
  std::string LayerToName(int layer) const;
  void SetName(int layer, const std::string& name);
  static unsigned Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace eng
