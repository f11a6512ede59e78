#pragma once
// One food of the cut-food game as the slicer and the renderer take it: a
// closed, outward mesh in the food's own units (resting on y = 0, centred on
// the y axis), painted by vertex colour, and the colour its cut faces show.
#include <string>

#include <glm/vec4.hpp>

#include "platform/geometry/MeshData.h"

namespace content::foods {

inline constexpr int FOOD_KIND_COUNT = 26;

struct FoodModel {
  std::string name;        // as in the food table: "Avocado" ... "Zucchini"
  eng::MeshData mesh;      // positions, smooth normals, vertex colours
  glm::vec4 insideColor{1.0f};
};

// The food table's names in kind order (0 "Avocado" ... 25 "Zucchini").
const char* FoodName(int kind);
// The kind of a name, or -1 when no food is called that.
int FoodKindByName(const std::string& name);

// Builds the food of `kind` (0 to 25); an unknown kind logs and gives an
// empty model named "".
FoodModel BuildFood(int kind);

}  // namespace content::foods
