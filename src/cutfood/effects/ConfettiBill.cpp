/*
 * Activates the shower of the given grade, or none if the grade has no entry, and destroys the
 * object after lifeTime.
 */
#include "cutfood/effects/ConfettiBill.h"

#include "platform/engine/Engine.h"

void ConfettiBill::SetCutResult(CutResultList _cut) {
  const int grade = static_cast<int>(_cut);
  for (std::size_t i = 0; i < effectList.size(); ++i)
    if (auto* shower = effectList[i].Get()) shower->SetActive(static_cast<int>(i) == grade);
}

void ConfettiBill::Start() {
  WaitAfterExec(lifeTime, [this] { engine().Destroy(&gameObject()); });
}
