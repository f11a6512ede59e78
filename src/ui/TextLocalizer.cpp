/*
 * Picks one of two stored texts for the object's TextTarget; without one the call does nothing.
 */
#include "ui/TextLocalizer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TextTarget.h"

void TextLocalizer::Localize(bool isEnglish) {
  if (auto* t = gameObject().GetComponent<eng::TextTarget>()) t->SetText(isEnglish ? m_EnglishText : m_JapaneseText);
}
