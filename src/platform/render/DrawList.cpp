/*
 * Collects one camera's quads and meshes, orders them and groups them into batches. Begin comes
 * first, as it empties the list and sets the camera values that DepthOf and PixelsPerUnitAt read;
 * then come the Add calls, Sort and Batches. Sort moves the items only: vertices stay where they
 * were added, and each item finds its own through firstVertex.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace eng::render {

// Clamping keeps an out-of-range channel from spilling into its neighbour's bits. 0.5 becomes
// 127.5 and rounds to 128.
std::uint32_t PackColor(const glm::vec4& c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  // Memory order r, g, b, a on little-endian machines (and in WebAssembly).
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

glm::vec4 UnpackColor(std::uint32_t p) {
  return glm::vec4(p & 0xffu, (p >> 8) & 0xffu, (p >> 16) & 0xffu, (p >> 24) & 0xffu) / 255.0f;
}

void DrawList::Begin(const glm::mat4& worldToCamera, float pixelsPerUnit, bool orthographic) {
  Clear();
  worldToCamera_ = worldToCamera;
  pixelsPerUnit_ = pixelsPerUnit;
  orthographic_ = orthographic;
}

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
}

float DrawList::DepthOf(const glm::vec3& world) const { return (worldToCamera_ * glm::vec4(world, 1.0f)).z; }

float DrawList::PixelsPerUnitAt(const glm::vec3& world) const {
  if (orthographic_) return pixelsPerUnit_;
  const float d = DepthOf(world);
  // In perspective, 100 pixels per unit at distance 1 become 25 at distance 4. Points at or behind
  // the camera get the undivided value, which avoids a zero or negative divisor.
  return d > 1e-3f ? pixelsPerUnit_ / d : pixelsPerUnit_;
}

SpriteVertex* DrawList::AddQuads(const Texture* texture, BlendMode blend, int queue, int sortingOrder, float depth,
                                 std::size_t quadCount) {
  if (quadCount == 0) return nullptr;
  DrawItem item;
  item.kind = DrawItem::Kind::Quads;
  item.blend = blend;
  item.queue = queue;
  item.sortingOrder = sortingOrder;
  item.depth = depth;
  item.sequence = static_cast<std::uint32_t>(items_.size());
  item.texture = texture;
  item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  item.vertexCount = static_cast<std::uint32_t>(quadCount * 4);
  items_.push_back(item);
  vertices_.resize(vertices_.size() + quadCount * 4);
  return vertices_.data() + item.firstVertex;
}

// Only the addresses of the mesh and material are kept, so both must live until the list has been
// drawn or cleared; the model matrix is copied.
void DrawList::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, int sortingOrder,
                       float depth) {
  DrawItem item;
  item.kind = DrawItem::Kind::Mesh;
  item.blend = material.blend;
  item.queue = material.renderQueue;
  item.sortingOrder = sortingOrder;
  item.depth = depth;
  item.sequence = static_cast<std::uint32_t>(items_.size());
  item.mesh = &mesh;
  item.material = &material;
  item.model = model;
  items_.push_back(item);
}

void DrawList::Sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Sorting order plays no part in opaque queues; equal depths keep their order through the
    // stable sort.
    if (a.queue <= Material::kLastOpaqueQueue) return a.depth < b.depth;  // near first: fewer overdrawn pixels
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;  // far first, so nearer ones blend over
    return a.sequence < b.sequence;
  });
}

bool DrawList::CanShareBatch(const DrawItem& a, const DrawItem& b) {
  return a.kind == DrawItem::Kind::Quads && b.kind == DrawItem::Kind::Quads && a.texture == b.texture &&
         a.blend == b.blend;
}

// Only neighbours are compared, so this follows Sort. Quads with textures A, A, B, A and the same
// blending give {0,2}, {2,1}, {3,1}. The items of one batch may have their vertices in separate
// ranges.
std::vector<DrawBatch> DrawList::Batches() const {
  std::vector<DrawBatch> out;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!out.empty() && CanShareBatch(items_[i - 1], items_[i])) {
      ++out.back().itemCount;
      continue;
    }
    out.push_back({i, 1});
  }
  return out;
}

}  // namespace eng::render
