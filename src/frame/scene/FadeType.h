#pragma once
// States of the screen-change fade.
enum class FADE_TYPE { NONE = 0, IN = 1, IN_INIT = 2, OUT = 3, OUT_INIT = 4, OUT_IMMEDIATE = 5, IN_IMMEDIATE = 6 };
