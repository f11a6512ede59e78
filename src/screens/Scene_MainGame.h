#pragma once
// The game screen's driver: opens its layer, sets up the pen-catch managers,
// shows the title, and drives the game every frame.
#include "core/ComponentExtension.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/Ref.h"

class TitleScript;

class Scene_MainGame : public ComponentExtension {
 public:
  eng::Ref<TitleScript> title;  // scene setting

  void Start() override;
  void Update() override;
  void OpenLayer();
  // The screen's own layer: the back key changes nothing here.
  void LayerEnd(LayerCloseType _closeType);
};
