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
  t.kind = kind;
  t.target = target.SelfRef();
  t.object = &target;
  t.extra = std::make_unique<Extra>();
  return t;
}

TweenHandle TweenService::Add(Tween tween, TweenOptions options) {
  tween.id = nextId_++;
  tween.ease = easing::Function(options.ease);
  tween.delayLeft = options.delay;
  tween.time = options.time;
  tween.loop = options.loop;
  tween.ignoreTimeScale = options.ignoreTimeScale;
  tween.isLocal = options.isLocal;
  tween.hasUpdate = static_cast<bool>(options.onUpdate);
  tween.extra->options = std::move(options);
  const TweenHandle handle{tween.id};
  (stepping_ ? added_ : tweens_).push_back(std::move(tween));
  return handle;
}

TweenHandle TweenService::ValueTo(GameObject& target, float from, float to, TweenOptions options) {
  Tween t = On(Kind::Value, target);
  t.from = glm::vec4(from, 0, 0, 0);
  t.to = glm::vec4(to, 0, 0, 0);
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
  t.to = to;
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

template <class F>
void TweenService::ForEach(F&& visit) {
  for (auto& t : tweens_) visit(t);
  for (auto& t : added_) visit(t);
}

void TweenService::Stop(TweenHandle handle) {
  ForEach([&](Tween& t) {
    if (t.id == handle.id) t.dead = true;
  });
}

void TweenService::StopTweens(const GameObject& target, bool includeChildren) {
  ForEach([&](Tween& t) {
    const GameObject* o = t.target.IsEmpty() ? nullptr : t.object;
    if (o == &target || (includeChildren && o && o->IsChildOf(&target))) t.dead = true;
  });
}

void TweenService::StopAll() {
  ForEach([](Tween& t) { t.dead = true; });
}

bool TweenService::IsRunning(TweenHandle handle) const {
  auto live = [&](const Tween& t) { return t.id == handle.id && !t.dead && !t.target.IsEmpty(); };
  return std::any_of(tweens_.begin(), tweens_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

std::size_t TweenService::CountOn(const GameObject& target) const {
  auto on = [&](const Tween& t) { return !t.dead && t.object == &target && !t.target.IsEmpty(); };
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), on) +
                                  std::count_if(added_.begin(), added_.end(), on));
}

std::size_t TweenService::RunningCount() const {
  auto live = [](const Tween& t) { return !t.dead && !t.target.IsEmpty(); };
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                  std::count_if(added_.begin(), added_.end(), live));
}

void TweenService::Begin(Tween& t, GameObject& target) {
  Transform& tr = target.transform();
  switch (t.kind) {
    case Kind::Move: {
      const glm::vec3 p = t.isLocal ? tr.localPosition() : tr.position();
      t.from = glm::vec4(p, 0);
      t.to = glm::vec4(WithAxes(p, t.extra->axes), 0);
      break;
    }
    case Kind::Scale: {
      const glm::vec3 s = tr.localScale();
      t.from = glm::vec4(s, 0);
      t.to = glm::vec4(WithAxes(s, t.extra->axes), 0);
      break;
    }
    case Kind::Rotate: {
      const glm::vec3 r = t.isLocal ? tr.localEulerAngles() : tr.eulerAngles();
      const glm::vec3 goal = WithAxes(r, t.extra->axes);
      t.from = glm::vec4(r, 0);
      t.to = glm::vec4(easing::clerp(r.x, goal.x, 1), easing::clerp(r.y, goal.y, 1), easing::clerp(r.z, goal.z, 1), 0);
      break;
    }
    case Kind::Color:
      t.from = t.extra->color->GetColor();
      break;
    case Kind::Value:
    case Kind::Call:
      break;
  }
}

void TweenService::Apply(Tween& t, GameObject& target, float progress) {
  // progress is the straight time fraction; the return leg of a ping-pong
  // runs the same curve mirrored.
  const float p = t.backwards ? 1.0f - progress : progress;
  const bool exactEnd = progress >= 1.0f;
  auto at = [&](float from, float to) {
    if (exactEnd) return t.backwards ? from : to;
    return t.ease(from, to, p);
  };
  auto vec3At = [&] { return glm::vec3(at(t.from.x, t.to.x), at(t.from.y, t.to.y), at(t.from.z, t.to.z)); };

  Transform& tr = target.transform();
  switch (t.kind) {
    case Kind::Value: {
      const float v = at(t.from.x, t.to.x);
      if (t.hasUpdate) t.extra->options.onUpdate(v);
      return;
    }
    case Kind::Move:
      if (t.isLocal)
        tr.SetLocalPosition(vec3At());
      else
        tr.SetPosition(vec3At());
      break;
    case Kind::Scale:
      tr.SetLocalScale(vec3At());
      break;
    case Kind::Rotate:
      if (t.isLocal)
        tr.SetLocalEulerAngles(vec3At());
      else
        tr.SetEulerAngles(vec3At());
      break;
    case Kind::Color:
      if (t.extra->colorOwner.IsEmpty()) {
        t.dead = true;
        return;
      }
      t.extra->color->SetColor(glm::vec4(vec3At(), at(t.from.w, t.to.w)));
      break;
    case Kind::Call:
      return;
  }
  if (t.hasUpdate) t.extra->options.onUpdate(at(0.0f, 1.0f));
}

void TweenService::AfterSequences(Engine& engine) {
  const float scaled = engine.clock().deltaTime();
  const float unscaled = engine.clock().unscaledDeltaTime();
  stepping_ = true;
  // Callbacks may stop tweens (marked dead) or make new ones (added_), never
  // move tweens_, so index i stays valid across them.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].dead) continue;
    // Whether the object lives is a plain read of its count; no lock per tween.
    if (tweens_[i].target.IsEmpty()) {
      tweens_[i].dead = true;
      continue;
    }
    GameObject* target = tweens_[i].object;
    if (!target->activeInHierarchy()) continue;
    Tween& t = tweens_[i];
    double dt = t.ignoreTimeScale ? unscaled : scaled;
    if (t.delayLeft > 0.0) {
      t.delayLeft -= dt;
      if (t.delayLeft > 0.0) continue;
      dt = -t.delayLeft;  // what is left of this frame after the delay
      t.delayLeft = 0.0;
    }
    if (!t.started) {
      t.started = true;
      Begin(t, *target);
      if (t.extra->options.onStart) {
        t.extra->options.onStart();
        if (tweens_[i].dead) continue;
      }
    }
    Tween& run = tweens_[i];
    run.elapsed += dt;
    const float progress = run.time > 0.0f ? static_cast<float>(std::min(run.elapsed / run.time, 1.0)) : 1.0f;
    Apply(run, *target, progress);
    if (progress < 1.0f || tweens_[i].dead) continue;

    // The end of a run.
    Tween& done = tweens_[i];
    done.elapsed = 0.0;
    switch (done.loop) {
      case LoopType::None:
        done.dead = true;
        break;
      case LoopType::Loop:
        break;
      case LoopType::PingPong:
        done.backwards = !done.backwards;
        break;
    }
    // Called last, on a copy: the call may stop this tween or make others.
    if (auto complete = done.extra->options.onComplete) complete();
  }
  stepping_ = false;

  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }), tweens_.end());
  for (auto& t : added_)
    if (!t.dead) tweens_.push_back(std::move(t));
  added_.clear();
}

}  // namespace eng::tween
