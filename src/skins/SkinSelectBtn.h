#pragma once
// One skin button of the skin-select screen: a small copy of the skin's
// character, and while the skin is locked a cover with its condition
// ("Total 50", "Best 20").
#include <functional>

#include <glm/vec3.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/render/TextMesh.h"
#include "ui/ButtonController.h"

class SkinSelectBtn : public ComponentExtension {
 public:
  // Called with the button position and the skin number.
  using BtnCallBack = std::function<void(int _no, int _racketNo)>;

  // Scene settings.
  eng::Ref<eng::GameObject> skinCreateAnchor;  // parent of the model copy
  eng::Ref<ButtonController> frame;            // the pressable button
  eng::Ref<eng::GameObject> lockObjBack;       // the lock cover
  eng::Ref<eng::GameObject> lockObj;           // the lock icon
  eng::Ref<eng::render::TextMesh> legendaryLevelText;
  glm::vec3 charaLocalScale{5.0f};
  glm::vec3 charaLocalPos{-0.13f, 0.2f, 0.0f};
  float lockIconLocalY = 20.0f;  // the icon's place when the condition is shown

  int btnNo = 0;
  int uniformNo = 0;
  bool isUnlock = false;
  BtnCallBack btnCallBack;
  eng::Ref<eng::GameObject> charaObj;

  void SetData(int _no, int _skinNo, BtnCallBack _btnCallBack, bool _unlock);
  void SetUnlockData(bool _unlock);
  void Unlock();
  bool IsUnlock() const;
  ButtonController* Button() { return frame.Get(); }
  int GetSelectUniformNo() const;
  void ChangeCharaMaterial(int /*_uniformNo*/) {}

 private:
  void ClickFrame();
};
