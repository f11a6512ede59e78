#pragma once
// The cut-food game's art as templates, registered by resource name:
//   "CutFood_Guest_0" ... "CutFood_Guest_5"   a guest figure: an animator for the
//       four mood flags, the pose player, and "Figure/<limb>" objects
//   "CutFood_Plate_DISH" ... "CutFood_Plate_WOOD_DISH_L"   the six plates
//   "CutFood_Board", "CutFood_Knife_Small", "CutFood_Knife_Big"
//   "CutFood_Decoration_0" ... "CutFood_Decoration_4"   the upgrade decorations
//   "CutFood_Sparkle"   the burst made under a decoration when it unlocks
//   "CutFood_GradeEffect_PERFECT" ... "_BAD"   the grade word and its burst (HUD layer)
//   "CutFood_Confetti"   the confetti of a result (HUD layer), removes itself
//   "CutFood_DashedLine", "CutFood_DashedLinePiece"   the dashed line and one dash
// The Build... functions are the templates' builders, for screens that put
// their own components on the same root (a guest's walking component, say).
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
class GameObject;
namespace render {
class Material;
}
}  // namespace eng

namespace content {

std::string CutFoodGuestTemplate(int kind);      // "CutFood_Guest_<kind>"
std::string CutFoodPlateTemplate(int kind);      // "CutFood_Plate_<PresentationType name>"
std::string CutFoodDecorationTemplate(int kind); // "CutFood_Decoration_<kind>"
std::string CutFoodGradeEffectTemplate(int grade);  // "CutFood_GradeEffect_<grade name>"
inline constexpr const char* kCutFoodBoardTemplate = "CutFood_Board";
inline constexpr const char* kCutFoodKnifeSmallTemplate = "CutFood_Knife_Small";
inline constexpr const char* kCutFoodKnifeBigTemplate = "CutFood_Knife_Big";
inline constexpr const char* kCutFoodSparkleTemplate = "CutFood_Sparkle";
inline constexpr const char* kCutFoodConfettiTemplate = "CutFood_Confetti";
inline constexpr const char* kCutFoodDashedLineTemplate = "CutFood_DashedLine";
inline constexpr const char* kCutFoodDashedLinePieceTemplate = "CutFood_DashedLinePiece";

void BuildCutFoodGuest(eng::GameObject& root, int kind);
void BuildCutFoodPlate(eng::GameObject& root, int kind);
void BuildCutFoodGradeEffect(eng::GameObject& root, int grade);
void BuildCutFoodConfetti(eng::GameObject& root);
void BuildCutFoodDashedLine(eng::GameObject& root);

// The looks a plate's body (its first renderer) can take: a few glazes for
// the dishes, three woods for the wooden plates, none for the basket.
const std::vector<std::shared_ptr<eng::render::Material>>& CutFoodPlateMaterials(int kind);

void RegisterCutFoodArtTemplates(eng::Engine& engine);

}  // namespace content
