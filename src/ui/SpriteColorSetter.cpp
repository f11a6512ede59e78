/*
 * Awake picks the target, the plain sprite before the nine-slice one, and a fade then runs from
 * StartFade through Update, which moves alpha by speed times the frame time. At the default speeds
 * a full fade takes half a second.
 */
#include "ui/SpriteColorSetter.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

void SpriteColorSetter::Awake() {
  if (auto* s = gameObject().GetComponent<eng::render::Sprite>()) {
    targetSprite = s->SelfRef<eng::render::Sprite>();
    return;
  }
  if (auto* s = gameObject().GetComponent<eng::render::SlicedSprite>())
    targetSpriteSliced = s->SelfRef<eng::render::SlicedSprite>();
}

void SpriteColorSetter::SetAlpha(float a) {
  a = std::clamp(a, 0.0f, 1.0f);
  for (eng::render::BaseSprite* s : {static_cast<eng::render::BaseSprite*>(targetSprite.Get()),
                                     static_cast<eng::render::BaseSprite*>(targetSpriteSliced.Get())}) {
    if (!s) continue;
    glm::vec4 c = s->GetColor();
    c.a = a;
    s->SetColor(c);
  }
}

void SpriteColorSetter::StartFade(float _speed, float _from) {
  // With no target nothing is stored and no fade begins.
  if (!HasTarget()) return;
  speed = _speed;
  alpha = _from;
  isFading = true;
  SetAlpha(alpha);
}

void SpriteColorSetter::FadeOut(float _speed) { StartFade(_speed, 1.0f); }

void SpriteColorSetter::FadeIn(float _speed) { StartFade(_speed, 0.0f); }

void SpriteColorSetter::Update() {
  if (!isFading) return;
  alpha = std::clamp(alpha + speed * engine().clock().deltaTime(), 0.0f, 1.0f);
  SetAlpha(alpha);
  // The clamp yields exactly 0 or 1 at the ends, which is why an equality test can stop the fade.
  if (alpha == 0.0f || alpha == 1.0f) isFading = false;
}
