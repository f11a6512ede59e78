#pragma once
// Turns the scene into this frame's drawing: one pass per camera (in drawing
// order) with the renderers its culling mask sees, sorted and batched, then
// the overlay canvases. Shared by the GL renderer and headless checks, so the
// draw calls counted without a window are the ones a window would make.
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/render/DrawList.h"

namespace eng::render {

class OverlayCanvas;
class Renderer;

struct CameraPass {
  Camera* camera = nullptr;
  Rect pixelRect;
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  DrawList list;
};

struct SceneLight {
  glm::vec3 direction{0.3f, -0.6f, 0.75f};  // the way the rays travel
  glm::vec3 color{1.0f};
  glm::vec3 ambient{0.35f};
};

struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int quads = 0;
  int meshes = 0;
};

class FrameBuilder {
 public:
  void Build(Engine& engine);

  std::vector<CameraPass>& passes() { return passes_; }
  std::size_t passCount() const { return passCount_; }
  DrawList& overlay() { return overlay_; }
  const SceneLight& light() const { return light_; }
  const FrameStats& stats() const { return stats_; }

 private:
  struct Seen {
    Renderer* renderer;
    unsigned layerBit;
  };
  // Kept between frames so the lists keep their memory.
  std::vector<std::pair<std::uint32_t, Component*>> found_;
  std::vector<Seen> renderers_;
  std::vector<OverlayCanvas*> canvases_;
  std::vector<CameraPass> passes_;
  std::size_t passCount_ = 0;
  DrawList overlay_;
  SceneLight light_;
  FrameStats stats_;
};

}  // namespace eng::render
