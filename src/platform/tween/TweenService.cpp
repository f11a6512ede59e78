#include "platform/tween/TweenService.h"

#include <algorithm>

#include "platform/engine/ColorTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace eng::tween {

namespace {

glm::vec3 WithAxes(glm::vec3 v, const Axes& axes) {
  if (axes.x) v.x = *axes.x;
  if (axes.y) v.y = *axes.y;
  if (axes.z) v.z = *axes.z;
  return v;
}

}  // namespace

TweenService& TweenService::Of(Engine& engine) {
  if (auto* existing = engine.GetService<TweenService>()) return *existing;
  return engine.AddService<TweenService>();
}

TweenService::Tween TweenService::On(Kind kind, GameObject& target) {
  Tween t;
  t.object = &target;
  t.extra = std::make_unique<Extra>();
  t.extra->kind = kind;
  return t;
}

TweenHandle TweenService::Add(Tween tween, TweenOptions options) {
  // An object on its way out (its OnDestroy calls run) gets no tween: it
  // would outlive the object.
  if (tween.object->IsDestroyed()) return {};
  tween.target = EntryOf(*tween.object);
  ++irregular_;  // until it begins in a lane
  tween.id = nextId_++;
  tween.extra->curve = CurveLanes::Index(options.ease);
  tween.extra->ease = easing::Function(options.ease);
  tween.extra->delayLeft = options.delay;
  tween.extra->motion.time = options.time;
  tween.extra->loop = options.loop;
  tween.ignoreTimeScale = options.ignoreTimeScale;
  tween.extra->isLocal = options.isLocal;
  tween.hasUpdate = static_cast<bool>(options.onUpdate);
  tween.write = TargetOf(tween.extra->kind, tween.extra->isLocal);
  tween.extra->options = std::move(options);
  const TweenHandle handle{tween.id};
  (stepping_ ? added_ : tweens_).push_back(std::move(tween));
  return handle;
}

TweenHandle TweenService::ValueTo(GameObject& target, float from, float to, TweenOptions options) {
  Tween t = On(Kind::Value, target);
  t.extra->motion.from = glm::vec4(from, 0, 0, 0);
  t.extra->motion.to = glm::vec4(to, 0, 0, 0);
  return Add(std::move(t), std::move(options));
}

TweenHandle TweenService::AddAxes(Kind kind, GameObject& target, Axes to, TweenOptions options) {
  Tween t = On(kind, target);
  t.extra->axes = to;
  return Add(std::move(t), std::move(options));
}

TweenHandle TweenService::MoveTo(GameObject& target, Axes to, TweenOptions options) {
  return AddAxes(Kind::Move, target, to, std::move(options));
}

TweenHandle TweenService::ScaleTo(GameObject& target, Axes to, TweenOptions options) {
  return AddAxes(Kind::Scale, target, to, std::move(options));
}

TweenHandle TweenService::RotateTo(GameObject& target, Axes to, TweenOptions options) {
  return AddAxes(Kind::Rotate, target, to, std::move(options));
}

TweenHandle TweenService::ColorTo(GameObject& target, const glm::vec4& to, TweenOptions options) {
  Tween t = On(Kind::Color, target);
  for (const auto& c : target.components()) {
    if (auto* color = dynamic_cast<ColorTarget*>(c.get()); color && !c->IsDestroyed()) {
      t.extra->colorOwner = c->SelfRef();
      t.extra->color = color;
      break;
    }
  }
  if (!t.extra->color) {
    Log::Warning("Tween: " + target.name() + " has nothing with a colour to tween");
    return {};
  }
  t.extra->motion.to = to;
  return Add(std::move(t), std::move(options));
}

TweenHandle TweenService::DelayedCall(GameObject& target, float delay, std::function<void()> call,
                                      bool ignoreTimeScale) {
  TweenOptions options;
  options.time = 0.0f;
  options.delay = delay;
  options.ease = easing::EASE_TYPE::linear;
  options.ignoreTimeScale = ignoreTimeScale;
  options.onComplete = std::move(call);
  return Add(On(Kind::Call, target), std::move(options));
}

std::uint32_t TweenService::EntryOf(GameObject& object) {
  auto [it, made] = targetOf_.try_emplace(&object, kNoSlot);
  if (made) {
    if (freeTargets_.empty()) {
      it->second = static_cast<std::uint32_t>(targets_.size());
      targets_.emplace_back();
    } else {
      it->second = freeTargets_.back();
      freeTargets_.pop_back();
    }
    targets_[it->second] = TargetEntry{};
    targets_[it->second].object = &object;
  }
  ++targets_[it->second].tweens;
  return it->second;
}

