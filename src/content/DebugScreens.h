#pragma once
// What debug mode adds: the debug switch's objects in the main scene (the
// debug text, the frame-rate corner, the screenshot key) and the playground
// screen, "Scene_Playground".
namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kPlaygroundTemplate = "Scene_Playground";

void BuildDebugTools(eng::Engine& engine);
void RegisterPlayground(eng::Engine& engine);

}  // namespace content
