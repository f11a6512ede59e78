#pragma once
// A dialog that pops open and shut with scale tweens on real time, fades a
// background in behind itself, and takes its place on the scene manager's
// layer stack so that the back key closes it like its close button.
#include <functional>

#include <glm/vec4.hpp>

#include "core/ComponentExtension.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/Ref.h"
#include "ui/SpriteController.h"

class SimpleDialogBase : public ComponentExtension {
 public:
  // Scene settings.
  eng::Ref<SpriteController> backGround;  // optional
  eng::Ref<eng::GameObject> dialog;
  float OPEN_TIME = 0.5f;
  float FADE_ALPHA = 0.5f;
  std::function<void()> OnOpenComplete;
  std::function<void()> OnCloseComplete;

  void Open();
  void Close();
  void OpenComplete();
  void CloseComplete();
  void ClickReturnButton();
  void LayerEnd(LayerCloseType _closeType);

  bool IsActive() const;
  bool IsBtnActive() const;
  bool IsOpen() const;
  bool IsDialogAnimation() const { return isDialogAnimation; }
  void SetDialog(eng::GameObject* _obj);
  eng::GameObject* GetDialog() const { return dialog.Get(); }

 protected:
  LayerClose MyLayerClose() const;
  glm::vec4 colorTemp{0.0f};
  bool isDialogAnimation = false;
};
