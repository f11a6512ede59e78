#pragma once
// The 26 foods of the cut-food game by kind, with the knife each is cut with
// and the nine that may be asked for in equal pieces.
#include <array>
#include <string>

namespace cutfood {

enum class TargetType {
  Avocado, Banana, Cabbage, Cake, Egg, FrenchBread, Ham, Kiwi, Lemon, Lime, Orange, Toast, Tomato,
  WaterMelon, Baumkuchen, Carrot, Cheese, Cucumber, Eggplant, GreenOnion, Onion, Pepper_Green, Pumpkin,
  RawMeat, WaterMelon_Yellow, Zucchini, Max
};
enum class KnifeType { Small = 0, Big = 1 };

inline constexpr int TARGET_TYPE_COUNT = static_cast<int>(TargetType::Max);

// "Avocado" ... "Zucchini"; "Max" for Max and "" outside the table.
const char* TargetTypeName(TargetType type);
KnifeType KnifeTypeOf(TargetType type);
// The foods equal-pieces requests are made of.
inline constexpr std::array<int, 9> DIVIDE_TARGET_NO{2, 3, 5, 6, 13, 14, 22, 23, 24};
// The resource name of a food's template: "CutFood_" and its name.
std::string FoodTemplateName(TargetType type);

}  // namespace cutfood
