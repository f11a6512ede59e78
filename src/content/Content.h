#pragma once
// Registers every engine scene and template of the game by resource name,
// in the given engine's resources. Safe to call more than once.
namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kBootScene = "Scene_Boot";

void RegisterAll(eng::Engine& engine);

}  // namespace content