void TweenService::Release(std::uint32_t entry) {
  TargetEntry& e = targets_[entry];
  if (--e.tweens > 0) return;
  if (e.alive) targetOf_.erase(e.object);
  e = TargetEntry{};
  e.alive = false;
  freeTargets_.push_back(entry);
}

int TweenService::WriteGroup(Target write) {
  switch (write) {
    case Target::LocalPosition:
      return 0;
    case Target::LocalScale:
      return 1;
    case Target::LocalEulerAngles:
      return 2;
    case Target::Position:
    case Target::EulerAngles:
    case Target::None:
      break;
  }
  return -1;
}

void TweenService::Kill(Tween& t) {
  if (t.dead) return;
  t.dead = true;
  t.plain = false;
  anyDead_ = true;
  if (!t.laneWrite) {
    --irregular_;
    return;
  }
  t.laneWrite = false;
  if (targets_[t.target].laneWriters[static_cast<std::size_t>(WriteGroup(t.write))]-- == 2) --sharedWrites_;
}

void TweenService::OnObjectDestroyed(Engine&, GameObject& object) {
  const auto it = targetOf_.find(&object);
  if (it == targetOf_.end()) return;
  TargetEntry& e = targets_[it->second];
  e.alive = false;
  e.object = nullptr;
  targetOf_.erase(it);
  anyTargetGone_ = true;
  // Objects go at the end of a frame, never while the tweens step; should one
  // go in a call from the step all the same, its tweens stop at once.
  if (stepping_) DropTweensOfGoneObjects();
}

void TweenService::DropTweensOfGoneObjects() {
  anyTargetGone_ = false;
  ForEach([this](Tween& t) {
    if (!t.dead && !targets_[t.target].alive) Kill(t);
  });
}

template <class F>
void TweenService::ForEach(F&& visit) {
  for (auto& t : tweens_) visit(t);
  for (auto& t : added_) visit(t);
}

void TweenService::Stop(TweenHandle handle) {
  ForEach([&](Tween& t) {
    if (t.id == handle.id) Kill(t);
  });
}

void TweenService::StopTweens(const GameObject& target, bool includeChildren) {
  ForEach([&](Tween& t) {
    const GameObject* o = targets_[t.target].alive ? t.object : nullptr;
    if (o == &target || (includeChildren && o && o->IsChildOf(&target))) Kill(t);
  });
}

void TweenService::StopAll() {
  ForEach([this](Tween& t) { Kill(t); });
}

bool TweenService::IsRunning(TweenHandle handle) const {
  auto live = [&](const Tween& t) { return t.id == handle.id && Lives(t); };
  return std::any_of(tweens_.begin(), tweens_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

std::size_t TweenService::CountOn(const GameObject& target) const {
  auto on = [&](const Tween& t) { return Lives(t) && t.object == &target; };
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), on) +
                                  std::count_if(added_.begin(), added_.end(), on));
}

std::size_t TweenService::RunningCount() const {
  auto live = [this](const Tween& t) { return Lives(t); };
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                  std::count_if(added_.begin(), added_.end(), live));
}

void TweenService::Begin(std::size_t index, GameObject& target) {
  Tween& t = tweens_[index];
  Motion& m = t.extra->motion;
  Transform& tr = target.transform();
  switch (t.extra->kind) {
    case Kind::Move: {
      const glm::vec3 p = t.extra->isLocal ? tr.localPosition() : tr.position();
      m.from = glm::vec4(p, 0);
      m.to = glm::vec4(WithAxes(p, t.extra->axes), 0);
      break;
    }
    case Kind::Scale: {
      const glm::vec3 s = tr.localScale();
      m.from = glm::vec4(s, 0);
      m.to = glm::vec4(WithAxes(s, t.extra->axes), 0);
      break;
    }
    case Kind::Rotate: {
      const glm::vec3 r = t.extra->isLocal ? tr.localEulerAngles() : tr.eulerAngles();
      const glm::vec3 goal = WithAxes(r, t.extra->axes);
      m.from = glm::vec4(r, 0);
      m.to = glm::vec4(easing::clerp(r.x, goal.x, 1), easing::clerp(r.y, goal.y, 1), easing::clerp(r.z, goal.z, 1), 0);
      break;
    }
    case Kind::Color:
      m.from = t.extra->color->GetColor();
      break;
    case Kind::Value:
    case Kind::Call:
      break;
  }
  if (t.write != Target::None) {
    t.lane = &lanes_.Of(t.extra->curve, t.ignoreTimeScale);
    t.slot = t.lane->Add(LaneMotion{glm::vec3(m.from), glm::vec3(m.to), m.elapsed, m.time, m.backwards},
                         static_cast<std::uint32_t>(index), &target, static_cast<std::uint8_t>(t.write));
    t.plain = !t.hasUpdate;
    if (const int group = WriteGroup(t.write); t.plain && group >= 0) {
      t.laneWrite = true;
      --irregular_;
      if (++targets_[t.target].laneWriters[static_cast<std::size_t>(group)] == 2) ++sharedWrites_;
    }
  }
}

