#pragma once
// How a mesh (or an overlay picture) is coloured: a shader kind, a main colour
// and texture, blending, a drawing order (render queue) and named values that
// game code animates (a fade value, a transition value).
//
// Named values the shaders read: "_Fade" (0 shows the object, 1 hides it;
// blends away over a transparent queue).
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>
#include <glm/mat4x4.hpp>

#include "platform/render/Texture.h"

namespace eng::render {

enum class ShaderKind { Unlit, Lit };
enum class BlendMode { Opaque, Alpha, Additive };

class Material {
 public:
  static constexpr int kQueueOpaque = 2000;
  static constexpr int kQueueTransparent = 3000;
  // Queues above this one draw back to front, blended.
  static constexpr int kLastOpaqueQueue = 2500;

  explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);

  std::string name;
  ShaderKind shader;
  glm::vec4 color{1.0f};
  std::shared_ptr<Texture> mainTexture;  // nullptr: plain colour
  BlendMode blend = BlendMode::Opaque;
  int renderQueue = kQueueOpaque;
  bool cullBackFaces = true;

  void SetFloat(const std::string& key, float value) { floats_[key] = value; }
  // The value, or fallback when the material has none of that name.
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  bool HasFloat(const std::string& key) const { return floats_.count(key) != 0; }
  void SetColor(const std::string& key, const glm::vec4& value) { colors_[key] = value; }
  glm::vec4 GetColor(const std::string& key, const glm::vec4& fallback = glm::vec4(1.0f)) const;
  void SetVector(const std::string& key, const glm::vec4& value) { colors_[key] = value; }
  void SetMatrix(const std::string& key, const glm::mat4& value) { matrices_[key] = value; }
  glm::mat4 GetMatrix(const std::string& key, const glm::mat4& fallback = glm::mat4(1.0f)) const {
    auto it = matrices_.find(key);
    return it == matrices_.end() ? fallback : it->second;
  }

  bool IsTransparent() const { return blend != BlendMode::Opaque || renderQueue > kLastOpaqueQueue; }

  // A copy that can be changed without touching the original (an object's own material).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, glm::vec4> colors_;
  std::map<std::string, glm::mat4> matrices_;
};

}  // namespace eng::render
