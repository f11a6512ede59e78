#pragma once
// The foods meshslice can write out (--list-foods, --food NAME --export):
// each by its name in the game and the function that builds its mesh. The
// game's food models (content/foods), in kind order.
#include <string>
#include <vector>

#include "platform/geometry/MeshData.h"

namespace meshslice {

struct FoodModel {
  std::string name;
  eng::MeshData (*build)();
};

const std::vector<FoodModel>& FoodModels();

}  // namespace meshslice
