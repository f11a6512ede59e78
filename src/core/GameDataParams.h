#pragma once
#include <string>

#include "platform/engine/Engine.h"

struct GameDataParams {
  // Whether layer number _layer is the engine layer named _layerName.
  static bool IsLayer(int _layer, const std::string& _layerName) {
    const int named = eng::Engine::Current().layers().NameToLayer(_layerName);
    return named >= 0 && named == _layer;
  }
};
