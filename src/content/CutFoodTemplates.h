#pragma once
// The cut-food game's templates: the 26 foods (registered under
// cutfood::FoodTemplateName, "CutFood_Avocado" ...), the result screen and its row.
#include <string>

namespace eng {
class Engine;
class GameObject;
}

namespace content {

inline constexpr const char* kCutFoodResultTemplate = "CutFood_Result";
inline constexpr const char* kCutFoodResultRowTemplate = "CutFood_ResultRow";
inline constexpr int kCutFoodGuestPictures = 24;
inline constexpr const char* kFoodSliceClip = "Se/food_slice";  // the knife's sound every food carries

// The portrait of guest kind `no`: "guest_00" ... in the "CutFoodGuests" collection.
std::string CutFoodGuestSprite(int no);

void RegisterCutFoodTemplates(eng::Engine& engine);
// Builds every food's mesh now (each is built once per run and shared), so a
// game does not build them one by one as the guests ask.
void WarmCutFoodMeshes();
// The cut-food screen "Scene_CutFood", its guests, plates, knives and effects.
void RegisterCutFoodScreen(eng::Engine& engine);

}  // namespace content
