/*
 * Finds the text once at start, then recomputes its character size every frame. A font size of 8
 * becomes 12, and a size of 64 at fontScale 1 gives 12.8 / 64 = 0.2.
 */
#include "ui/FontScalable.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void FontScalable::Start() {
  if (auto* t = gameObject().GetComponent<eng::render::TextMesh>()) tetxMesh = t->SelfRef<eng::render::TextMesh>();
}

void FontScalable::Update() {
  auto* t = tetxMesh.Get();
  if (!t) return;
  const int size = std::max(t->fontSize(), MIN_FONT_SIZE);
  t->SetFontSize(size);
  t->SetCharacterSize(BASE_SIZE / static_cast<float>(size) * fontScale);
}
