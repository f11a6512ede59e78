/*
 * Activates one language's object and deactivates the other; either handle may be empty.
 */
#include "ui/ObjectLocalizer.h"

void ObjectLocalizer::Localize(bool isEnglish) {
  if (auto* o = m_EnglishObject.Get()) o->SetActive(isEnglish);
  if (auto* o = m_JapaneseObject.Get()) o->SetActive(!isEnglish);
}
