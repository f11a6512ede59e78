#pragma once
// What a food's slice handlers share: the slicer calls every handler on the
// cut food with the new pieces, and gives each piece a copy of the food's
// handlers with their settings.
#include <vector>

namespace eng {
class GameObject;
}

class CutFoodSliceHandler {
 public:
  virtual ~CutFoodSliceHandler() = default;
  // Called once the pieces exist, while the cut food is still in the scene.
  virtual void OnSliced(const std::vector<eng::GameObject*>& pieces) = 0;
  // Adds a handler like this one, with its settings, to a piece.
  virtual void CopyTo(eng::GameObject& piece) const = 0;
};
