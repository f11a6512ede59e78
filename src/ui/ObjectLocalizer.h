#pragma once
// Shows one of two objects: the English one or the Japanese one.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/Localizer.h"

class ObjectLocalizer : public Localizer {
 public:
  eng::Ref<eng::GameObject> m_JapaneseObject;
  eng::Ref<eng::GameObject> m_EnglishObject;

  void Localize(bool isEnglish) override;
};
