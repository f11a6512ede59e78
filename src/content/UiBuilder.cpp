/*
 * Makes screen objects with their component already set up. Picture, Panel and Label start from
 * Node, which sets the layer and position, and PictureButton starts from Picture. Japanese is
 * applied to a finished Label, and Face gives a sprite name to use when making a picture.
 */
#include "content/UiBuilder.h"

#include "core/Define.h"
#include "platform/engine/Engine.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"
#include "ui/TextLocalizer.h"

namespace content::ui {

// The position is local to the parent and z is set to 0; a caller that needs depth sets the local
// position again afterwards.
eng::GameObject& Node(const char* name, eng::GameObject* parent, glm::vec2 at) {
  auto& o = eng::Engine::Current().CreateObject(name, parent);
  o.SetLayer(kUiLayer);
  o.transform().SetLocalPosition({at.x, at.y, 0.0f});
  return o;
}

eng::render::Sprite& Picture(const char* name, eng::GameObject* parent, const char* collection, const char* sprite,
                             glm::vec2 at, int order) {
  auto& s = Node(name, parent, at).AddComponent<eng::render::Sprite>();
  s.SetSprite(eng::render::SpriteCollections::Find(collection), sprite);
  s.sortingOrder = order;
  return s;
}

eng::render::SlicedSprite& Panel(const char* name, eng::GameObject* parent, const char* sprite, glm::vec2 at,
                                 glm::vec2 size, int order) {
  auto& s = Node(name, parent, at).AddComponent<eng::render::SlicedSprite>();
  s.SetSprite(eng::render::SpriteCollections::Find("MainUI"), sprite);
  s.SetDimensions(size);
  s.sortingOrder = order;
  return s;
}

eng::render::TextMesh& Label(const char* name, eng::GameObject* parent, const std::string& text, glm::vec2 at,
                             int fontSize, const glm::vec4& color, int order) {
  auto& t = Node(name, parent, at).AddComponent<eng::render::TextMesh>();
  t.SetFontSize(fontSize);
  t.SetCharacterSize(10.0f);
  t.SetAnchor(eng::render::Anchor::MiddleCenter);
  t.SetAlignment(eng::render::TextAlignment::Center);
  t.SetColor(color);
  t.SetText(text);
  t.sortingOrder = order;
  return t;
}

// The label must already hold its English text, which is read here before Localize can replace it.
// Localize is called at once so the label suits the current language without waiting for a later
// enable.
eng::render::TextMesh& Japanese(eng::render::TextMesh& label, const std::string& japanese) {
  auto& localizer = label.gameObject().AddComponent<TextLocalizer>();
  localizer.m_EnglishText = label.text();
  localizer.m_JapaneseText = japanese;
  localizer.Localize(Define::IsEnglishLanguage());
  return label;
}

std::string Face(const std::string& name) {
  // The language is read at this call; a name already returned does not follow a later change.
  return Define::IsEnglishLanguage() ? name + Define::TEXTURE_ENGLISH_NAME : name;
}

eng::render::Button& PictureButton(const char* name, eng::GameObject* parent, const char* sprite, glm::vec2 at,
                                   std::function<void()> onClick, int order) {
  auto& picture = Picture(name, parent, "MainUI", sprite, at, order);
  auto& button = picture.gameObject().AddComponent<eng::render::Button>();
  button.clickListeners.push_back(std::move(onClick));
  return button;
}

}  // namespace content::ui
