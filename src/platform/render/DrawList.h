#pragma once
// What one camera draws in one frame, independent of the GPU: quads (sprites,
// nine-slices, glyphs) with their vertices already in world space, and meshes
// with their materials. Sorting and batching happen here so that the GL
// backend and headless tests see the same draw calls.
//
// Order: by render queue; opaque queues front to back; blended queues by
// sorting order, then back to front, then in the order they were added
// (scene hierarchy order). Neighbouring quads with the same texture and
// blending merge into one batch: one draw call.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace eng::render {

struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 uv;          // v = 0 at the top row of the texture
  std::uint32_t color;   // RGBA bytes in memory order
};

std::uint32_t PackColor(const glm::vec4& rgba);
glm::vec4 UnpackColor(std::uint32_t packed);

struct DrawItem {
  enum class Kind : std::uint8_t { Quads, Mesh };
  Kind kind = Kind::Quads;
  BlendMode blend = BlendMode::Alpha;
  int queue = Material::kQueueTransparent;
  int sortingOrder = 0;
  float depth = 0.0f;            // distance in front of the camera
  std::uint32_t sequence = 0;    // order of adding
  const Texture* texture = nullptr;  // quads: nullptr draws plain colour
  std::uint32_t firstVertex = 0;     // quads: range in vertices()
  std::uint32_t vertexCount = 0;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
};

// Items that one draw call covers.
struct DrawBatch {
  std::size_t firstItem = 0;
  std::size_t itemCount = 0;
};

class DrawList {
 public:
  // Starts a camera's list. pixelsPerUnit: screen pixels per world unit at
  // distance 1 (perspective) or anywhere (orthographic); texts use it to
  // rasterise glyphs at the size they appear.
  void Begin(const glm::mat4& worldToCamera, float pixelsPerUnit, bool orthographic);
  void Clear();

  float DepthOf(const glm::vec3& world) const;
  float PixelsPerUnitAt(const glm::vec3& world) const;

  // Room for quadCount quads (4 vertices each: lower-left, lower-right,
  // upper-right, upper-left), valid until the next Add call.
  SpriteVertex* AddQuads(const Texture* texture, BlendMode blend, int queue, int sortingOrder, float depth,
                         std::size_t quadCount);
  void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, int sortingOrder, float depth);

  void Sort();
  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<SpriteVertex>& vertices() const { return vertices_; }
  std::vector<DrawBatch> Batches() const;
  std::size_t quadCount() const { return vertices_.size() / 4; }

  static bool CanShareBatch(const DrawItem& a, const DrawItem& b);

 private:
  glm::mat4 worldToCamera_{1.0f};
  float pixelsPerUnit_ = 1.0f;
  bool orthographic_ = true;
  std::vector<DrawItem> items_;
  std::vector<SpriteVertex> vertices_;
};

}  // namespace eng::render
