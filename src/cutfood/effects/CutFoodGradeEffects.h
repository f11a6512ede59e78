#pragma once
// The effect made for each graded cut, one component per grade on its own
// template: when the effect object comes alive it plays its particle burst.
// The HUD makes a copy under its result holder and removes it when the
// result has been shown.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/fx/ParticleSystem.h"

class CutFoodGradeEffect : public eng::Component {
 public:
  // Setting: the burst to play (on this object or a child).
  eng::Ref<eng::fx::ParticleSystem> effect;

  void OnEnable() override;
};

class CutFoodPerfectEffect : public CutFoodGradeEffect {};
class CutFoodNiceEffect : public CutFoodGradeEffect {};  // EXCELLENT
class CutFoodGoodEffect : public CutFoodGradeEffect {};
class CutFoodBadEffect : public CutFoodGradeEffect {};