TweenService::Motion TweenService::LoadMotion(const Tween& t) {
  if (t.slot == kNoSlot) return t.extra->motion;
  const LaneMotion lane = t.lane->Motion(t.slot);
  return Motion{glm::vec4(lane.from, 0), glm::vec4(lane.to, 0), lane.elapsed, lane.time, lane.backwards};
}

void TweenService::StoreMotion(Tween& t, const Motion& m) {
  if (t.slot == kNoSlot) {
    t.extra->motion = m;
    return;
  }
  // Only the clock and the leg change once a run has begun.
  CurveLane& lane = *t.lane;
  lane.SetElapsed(t.slot, m.elapsed);
  lane.SetBackwards(t.slot, m.backwards);
}

TweenService::Target TweenService::TargetOf(Kind kind, bool isLocal) {
  switch (kind) {
    case Kind::Move:
      return isLocal ? Target::LocalPosition : Target::Position;
    case Kind::Scale:
      return Target::LocalScale;
    case Kind::Rotate:
      return isLocal ? Target::LocalEulerAngles : Target::EulerAngles;
    case Kind::Value:
    case Kind::Color:
    case Kind::Call:
      break;
  }
  return Target::None;
}

void TweenService::Write(const Tween& t, GameObject& target, const glm::vec3& value) {
  Transform& tr = target.transform();
  switch (t.write) {
    case Target::LocalPosition:
      tr.SetLocalPosition(value);
      break;
    case Target::Position:
      tr.SetPosition(value);
      break;
    case Target::LocalScale:
      tr.SetLocalScale(value);
      break;
    case Target::LocalEulerAngles:
      tr.SetLocalEulerAngles(value);
      break;
    case Target::EulerAngles:
      tr.SetEulerAngles(value);
      break;
    case Target::None:
      break;
  }
}

void TweenService::Apply(Tween& t, const Motion& m, GameObject& target, float progress) {
  // progress is the straight time fraction; the return leg of a ping-pong
  // runs the same curve mirrored.
  const float p = m.backwards ? 1.0f - progress : progress;
  const bool exactEnd = progress >= 1.0f;
  const easing::EaseFunction ease = t.extra->ease;
  auto at = [&](float from, float to) {
    if (exactEnd) return m.backwards ? from : to;
    return ease(from, to, p);
  };
  auto vec3At = [&] { return glm::vec3(at(m.from.x, m.to.x), at(m.from.y, m.to.y), at(m.from.z, m.to.z)); };

  switch (t.extra->kind) {
    case Kind::Value: {
      const float v = at(m.from.x, m.to.x);
      if (t.hasUpdate) t.extra->options.onUpdate(v);
      return;
    }
    case Kind::Move:
    case Kind::Scale:
    case Kind::Rotate:
      Write(t, target, vec3At());
      break;
    case Kind::Color:
      if (t.extra->colorOwner.IsEmpty()) {
        Kill(t);
        return;
      }
      t.extra->color->SetColor(glm::vec4(vec3At(), at(m.from.w, m.to.w)));
      break;
    case Kind::Call:
      return;
  }
  if (t.hasUpdate) t.extra->options.onUpdate(at(0.0f, 1.0f));
}

void TweenService::StepOne(std::size_t i, GameObject& target, double scaledDt, double unscaledDt) {
  // A run the lanes stepped this frame already has its new elapsed time.
  const bool advanced = tweens_[i].slot != kNoSlot && tweens_[i].lane->Stepped(tweens_[i].slot);
  Tween& t = tweens_[i];
  double dt = t.ignoreTimeScale ? unscaledDt : scaledDt;
  if (t.extra->delayLeft > 0.0) {
    t.extra->delayLeft -= dt;
    if (t.extra->delayLeft > 0.0) return;
    dt = -t.extra->delayLeft;  // what is left of this frame after the delay
    t.extra->delayLeft = 0.0;
  }
  if (!t.extra->started) {
    t.extra->started = true;
    Begin(i, target);
    if (t.extra->options.onStart) {
      t.extra->options.onStart();
      if (tweens_[i].dead) return;
    }
  }
  Tween& run = tweens_[i];
  Motion m = LoadMotion(run);
  if (!advanced) {
    m.elapsed += dt;
    StoreMotion(run, m);
  }
  const float progress = m.time > 0.0f ? static_cast<float>(std::min(m.elapsed / m.time, 1.0)) : 1.0f;
  Apply(run, m, target, progress);
  if (progress < 1.0f || tweens_[i].dead) return;

  // The end of a run.
  Tween& done = tweens_[i];
  m.elapsed = 0.0;
  switch (done.extra->loop) {
    case LoopType::None:
      Kill(done);
      break;
    case LoopType::Loop:
      break;
    case LoopType::PingPong:
      m.backwards = !m.backwards;
      break;
  }
  StoreMotion(done, m);
  // Called last, on a copy: the call may stop this tween or make others.
  if (auto complete = done.extra->options.onComplete) complete();
}

