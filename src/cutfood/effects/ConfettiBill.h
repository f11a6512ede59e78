#pragma once
// The confetti that comes with every result: one shower object per grade
// (indexed by the grade), of which only the result's own is shown, and the
// whole confetti object removes itself `lifeTime` seconds of game time after
// its first frame.
#include <vector>

#include "core/ComponentExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

enum class CutResultList;  // the cut's grade, PERFECT = 0 ... BAD = 3

class ConfettiBill : public ComponentExtension {
 public:
  float lifeTime = 2.0f;
  // Setting: one shower per grade, indexed by the grade's value.
  std::vector<eng::Ref<eng::GameObject>> effectList;

  // effectList[i] is active exactly when i is the grade.
  void SetCutResult(CutResultList _cut);

  void Start() override;
};
