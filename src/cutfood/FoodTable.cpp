/*
 * Holds the name and the knife for each food, and answers lookups by using the food type's value
 * as the row number. Value 3, for example, gives Cake, the big knife and the template name
 * CutFood_Cake.
 */
#include "cutfood/FoodTable.h"

namespace cutfood {
namespace {

struct FoodRow {
  // Also the tail of FoodTemplateName's result, so renaming a row changes the template name.
  const char* name;
  KnifeType knife;
};

// Rows must follow TargetType's order. Too many do not compile, but too few do, and leave null
// names at the end.
constexpr std::array<FoodRow, TARGET_TYPE_COUNT> kFoods{{
    {"Avocado", KnifeType::Small},     {"Banana", KnifeType::Small},    {"Cabbage", KnifeType::Big},
    {"Cake", KnifeType::Big},          {"Egg", KnifeType::Small},       {"FrenchBread", KnifeType::Small},
    {"Ham", KnifeType::Small},         {"Kiwi", KnifeType::Small},      {"Lemon", KnifeType::Small},
    {"Lime", KnifeType::Small},        {"Orange", KnifeType::Small},    {"Toast", KnifeType::Small},
    {"Tomato", KnifeType::Small},      {"WaterMelon", KnifeType::Big},  {"Baumkuchen", KnifeType::Big},
    {"Carrot", KnifeType::Small},      {"Cheese", KnifeType::Small},    {"Cucumber", KnifeType::Small},
    {"Eggplant", KnifeType::Small},    {"GreenOnion", KnifeType::Small}, {"Onion", KnifeType::Small},
    {"Pepper_Green", KnifeType::Small}, {"Pumpkin", KnifeType::Big},    {"RawMeat", KnifeType::Big},
    {"WaterMelon_Yellow", KnifeType::Big}, {"Zucchini", KnifeType::Small},
}};

// Compared as int, because a negative value cast to size_t would become a huge index.
bool InTable(TargetType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < TARGET_TYPE_COUNT; }

}  // namespace

const char* TargetTypeName(TargetType type) {
  if (type == TargetType::Max) return "Max";
  return InTable(type) ? kFoods[static_cast<std::size_t>(type)].name : "";
}

KnifeType KnifeTypeOf(TargetType type) {
  return InTable(type) ? kFoods[static_cast<std::size_t>(type)].knife : KnifeType::Small;
}

std::string FoodTemplateName(TargetType type) { return std::string("CutFood_") + TargetTypeName(type); }

}  // namespace cutfood
