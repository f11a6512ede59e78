#pragma once
// A sprite's language switch: the sprite wrappers' English switch does the
// work, so this one picks nothing itself.
#include "ui/Localizer.h"

class SpriteLocalizer : public Localizer {};
