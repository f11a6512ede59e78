#pragma once
// The screen orientations the camera manager knows; the game runs in PORTRAIT.
enum class Orientation { PORTRAIT = 0, LANDSCAPE = 1, AUTO = 2 };
