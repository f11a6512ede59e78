#pragma once
// The hand and the 30 pens of the pen-catch game, registered as templates.
#include <string>

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kHandTemplate = "PenCatch_Hand";
// "PenCatch_Pen_00" to "PenCatch_Pen_29".
std::string PenTemplateName(int kind);

void RegisterPenCatchTemplates(eng::Engine& engine);

// Sizes the game's rules are tuned to.
inline constexpr float kCatchZoneHeight = 0.9f;
inline constexpr float kCatchZoneWidth = 1.3f;

}  // namespace content
