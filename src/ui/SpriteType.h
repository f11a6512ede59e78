#pragma once
// Which face a button wrapper drives.
enum class SPRITE_TYPE { NONE = 0, SPRITE = 1, SLICED = 2 };
