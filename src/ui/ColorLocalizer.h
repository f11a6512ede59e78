#pragma once
// Gives the sprite of its object the Japanese or the English colour.
#include <glm/vec4.hpp>

#include "ui/Localizer.h"

class ColorLocalizer : public Localizer {
 public:
  glm::vec4 m_JapaneseColor{1.0f};
  glm::vec4 m_EnglishColor{1.0f};

  void Localize(bool isEnglish) override;
};
