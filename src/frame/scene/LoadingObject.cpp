/*
 * Rolls a number whenever the object is enabled and turns it into a texture name through the
 * cumulative limits in CREATE_PERCENT.
 */
#include "frame/scene/LoadingObject.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "ui/SpriteController.h"

void LoadingObject::OnEnable() {
  mCreateRand = engine().random().Range(0, 100);
  eng::Log::Info("mCreateRand = " + std::to_string(mCreateRand));
  std::size_t index = CREATE_PERCENT.size() - 1;
  // The first limit not below the roll wins: 70 gives index 0, 71 gives 1 and 86 gives 3.
  for (std::size_t i = 0; i < CREATE_PERCENT.size(); ++i)
    if (CREATE_PERCENT[i] >= mCreateRand) {
      index = i;
      break;
    }
  eng::Log::Info("Create No = " + std::to_string(index));
  if (auto* sprite = mSprite.Get()) sprite->SetTextureName("loading_obj_" + std::to_string(index));
}
