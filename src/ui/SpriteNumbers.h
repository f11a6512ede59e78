#pragma once
// An integer shown on a fixed set of digit sprites placed in the screen
// (index 0 the ones digit, then the tens...), named "number_" + digit, with
// an optional minus sprite and zero fill. A root object and two side objects
// move so that the number stays left-, right- or centre-aligned.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Sprite.h"

class SpriteNumbers : public ComponentExtension {
 public:
  enum class VERTICAL_CENTER { RIGHT = 0, CENTER = 1, LEFT = 2 };

  // Scene settings.
  std::vector<eng::Ref<eng::render::Sprite>> arraySpriteNumber;
  eng::Ref<eng::GameObject> root;
  eng::Ref<eng::GameObject> startPosObj;  // not used
  VERTICAL_CENTER center = VERTICAL_CENTER::RIGHT;
  float numberSpace = 50.0f;
  eng::Ref<eng::GameObject> objLeftAlign;
  eng::Ref<eng::GameObject> objRightAlign;
  std::string resSpriteName = "number_";
  bool isZeroFill = false;
  std::string resMinusSpriteName = "number_minus";

  // Built in code, the digit places may come after the component: then the
  // first Set initialises.
  void Awake() override {
    if (!arraySpriteNumber.empty()) Init();
  }

  void Set(int _num);
  void SetAlpha(float _alpha);
  void SetColor(const glm::vec4& _color);
  const std::vector<eng::Ref<eng::render::Sprite>>& GetArraySpriteNumbers() const { return arraySpriteNumber; }
  int NumLength() const { return length; }
  float NumSpace() const { return numberSpace; }
  const std::string& SpriteName() const { return resSpriteName; }
  int Max() const { return max; }

 private:
  void Init();

  int length = 0;
  int max = 0;
  float defaultPosX = 0.0f;
  bool isInit = false;
  float leftAlign = 0.0f;
  float rightAlign = 0.0f;
};
