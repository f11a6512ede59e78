// Finds by type and by tag come from the engine's index instead of a walk of
// the scene; they must answer exactly as the walk did (first in scene order,
// active and enabled unless asked otherwise) while objects are created,
// reparented, deactivated and destroyed in any order. Starts run in execution
// order without a sort each frame, and components of inactive objects do not
// wait in that list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Finder {
  virtual ~Finder() = default;
};
struct Base : eng::Component {};
struct Marker : Base, Finder {
  explicit Marker(int id = 0) : id(id) {}
  int id;
};
struct Other : eng::Component {};

// The scene walk the engine used to do, as the reference answer.
template <class T>
T* WalkFind(eng::Engine& e, bool includeInactive) {
  T* found = nullptr;
  e.ForEachObject([&](eng::GameObject& o) {
    if (found || (!includeInactive && !o.activeInHierarchy()) || o.IsDestroyQueued()) return;
    for (const auto& c : o.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyQueued() && (includeInactive || c->enabled())) {
        found = t;
        return;
      }
  });
  return found;
}
template <class T>
std::vector<T*> WalkFindAll(eng::Engine& e, bool includeInactive) {
  std::vector<T*> out;
  e.ForEachObject([&](eng::GameObject& o) {
    if ((!includeInactive && !o.activeInHierarchy()) || o.IsDestroyQueued()) return;
    for (const auto& c : o.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyQueued()) out.push_back(t);
  });
  return out;
}

TEST(ObjectIndexTest, FindsAgreeWithAWalkOfTheSceneThroughRandomChanges) {
  eng::Engine engine(3);
  eng::Random random(11);
  std::vector<eng::Ref<eng::GameObject>> objects;
  auto pick = [&]() -> eng::GameObject* {
    if (objects.empty()) return nullptr;
    return objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))].Get();
  };
  // Asked once before anything exists, once the scene is full: both fillings.
  EXPECT_EQ(engine.FindObjectOfType<Marker>(), nullptr);
  for (int step = 0; step < 1600; ++step) {
    const int what = random.Range(0, 10);
    eng::GameObject* o = pick();
    if (what <= 2 || !o) {
      auto& made = engine.CreateObject("o" + std::to_string(step), random.Value() < 0.7f ? o : nullptr);
      if (random.Value() < 0.6f) made.AddComponent<Marker>(step);
      if (random.Value() < 0.3f) made.AddComponent<Other>();
      if (random.Value() < 0.2f) made.SetTag(random.Value() < 0.5f ? "MainCamera" : "Pen");
      objects.push_back(made.SelfRef());
    } else if (what == 3) {
      o->SetActive(!o->activeSelf());
    } else if (what == 4) {
      if (auto* m = o->GetComponent<Marker>()) m->SetEnabled(!m->enabled());
    } else if (what == 5) {
      o->SetParent(random.Value() < 0.3f ? nullptr : pick());
    } else if (what == 6) {
      o->SetSiblingIndex(random.Range(0, 5));
    } else if (what == 7) {
      engine.Destroy(o);
    } else if (what == 8) {
      if (auto* m = o->GetComponent<Marker>()) engine.Destroy(m);
    } else {
      o->SetTag(o->CompareTag("Pen") ? "Untagged" : "Pen");
    }
    if (step == 800) {
      EXPECT_EQ(engine.FindObjectOfType<Finder>(), WalkFind<Finder>(engine, false));
    }
    if (step % 7 == 0) engine.Step(kFrame);  // destruction happens at the end of the frame
    ASSERT_EQ(engine.FindObjectOfType<Marker>(), WalkFind<Marker>(engine, false)) << "step " << step;
    ASSERT_EQ(engine.FindObjectOfType<Marker>(true), WalkFind<Marker>(engine, true)) << "step " << step;
    ASSERT_EQ(engine.FindObjectOfType<Base>(), WalkFind<Base>(engine, false)) << "step " << step;
    ASSERT_EQ(engine.FindObjectsOfType<Marker>(), WalkFindAll<Marker>(engine, false)) << "step " << step;
    ASSERT_EQ(engine.FindObjectsOfType<Other>(true), WalkFindAll<Other>(engine, true)) << "step " << step;
    if (step >= 800) {
      ASSERT_EQ(engine.FindObjectOfType<Finder>(), WalkFind<Finder>(engine, false)) << "step " << step;
    }

    std::vector<eng::GameObject*> pens;
    engine.ForEachObject([&](eng::GameObject& g) {
      if (g.CompareTag("Pen") && !g.IsDestroyQueued()) pens.push_back(&g);
    });
    ASSERT_EQ(engine.FindGameObjectsWithTag("Pen"), pens) << "step " << step;
  }
}

