/*
 * Applies the current language at each enabling, through the derived class's Localize.
 */
#include "ui/Localizer.h"

#include "core/Define.h"

void Localizer::OnEnable() { Localize(Define::IsEnglishLanguage()); }
