#pragma once
// Keeps its object at a point of a camera's view (a corner, an edge's middle,
// the centre) plus an offset in world units, so a button can sit at the top
// right of whatever screen the game runs on. Its depth is left as it is.
#include <glm/vec2.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/render/Anchor.h"

namespace eng::render {

class CameraAnchor : public Component {
 public:
  Anchor anchor = Anchor::UpperLeft;
  glm::vec2 offset{0.0f};

  void SetCamera(Camera* camera);
  Camera* camera() const { return camera_.Get(); }
  // Moves the object to its anchor point now (also done every late frame).
  void Refresh();

  void LateUpdate() override { Refresh(); }

 private:
  Ref<Camera> camera_;
};

}  // namespace eng::render
