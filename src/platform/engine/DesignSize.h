#pragma once
// The game's design size: a portrait screen of 750 × 1334 units. The screens
// are laid out in it; the window opens at it, the 2-D camera fits it and a
// scene without a 2-D camera scales touches by it.
namespace eng {

inline constexpr int kDesignWidth = 750;
inline constexpr int kDesignHeight = 1334;

}  // namespace eng
