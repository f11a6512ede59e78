#include "platform/render/CameraOrder.h"

#include <algorithm>

namespace eng::render {

std::vector<Camera*> CamerasInDrawOrder(const Engine& engine) {
  std::vector<Camera*> cams;
  engine.ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy() || o.IsDestroyQueued()) return;
    for (Camera* c : o.GetComponents<Camera>())
      if (c->isActiveAndEnabled()) cams.push_back(c);
  });
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}

}  // namespace eng::render
