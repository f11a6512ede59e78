/*
 * Registers launched tweens and takes in their arguments. The static Launch attaches a component,
 * records it with its object in the shared mTweensList and hands the arguments to the instance
 * Launch; MoveFrom cleans them first.
 */
#include "tween/cTween.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void cTween::Launch(eng::GameObject& target, const ArgTable& args) {
  target.AddComponent<cTween>();
  // A target that already had a tween registers that first one again.
  cTween* first = target.GetComponent<cTween>();
  mTweensList.emplace_back(target.SelfRef(), first->SelfRef<cTween>());
  if (cTween* tween = mTweensList.back().tween.Get()) tween->Launch(args);
}

void cTween::Launch(const ArgTable& args) {
  const ArgValue* type = args.Find(PARAM_LIST::TYPE);
  const std::optional<TYPE> kind = type ? type->GetAs<TYPE>() : std::nullopt;
  // -1 stands for a type that is missing or does not convert, so both fail the range check below.
  const int k = kind ? static_cast<int>(*kind) : -1;
  if (k < static_cast<int>(TYPE::POS) || k > static_cast<int>(TYPE::VALUE)) {
    if (IsShowLog(SHOW_LOG_TYPE::WARNING)) eng::Log::Warning("無効なタイプ");
    return;
  }
  // Reached only with a valid type, so a rejected launch keeps its former times.
  mAniTime = 0.0f;
  const ArgValue* delay = args.Find(PARAM_LIST::DELAY);
  const float* seconds = delay ? delay->Get<float>() : nullptr;
  // A delay that is missing or gives no float becomes 0.
  mDelayTime = seconds ? *seconds : 0.0f;
}

void cTween::MoveFrom(eng::GameObject& target, ArgTable& args) {
  const ArgTable clean = CleanArgs(args);
  Launch(target, clean);
}

void cTween::MoveTo(eng::GameObject&, ArgTable& args) { CleanArgs(args); }
