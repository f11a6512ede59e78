#pragma once
// The skin-select screen and what it shows: the eight characters as
// templates ("SkinChara_0" to "SkinChara_7"), the skin button template
// ("SkinSelectBtn"), the catalogue in the main scene, and the screen itself
// under the game screen (the object "SkinSelectScene").
namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

inline constexpr const char* kSkinButtonTemplate = "SkinSelectBtn";
// "SkinChara_3" ...
const char* SkinCharaTemplateName(int skin);

void RegisterSkinTemplates(eng::Engine& engine);
// The catalogue, kept across scene loads.
void BuildSkinCatalogue(eng::Engine& e);
void BuildSkinSelectScreen(eng::GameObject& screenRoot);

}  // namespace content
