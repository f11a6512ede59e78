#include "platform/render/FrameBuilder.h"

#include <algorithm>

#include "platform/engine/Layers.h"
#include "platform/engine/ObjectIndex.h"
#include "platform/engine/Transform.h"
#include "platform/render/BeforeFrame.h"
#include "platform/render/CameraOrder.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/OverlayCanvas.h"
#include "platform/render/Renderer.h"

namespace eng::render {

namespace {

// The index's live components of type T that draw this frame (active and
// enabled, on an object not going away), in scene order.
template <class T>
void InSceneOrder(Engine& engine, std::vector<std::pair<std::uint32_t, Component*>>& out) {
  out.clear();
  ObjectIndex& index = engine.index();
  for (Component* c : index.OfType<T>()) {
    const GameObject& o = c->gameObject();
    if (!o.activeInHierarchy() || o.IsDestroyQueued() || !c->isActiveAndEnabled()) continue;
    out.emplace_back(index.SceneOrder(*c), c);
  }
  std::sort(out.begin(), out.end());
}

}  // namespace

void FrameBuilder::Build(Engine& engine) {
  // A component is taken as the first of these it is: a renderer, a canvas,
  // something to prepare, a light. Found through the engine's index, in scene
  // order, so the drawing keeps a walk's order of equals without the walk.
  InSceneOrder<BeforeFrame>(engine, found_);
  for (const auto& [order, c] : found_)
    if (!dynamic_cast<Renderer*>(c) && !dynamic_cast<OverlayCanvas*>(c))
      dynamic_cast<BeforeFrame*>(c)->PrepareFrame();  // the screen may have changed since its update
  const DirectionalLight* sun = nullptr;
  InSceneOrder<DirectionalLight>(engine, found_);
  for (const auto& [order, c] : found_)
    if (!dynamic_cast<Renderer*>(c) && !dynamic_cast<OverlayCanvas*>(c) && !dynamic_cast<BeforeFrame*>(c)) {
      sun = dynamic_cast<const DirectionalLight*>(c);
      break;
    }
  InSceneOrder<Renderer>(engine, found_);
  renderers_.clear();
  for (const auto& [order, c] : found_)
    renderers_.push_back({dynamic_cast<Renderer*>(c), Layers::Mask(c->gameObject().layer())});
  InSceneOrder<OverlayCanvas>(engine, found_);
  canvases_.clear();
  for (const auto& [order, c] : found_)
    if (!dynamic_cast<Renderer*>(c)) canvases_.push_back(dynamic_cast<OverlayCanvas*>(c));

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
    for (const Seen& s : renderers_)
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
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const OverlayCanvas* a, const OverlayCanvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (OverlayCanvas* canvas : canvases_) canvas->Collect(overlay_, screen);
  // Already in drawing order: canvases by order, pictures in scene order.
  stats_.drawCalls += static_cast<int>(overlay_.Batches().size());
  stats_.quads += static_cast<int>(overlay_.quadCount());
}

}  // namespace eng::render