void TweenService::AfterSequences(Engine& engine) {
  const float scaled = engine.clock().deltaTime();
  const float unscaled = engine.clock().unscaledDeltaTime();
  // The objects destroyed since the last step take their tweens with them;
  // after this every tween's object lives until the step is over.
  if (anyTargetGone_) DropTweensOfGoneObjects();
  RemoveDead();  // the lanes hold living tweens only
  // First the arithmetic of every begun move, scale and turn, a loop per
  // curve; it touches nothing but the lanes, so callbacks below see the
  // objects exactly as if each tween had been stepped in its turn.
  const bool anyFinished = lanes_.Step(scaled, unscaled);
  if (LaneByLane(anyFinished)) {
    WriteLaneByLane();
    lanes_.ForgetStep();
    return;
  }
  stepping_ = true;
  // Callbacks may stop tweens (marked dead) or make new ones (added_), never
  // move tweens_ or a lane, so the list, index i and every slot stay valid
  // across them. A tween begun in this loop joined its lane after the lanes
  // stepped, at its own index, which the loop has passed: every plain tween
  // it meets has a result from this frame.
  Tween* const all = tweens_.data();
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = all[i];
    GameObject* const target = t.object;
    if (t.plain) {
      const LaneResult& step = t.lane->Result(t.slot);
      if (!step.finished && target->activeInHierarchy()) {
        if (t.write == Target::LocalPosition)  // most tweens: straight in, no switch
          target->transform().SetLocalPosition(glm::vec3(step.x, step.y, step.z));
        else
          Write(t, *target, glm::vec3(step.x, step.y, step.z));
        continue;
      }
    }
    if (t.dead) continue;
    if (!target->activeInHierarchy()) {
      // A tween on an inactive object holds.
      if (t.slot != kNoSlot && t.lane->Stepped(t.slot)) t.lane->Unstep(t.slot);
      continue;
    }
    StepOne(i, *target, scaled, unscaled);
  }
  stepping_ = false;
  lanes_.ForgetStep();

  RemoveDead();
  for (auto& t : added_) {
    if (t.dead)
      Release(t.target);
    else
      tweens_.push_back(std::move(t));
  }
  added_.clear();
}

void TweenService::WriteLaneByLane() {
  lanes_.ForEachLane([](CurveLane& lane) {
    // Plain pointers: the writes to the objects cannot move them.
    GameObject* const* const objects = lane.Objects();
    const std::uint8_t* const tags = lane.Tags();
    const LaneResult* const results = lane.Results();
    const auto n = static_cast<std::uint32_t>(lane.size());
    for (std::uint32_t k = 0; k < n; ++k) {
      GameObject& object = *objects[k];
      if (!object.activeInHierarchy()) {
        lane.Unstep(k);  // a tween on an inactive object holds
        continue;
      }
      const LaneResult& step = results[k];
      Transform& tr = object.transform();
      const auto write = static_cast<Target>(tags[k]);
      if (write == Target::LocalPosition)  // most tweens: straight in, no switch
        tr.SetLocalPosition(glm::vec3(step.x, step.y, step.z));
      else if (write == Target::LocalScale)
        tr.SetLocalScale(glm::vec3(step.x, step.y, step.z));
      else
        tr.SetLocalEulerAngles(glm::vec3(step.x, step.y, step.z));  // the only other lane-written value
    }
  });
}

void TweenService::RemoveDead() {
  if (!anyDead_) return;
  anyDead_ = false;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = tweens_[i];
    if (!t.dead || t.slot == kNoSlot) continue;
    const std::uint32_t moved = t.lane->Remove(t.slot);
    if (moved != i) tweens_[moved].slot = t.slot;
    t.slot = kNoSlot;
  }
  // Keep the order of the living; a begun one tells its lane where it went.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].dead) {
      Release(tweens_[i].target);
      continue;
    }
    if (kept != i) {
      tweens_[kept] = std::move(tweens_[i]);
      if (tweens_[kept].slot != kNoSlot)
        tweens_[kept].lane->SetOwner(tweens_[kept].slot, static_cast<std::uint32_t>(kept));
    }
    ++kept;
  }
  tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
}

}  // namespace eng::tween
