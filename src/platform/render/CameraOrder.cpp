#include "platform/render/CameraOrder.h"

#include <algorithm>

namespace eng::render {

std::vector<Camera*> CamerasInDrawOrder(const Engine& engine) {
  // From the engine's index, in scene order: asked by every tap and frame.
  std::vector<Camera*> cams = engine.FindObjectsOfType<Camera>();
  cams.erase(std::remove_if(cams.begin(), cams.end(), [](const Camera* c) { return !c->isActiveAndEnabled(); }),
             cams.end());
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}

}  // namespace eng::render
