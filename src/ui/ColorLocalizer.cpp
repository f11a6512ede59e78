/*
 * Gives the sprite on its own object the English or the Japanese colour; without a sprite nothing
 * happens.
 */
#include "ui/ColorLocalizer.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/BaseSprite.h"

void ColorLocalizer::Localize(bool isEnglish) {
  if (auto* s = gameObject().GetComponent<eng::render::BaseSprite>()) s->SetColor(isEnglish ? m_EnglishColor : m_JapaneseColor);
}
