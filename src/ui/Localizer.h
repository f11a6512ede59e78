#pragma once
// The language switchers' base: when enabled, it localises its object to the
// game's language (Define::IsEnglishLanguage).
#include "core/ComponentExtension.h"

class Localizer : public ComponentExtension {
 public:
  static bool isDebug() { return m_IsDebug; }

  void OnEnable() override;
  // Picks the Japanese or the English form; the base has nothing to pick.
  virtual void Localize(bool /*isEnglish*/) {}

 private:
  static inline bool m_IsDebug = false;  // nothing sets it
};
