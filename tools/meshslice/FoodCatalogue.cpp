#include "FoodCatalogue.h"

namespace meshslice {

const std::vector<FoodModel>& FoodModels() {
  static const std::vector<FoodModel> foods;  // no food models yet
  return foods;
}

}  // namespace meshslice
