#pragma once
#include <functional>

#include "platform/engine/Delegate.h"

// The game's screens, each a template loaded by resource name. MAX keeps its
// value (it stands for the pending or current screen in requests); screens
// for development come after it.
enum class SceneType { TITLE = 0, CONNECT = 1, MAIN_GAME = 2, SKIN_SELECT = 3, MAX = 4, PLAYGROUND = 5 };
// Places in the per-screen tables (MAX's place stays empty).
inline constexpr int kSceneSlots = 6;

// Why a layer is asked to close.
enum class LayerCloseType { NORMAL = 0, CHANGE_SCENE = 1, BACK_KEY = 2 };

// A layer's close method; equal when object and method are the same.
using LayerClose = eng::Delegate<void(LayerCloseType)>;
