#pragma once
// Registers every engine scene and template of the game by resource name.
// Safe to call more than once.
namespace content {

inline constexpr const char* kBootScene = "Scene_Boot";

void RegisterAll();

}  // namespace content
