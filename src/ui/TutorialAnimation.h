#pragma once
// The animated tutorial hint: a finger that slides down again and again and a
// text that breathes, shown until the player has seen it once (remembered in
// the save data, also across runs).
#include "core/ComponentExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/TextMesh.h"

class TutorialAnimation : public ComponentExtension {
 public:
  eng::Ref<eng::GameObject> rootObj;
  eng::Ref<eng::GameObject> fingerObj;
  eng::Ref<eng::render::TextMesh> text;

  void Start() override;
  void Show();
  void Hide();
};
