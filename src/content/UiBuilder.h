#pragma once
// Small helpers for laying out the 2-D screens in design units (750 x 1334,
// origin at the centre, y up), on the UI layer that the 2-D camera draws.
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {
class GameObject;
namespace render {
class Sprite;
class SlicedSprite;
class TextMesh;
class Button;
}  // namespace render
}  // namespace eng

namespace content::ui {

inline constexpr int kUiLayer = 5;

// The colours of our art.
inline constexpr glm::vec4 kInk{0.14f, 0.19f, 0.31f, 1.0f};
inline constexpr glm::vec4 kCream{0.98f, 0.93f, 0.84f, 1.0f};
inline constexpr glm::vec4 kCoral{1.0f, 0.36f, 0.56f, 1.0f};

eng::GameObject& Node(const char* name, eng::GameObject* parent, glm::vec2 at = {0.0f, 0.0f});
eng::render::Sprite& Picture(const char* name, eng::GameObject* parent, const char* collection, const char* sprite,
                             glm::vec2 at, int order = 0);
eng::render::SlicedSprite& Panel(const char* name, eng::GameObject* parent, const char* sprite, glm::vec2 at,
                                 glm::vec2 size, int order = 0);
eng::render::TextMesh& Label(const char* name, eng::GameObject* parent, const std::string& text, glm::vec2 at,
                             int fontSize, const glm::vec4& color = kInk, int order = 5);
// Gives a label its Japanese form: a text switcher on it shows the form of the
// game's language whenever it is enabled (the label's text is the English form).
eng::render::TextMesh& Japanese(eng::render::TextMesh& label, const std::string& japanese);
// A sprite's face for the game's language: "btn_play" gives "btn_play_English"
// in English and "btn_play" (the Japanese face) in Japanese.
std::string Face(const std::string& name);
// A picture that is a toolkit button: pressed by touch or mouse, it calls onClick.
eng::render::Button& PictureButton(const char* name, eng::GameObject* parent, const char* sprite, glm::vec2 at,
                                   std::function<void()> onClick, int order = 5);

}  // namespace content::ui
