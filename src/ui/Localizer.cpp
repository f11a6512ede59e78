#include "ui/Localizer.h"

#include "frame/base/Define.h"

void Localizer::OnEnable() { Localize(Define::IsEnglishLanguage()); }