TEST(ObjectIndexTest, TheMainCameraIsTheFirstEnabledOneTaggedSoInAnActiveObject) {
  eng::Engine engine(1);
  EXPECT_EQ(eng::Camera::main(), nullptr);
  auto& ui = engine.CreateObject("UI");
  auto& first = engine.CreateObject("First", &ui);
  auto& firstCam = first.AddComponent<eng::Camera>();
  auto& second = engine.CreateObject("Second");
  auto& secondCam = second.AddComponent<eng::Camera>();
  EXPECT_EQ(eng::Camera::main(), nullptr) << "no camera is tagged yet";
  second.SetTag("MainCamera");
  first.SetTag("MainCamera");
  EXPECT_EQ(eng::Camera::main(), &firstCam) << "first in the scene, though tagged later";
  firstCam.SetEnabled(false);
  EXPECT_EQ(eng::Camera::main(), &secondCam);
  firstCam.SetEnabled(true);
  ui.SetActive(false);
  EXPECT_EQ(eng::Camera::main(), &secondCam);
  ui.SetActive(true);
  first.SetTag("Untagged");
  EXPECT_EQ(eng::Camera::main(), &secondCam);
  engine.Destroy(&second);
  engine.Step(kFrame);
  EXPECT_EQ(eng::Camera::main(), nullptr);
}

// Notes its Start in a shared list.
struct Starter : eng::Component {
  Starter(std::vector<std::string>& log, std::string id, int order) : log(log), id(std::move(id)), order(order) {}
  int ExecutionOrder() const override { return order; }
  void Start() override {
    log.push_back(id);
    if (onStart) onStart();
  }
  std::vector<std::string>& log;
  std::string id;
  int order;
  std::function<void()> onStart;
};

TEST(ObjectIndexTest, StartsRunInExecutionOrderThenInTheOrderAdded) {
  std::vector<std::string> log;
  eng::Engine engine(1);
  auto& hidden = engine.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Starter>(log, "hidden", -5);
  auto& o = engine.CreateObject("o");
  o.AddComponent<Starter>(log, "late", 10);
  auto& maker = o.AddComponent<Starter>(log, "maker", 0);
  o.AddComponent<Starter>(log, "early", -1);
  o.AddComponent<Starter>(log, "maker-twin", 0);
  maker.onStart = [&] {
    // Made during the pass: starts in it, after the list it began with.
    o.AddComponent<Starter>(log, "made-early", -100);
    // Woken during the pass, but it sorts before the place reached: its turn
    // is the next pass.
    hidden.SetActive(true);
  };
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "maker", "maker-twin", "late", "made-early"}));
  log.clear();
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
}

TEST(ObjectIndexTest, AComponentWokenAheadOfThePassStartsInIt) {
  std::vector<std::string> log;
  eng::Engine engine(1);
  auto& hidden = engine.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Starter>(log, "hidden", 5);
  auto& o = engine.CreateObject("o");
  o.AddComponent<Starter>(log, "waker", 0).onStart = [&] { hidden.SetActive(true); };
  o.AddComponent<Starter>(log, "after", 9);
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"waker", "hidden", "after"}));
}

TEST(ObjectIndexTest, ComponentsOfInactiveObjectsStartOnlyOnceActiveAndOnce) {
  std::vector<std::string> log;
  eng::Engine engine(1);
  auto& o = engine.CreateObject("o");
  auto& s = o.AddComponent<Starter>(log, "s", 0);
  o.SetActive(false);
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  s.SetEnabled(false);
  engine.Step(kFrame);
  EXPECT_TRUE(log.empty()) << "a disabled component does not start";
  s.SetEnabled(true);
  engine.Step(kFrame);
  o.SetActive(false);
  o.SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"s"}));
  // Destroyed while waiting on an inactive object: never starts, and its
  // place in the list goes with it.
  auto& gone = engine.CreateObject("gone");
  gone.AddComponent<Starter>(log, "gone", 0);
  gone.SetActive(false);
  gone.SetActive(true);
  gone.SetActive(false);
  engine.Destroy(&gone);
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"s"}));
}

}  // namespace
