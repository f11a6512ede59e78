#pragma once
// The base of everything a camera draws (sprites, texts, meshes). Disabling
// the component hides it; the object's layer decides which cameras see it.
#include "platform/engine/Component.h"
#include "platform/geometry/Bounds.h"
#include "platform/render/DrawList.h"

namespace eng::render {

class Renderer : public Component {
 public:
  // Among blended items, higher orders draw over lower ones.
  int sortingOrder = 0;

  // The room it takes in its object's local space.
  virtual Bounds GetLocalBounds() const = 0;
  Bounds GetWorldBounds() const;

  // Adds what it draws for the camera whose list this is.
  virtual void Collect(DrawList& list) = 0;
};

}  // namespace eng::render
