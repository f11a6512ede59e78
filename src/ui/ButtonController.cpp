/*
 * Sets up a toolkit button on its own object and passes the screen's calls on to that button and
 * to the face wrapper. ButtonInit and SpriteInit find or add the components when first needed, so
 * calls may come before Awake. Face calls do nothing, or return a default, when there is no face.
 * A click comes back by name through OnButtonMessage to ButtonClick, which calls the listeners.
 */
#include "ui/ButtonController.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/toolkit/SlicedSprite.h"

void ButtonController::ButtonInit() {
  // The setup runs once; a target, message or face name set afterwards is not overwritten by later
  // calls.
  if (button.Get()) return;
  auto* b = gameObject().GetComponent<eng::render::Button>();
  if (!b) b = &gameObject().AddComponent<eng::render::Button>();
  button = b->SelfRef<eng::render::Button>();
  // Copied only here, so a later change to these three fields does not reach the button.
  b->pressedWaitTime = pressedWaitTime;
  b->scaleTime = scaleTime;
  b->targetScale = targetScale;
  b->SetTarget(&gameObject());
  b->messageName = "ButtonClick";
  // The wrapper chooses the faces; the toolkit button must not swap them itself.
  b->buttonPressedSprite.clear();
  b->buttonDownSprite.clear();
  b->buttonUpSprite.clear();
}

void ButtonController::SpriteInit() {
  // While the type is NONE each call searches again, so a sprite added later is still found.
  if (spriteType != SPRITE_TYPE::NONE) return;
  eng::GameObject& o = gameObject();
  if (!sprite.Get() && o.GetComponent<eng::render::Sprite>()) {
    // A wrapper already on the object serves; otherwise one is added.
    SpriteController* existing = nullptr;
    // The loop does not stop at a match, so the last plain wrapper is the one used.
    for (SpriteController* c : o.GetComponents<SpriteController>())
      if (typeid(*c) == typeid(SpriteController)) existing = c;  // not a nine-slice or clipped wrapper
    SpriteController* w = existing ? existing : &o.AddComponent<SpriteController>();
    sprite = w->SelfRef<SpriteController>();
    spriteType = SPRITE_TYPE::SPRITE;
  }
  // Tested even when a plain sprite was just found; if the object has both, SLICED wins.
  if (!slicedSprite.Get() && o.GetComponent<eng::render::SlicedSprite>()) {
    auto* existing = o.GetComponent<SlicedSpriteController>();
    SlicedSpriteController* w = existing ? existing : &o.AddComponent<SlicedSpriteController>();
    slicedSprite = w->SelfRef<SlicedSpriteController>();
    spriteType = SPRITE_TYPE::SLICED;
  }
}

// Both wrappers are handed out as SpriteController, so the name and colour methods need not know
// which kind they drive.
SpriteController* ButtonController::Face() {
  SpriteInit();
  switch (spriteType) {
    case SPRITE_TYPE::SPRITE: return sprite.Get();
    case SPRITE_TYPE::SLICED: return slicedSprite.Get();
    case SPRITE_TYPE::NONE: break;
  }
  return nullptr;
}

eng::render::Button* ButtonController::Button() {
  ButtonInit();
  return button.Get();
}

// Gives the plain wrapper only; a nine-slice face is reached through Face.
SpriteController* ButtonController::Sprite() {
  SpriteInit();
  return sprite.Get();
}

std::string ButtonController::TextureName() {
  SpriteController* f = Face();
  return f ? f->TextureName() : std::string();
}

void ButtonController::SetTextureName(const std::string& _name) {
  if (SpriteController* f = Face()) f->SetTextureName(_name);
}

void ButtonController::SetTextureNameDown(const std::string& _name) {
  // Must come before the name is set: its first run clears the face names and would wipe this one.
  ButtonInit();
  button->buttonDownSprite = _name;
  button->UpdateSpriteIds();
}

void ButtonController::SetTextureNamePressed(const std::string& _name) {
  ButtonInit();
  button->buttonPressedSprite = _name;
  button->UpdateSpriteIds();
}

void ButtonController::SetTextureNameUp(const std::string& _name) {
  ButtonInit();
  button->buttonUpSprite = _name;
  button->UpdateSpriteIds();
}

void ButtonController::SetTartget(eng::GameObject* _target) { Button()->SetTarget(_target); }

// With a name other than "ButtonClick", OnButtonMessage here writes a warning and calls no
// listener.
void ButtonController::SetMessageName(const std::string& _name) { Button()->messageName = _name; }

// Duplicates are kept: a listener added twice is called twice a click, and one RemoveClickEvent
// takes out both.
void ButtonController::AddClickEvent(const Listener& _listener) { clickEvent.push_back(_listener); }

void ButtonController::RemoveClickEvent(const Listener& _listener) {
  if (!_listener.IsBound()) {  // none given: take them all
    clickEvent.clear();
    return;
  }
  clickEvent.erase(std::remove(clickEvent.begin(), clickEvent.end(), _listener), clickEvent.end());
}

void ButtonController::ButtonClick() {
  // A copy: a listener may add or remove listeners (or close this dialog).
  const std::vector<Listener> listeners = clickEvent;
  // AddClickEvent accepts unbound listeners, so each is tested before its call. One that is
  // removed during this click is still called, from the copy.
  for (const Listener& l : listeners)
    if (l) l();
}

void ButtonController::OnButtonMessage(const std::string& _message) {
  if (_message == "ButtonClick")
    ButtonClick();
  else
    eng::Log::Warning("ButtonController: no method \"" + _message + "\"");
}

float ButtonController::ColorR() {
  SpriteController* f = Face();
  return f ? f->ColorR() : 0.0f;
}
float ButtonController::ColorG() {
  SpriteController* f = Face();
  return f ? f->ColorG() : 0.0f;
}
float ButtonController::ColorB() {
  SpriteController* f = Face();
  return f ? f->ColorB() : 0.0f;
}
float ButtonController::ColorA() {
  SpriteController* f = Face();
  return f ? f->ColorA() : 0.0f;
}
// With no face this gives opaque white, whereas the single-channel getters give 0.
glm::vec4 ButtonController::Color() {
  SpriteController* f = Face();
  return f ? f->Color() : glm::vec4(1.0f);
}
void ButtonController::SetColorR(float _v) {
  if (SpriteController* f = Face()) f->SetColorR(_v);
}
void ButtonController::SetColorG(float _v) {
  if (SpriteController* f = Face()) f->SetColorG(_v);
}
void ButtonController::SetColorB(float _v) {
  if (SpriteController* f = Face()) f->SetColorB(_v);
}
void ButtonController::SetColor(const glm::vec4& _color) {
  if (SpriteController* f = Face()) f->SetColor(_color);
}

// Face, text and caption sprite are handled separately, so a missing one does not keep the others
// from fading.
void ButtonController::SetColorA(float _v) {
  if (SpriteController* f = Face()) f->SetColorA(_v);
  if (auto* t = text.Get()) {
    // Starts from the caption's present colour so that only alpha changes; colorTemp is scratch
    // space, used again for the sprite below.
    colorTemp = t->GetColor();
    colorTemp.a = _v;
    t->SetColor(colorTemp);
  }
  if (auto* s = textSprite.Get()) {
    colorTemp = s->GetColor();
    colorTemp.a = _v;
    s->SetColor(colorTemp);
  }
}
