#pragma once
// Picks the loading picture at random each time it is shown: "loading_obj_0"
// most of the time, the rarer ones now and then.
#include <array>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

class SpriteController;

class LoadingObject : public ComponentExtension {
 public:
  static constexpr std::array<int, 5> CREATE_PERCENT = {70, 80, 85, 88, 100};
  eng::Ref<SpriteController> mSprite;  // scene setting
  int mCreateRand = 0;

  void OnEnable() override;
};
