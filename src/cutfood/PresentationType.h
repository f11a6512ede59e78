#pragma once
// The plate a food is served on (set per food template); RANDOM picks one of
// the six when the food is served.
enum class PresentationType { DISH = 0, LONG_DISH = 1, BASKET = 2, WOOD_DISH_S = 3, WOOD_DISH_M = 4, WOOD_DISH_L = 5, RANDOM = 6 };
