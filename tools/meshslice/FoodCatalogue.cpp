/*
 * Turns the range of food kinds into a table of names and mesh builders, filled on the first call
 * and kept; a mesh is built when its entry's function is called.
 */
#include "FoodCatalogue.h"

#include <utility>

#include "content/foods/FoodModel.h"

namespace meshslice {
namespace {

// A plain function pointer cannot carry a kind with it, so each kind gets a function of its own.
template <int Kind>
eng::MeshData BuildKind() {
  return content::foods::BuildFood(Kind).mesh;
}

template <int... Kinds>
std::vector<FoodModel> Catalogue(std::integer_sequence<int, Kinds...>) {
  return {FoodModel{content::foods::FoodName(Kinds), &BuildKind<Kinds>}...};
}

}  // namespace

// The game's 26 foods in kind order.
const std::vector<FoodModel>& FoodModels() {
  static const std::vector<FoodModel> foods =
      Catalogue(std::make_integer_sequence<int, content::foods::FOOD_KIND_COUNT>{});
  return foods;
}

}  // namespace meshslice
