#pragma once
#include <cstddef>
#include <functional>

#include "platform/engine/Delegate.h"

// The game's screens, each a template loaded by resource name. MAX stands for
// "no screen" (or "the current one" as an argument); screens that came later
// (the cut-food game, the debug playground) are numbered after it, so the
// older numbers stay as they were.
enum class SceneType { TITLE = 0, CONNECT = 1, MAIN_GAME = 2, SKIN_SELECT = 3, MAX = 4, CUT_FOOD = 5, PLAYGROUND = 6 };
// Places in the per-screen tables (MAX's place stays empty).
inline constexpr std::size_t SCENE_SLOT_COUNT = 7;

// Why a layer is asked to close.
enum class LayerCloseType { NORMAL = 0, CHANGE_SCENE = 1, BACK_KEY = 2 };

// A layer's close method; equal when object and method are the same.
using LayerClose = eng::Delegate<void(LayerCloseType)>;
