#include "platform/render/FrameBuilder.h"

#include <algorithm>

#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/render/BeforeFrame.h"
#include "platform/render/CameraOrder.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/OverlayCanvas.h"
#include "platform/render/Renderer.h"

namespace eng::render {

void FrameBuilder::Build(Engine& engine) {
  struct Seen {
    Renderer* renderer;
    unsigned layerBit;
  };
  std::vector<Seen> renderers;
  std::vector<OverlayCanvas*> canvases;
  const DirectionalLight* sun = nullptr;
  engine.ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy() || o.IsDestroyQueued()) return;
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      Component* raw = c.get();
      if (auto* r = dynamic_cast<Renderer*>(raw))
        renderers.push_back({r, Layers::Mask(o.layer())});
      else if (auto* canvas = dynamic_cast<OverlayCanvas*>(raw))
        canvases.push_back(canvas);
      else if (auto* prepared = dynamic_cast<BeforeFrame*>(raw))
        prepared->PrepareFrame();  // the screen may have changed since its update
      else if (auto* light = dynamic_cast<DirectionalLight*>(raw); light && !sun)
        sun = light;
    }
  });

  light_ = SceneLight{};
  light_.ambient = DirectionalLight::ambientColor;
  if (sun) {
    light_.direction = sun->direction();
    light_.color = sun->color * sun->intensity;
  }

  stats_ = FrameStats{};
  const std::vector<Camera*> cams = CamerasInDrawOrder(engine);
  if (passes_.size() < cams.size()) passes_.resize(cams.size());
  passCount_ = cams.size();
  for (std::size_t i = 0; i < cams.size(); ++i) {
    Camera* cam = cams[i];
    CameraPass& pass = passes_[i];
    pass.camera = cam;
    pass.pixelRect = cam->pixelRect();
    const glm::mat4 view = cam->worldToCameraMatrix();
    pass.viewProjection = cam->projectionMatrix() * view;
    pass.cameraPosition = cam->transform().position();
    // Pixels per world unit: across the whole view (orthographic) or at distance 1.
    const float viewHeight = cam->orthographic ? 2.0f * cam->orthographicSize
                                               : 2.0f * cam->halfHeightAtUnit();
    pass.list.Begin(view, viewHeight > 0.0f ? pass.pixelRect.height / viewHeight : 1.0f, cam->orthographic);
    for (const Seen& s : renderers)
      if (cam->cullingMask & s.layerBit) s.renderer->Collect(pass.list);
    pass.list.Sort();
    ++stats_.cameras;
    stats_.drawCalls += static_cast<int>(pass.list.Batches().size());
    stats_.quads += static_cast<int>(pass.list.quadCount());
    for (const DrawItem& item : pass.list.items())
      if (item.kind == DrawItem::Kind::Mesh) ++stats_.meshes;
  }

  const glm::vec2 screen(static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height));
  overlay_.Begin(glm::mat4(1.0f), 1.0f, true);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const OverlayCanvas* a, const OverlayCanvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (OverlayCanvas* canvas : canvases) canvas->Collect(overlay_, screen);
  // Already in drawing order: canvases by order, pictures in scene order.
  stats_.drawCalls += static_cast<int>(overlay_.Batches().size());
  stats_.quads += static_cast<int>(overlay_.quadCount());
}

}  // namespace eng::render
