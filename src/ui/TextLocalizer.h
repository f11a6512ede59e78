#pragma once
// Shows the Japanese or the English text on the text of its object.
#include <string>

#include "ui/Localizer.h"

class TextLocalizer : public Localizer {
 public:
  std::string m_JapaneseText;
  std::string m_EnglishText;

  void Localize(bool isEnglish) override;
};
