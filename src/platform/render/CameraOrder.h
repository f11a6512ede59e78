#pragma once
// The cameras that draw this frame, in the order they draw: enabled cameras
// on active objects by increasing depth (scene order among equals).
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"

namespace eng::render {

std::vector<Camera*> CamerasInDrawOrder(const Engine& engine);

}  // namespace eng::render
