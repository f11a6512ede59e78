/*
 * Tests when the engine calls into components and which objects survive a change. Recorder
 * components append each call to a shared list, and the tests step the engine by hand and compare
 * that list with the exact order expected. Awake and OnEnable arrive inside the call that adds or
 * activates an object, Start waits for a frame, and destruction waits for a frame's end. Scene
 * loads, by contrast, take effect before LoadScene returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records every engine call it receives, with its name.
struct Recorder : eng::Component {
  // The list is held by reference and is still written to during teardown, so it has to outlive
  // the component. The order defaults to 0, the same as an ordinary component in these tests.
  explicit Recorder(std::vector<std::string>& log, std::string id, int order = 0)
      : log_(log), id_(std::move(id)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  void Awake() override { log_.push_back(id_ + ".Awake"); }
  void OnEnable() override { log_.push_back(id_ + ".OnEnable"); }
  void Start() override { log_.push_back(id_ + ".Start"); }
  void FixedUpdate() override { log_.push_back(id_ + ".FixedUpdate"); }
  void Update() override {
    log_.push_back(id_ + ".Update");
    // Runs after the Update line is written, so whatever the hook causes appears behind it in the
    // list.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { log_.push_back(id_ + ".LateUpdate"); }
  void OnDisable() override { log_.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { log_.push_back(id_ + ".OnDestroy"); }
  std::function<void()> onUpdate;
  std::vector<std::string>& log_;
  std::string id_;
  int order_;
};

// A 1/60 s frame is shorter than the 0.02 s physics step, so some frames hold a physics call and
// others none. Dropping those lines keeps the expected lists independent of where the steps fall.
// It works on its own copy, so the caller's list stays whole.
std::vector<std::string> WithoutPhysics(std::vector<std::string> calls) {
  calls.erase(std::remove_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.find("FixedUpdate") != std::string::npos; }),
              calls.end());
  return calls;
}

class EngineTest : public ::testing::Test {
 protected:
  std::vector<std::string> calls;  // outlives the engine, whose teardown still reports
  eng::Engine engine{7};
};

TEST_F(EngineTest, CallOrderOverAComponentsLife) {
  // The object is active, so AddComponent itself delivers Awake and OnEnable; no frame has run yet
  // when the list is checked.
  auto& obj = engine.CreateObject("hand");
  obj.AddComponent<Recorder>(calls, "a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  calls.clear();

  engine.Step(0.02f);  // exactly one physics step
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}))
      << "a component gets no physics call before it has started";
  calls.clear();
  engine.Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  calls.clear();

  engine.Destroy(&obj);
  EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
  // The object is already queued for destruction when this frame begins, so the frame brings no
  // Update or LateUpdate, only the two closing calls.
  engine.Step(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"})) << "and a going object runs no more";
}

// The touch component is added second but has order -100, so it comes before order 0. Each phase
// finishes for both components before the next begins: both Starts, then both Updates, then both
// LateUpdates.
TEST_F(EngineTest, ExecutionOrderDecidesWhoReadsFirst) {
  engine.CreateObject("late").AddComponent<Recorder>(calls, "game", 0);
  engine.CreateObject("input").AddComponent<Recorder>(calls, "touch", -100);
  calls.clear();
  engine.Step(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"touch.Start", "game.Start", "touch.Update", "game.Update",
                                             "touch.LateUpdate", "game.LateUpdate"}));
}

TEST_F(EngineTest, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdateNextFrame) {
  auto& spawner = engine.CreateObject("spawner").AddComponent<Recorder>(calls, "spawner");
  // This first frame gets the spawner's own Start out of the way, so it does not show up in the
  // lists below.
  engine.Step(kFrame);
  spawner.onUpdate = [&] {
    // Adding to an active object wakes the child at once, in the middle of the spawner's Update.
    // The child takes no further part in this frame, not even LateUpdate, because it has not
    // started.
    spawner.gameObject().AddComponent<Recorder>(calls, "child");
    spawner.onUpdate = nullptr;
  };
  calls.clear();
  engine.Step(kFrame);
  EXPECT_EQ(WithoutPhysics(calls), (std::vector<std::string>{"spawner.Update", "child.Awake", "child.OnEnable", "spawner.LateUpdate"}));
  calls.clear();
  engine.Step(kFrame);
  EXPECT_EQ(WithoutPhysics(calls), (std::vector<std::string>{"child.Start", "spawner.Update", "child.Update", "spawner.LateUpdate",
                                             "child.LateUpdate"}));
}

TEST_F(EngineTest, DeactivatingAParentDisablesEverythingBelowIt) {
  auto& root = engine.CreateObject("root");
  auto& child = engine.CreateObject("child", &root);
  child.AddComponent<Recorder>(calls, "c");
  // Lets the component start first; the lists after this then hold only what the activation
  // changes cause.
  engine.Step(kFrame);
  calls.clear();

  root.SetActive(false);
  // Switching off the parent leaves the child's own flag as it was. That flag is why the child
  // comes back by itself when the parent is switched on again.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  engine.Step(kFrame);
  EXPECT_EQ(calls.size(), 1u) << "no calls while inactive";
  root.SetActive(true);
  EXPECT_EQ(calls.back(), "c.OnEnable");
}

// Adding a component under an inactive parent makes no call at all. Awake is put off until the
// first activation and then comes directly before OnEnable, without a frame in between.
TEST_F(EngineTest, ObjectsAddedUnderAnInactiveParentAwakeOnFirstActivation) {
  auto& root = engine.CreateObject("root");
  root.SetActive(false);
  engine.CreateObject("child", &root).AddComponent<Recorder>(calls, "c");
  EXPECT_TRUE(calls.empty());
  root.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(EngineTest, WeakHandlesEmptyOnceTheTargetIsDestroyed) {
  auto& obj = engine.CreateObject("pen");
  auto& rec = obj.AddComponent<Recorder>(calls, "p");
  // Weak handles do not keep their target alive. They still resolve after Destroy, which only
  // queues the object, and turn empty once the frame that removes it has ended.
  eng::Ref<eng::GameObject> objRef = obj.SelfRef();
  eng::Ref<Recorder> compRef = rec.SelfRef<Recorder>();
  engine.Destroy(&obj);
  EXPECT_TRUE(objRef) << "still there until the end of the frame";
  engine.Step(kFrame);
  EXPECT_FALSE(objRef);
  EXPECT_EQ(compRef.Get(), nullptr);
  EXPECT_EQ(engine.Find("pen"), nullptr);
}

TEST_F(EngineTest, DestroyingAComponentKeepsItsObject) {
  auto& obj = engine.CreateObject("o");
  auto& rec = obj.AddComponent<Recorder>(calls, "r");
  auto ref = rec.SelfRef<Recorder>();
  // Given a component, Destroy removes just that component at the end of the frame; the object
  // stays findable under its name.
  engine.Destroy(&rec);
  engine.Step(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(obj.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(engine.Find("o"), &obj);
}

TEST_F(EngineTest, ConstructionBatchDefersAwakeUntilTheWholeTreeExists) {
  // The finder is added before the object it looks for exists. An Awake delivered inside
  // AddComponent would log "missing"; "found" shows that Instantiate holds Awake back until the
  // template function has built the whole tree.
  engine.resources().RegisterTemplate("Tmpl_Pair", [&](eng::GameObject& root) {
    struct Finder : eng::Component {
      explicit Finder(std::vector<std::string>& l) : log(l) {}
      void Awake() override { log.push_back(gameObject().Find("late") ? "found" : "missing"); }
      std::vector<std::string>& log;
    };
    root.AddComponent<Finder>(calls);
    engine.CreateObject("late", &root);
  });
  eng::GameObject* made = engine.Instantiate("Tmpl_Pair");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"found"}));
  // An unknown template name is not fatal: the caller gets null and the log gets a warning, so
  // results of Instantiate need a null check.
  EXPECT_EQ(engine.Instantiate("NoSuchTemplate"), nullptr);
  EXPECT_TRUE(eng::Log::Contains("resource not found: NoSuchTemplate", eng::LogLevel::Warning));
}

TEST_F(EngineTest, LoadingASceneReplacesItsObjectsButKeepsSurvivors) {
  engine.resources().RegisterScene("Scene_A", [&] { engine.CreateObject("a-thing"); });
  engine.resources().RegisterScene("Scene_B", [&] { engine.CreateObject("b-thing"); });
  ASSERT_TRUE(engine.LoadScene("Scene_A"));
  auto& keeper = engine.CreateObject("keeper");
  // The keeper is made while Scene_A is active, so this call is what carries it over the load of
  // Scene_B.
  engine.DontDestroyOnLoad(&keeper);
  ASSERT_TRUE(engine.LoadScene("Scene_B"));
  EXPECT_EQ(engine.Find("a-thing"), nullptr);
  EXPECT_NE(engine.Find("b-thing"), nullptr);
  EXPECT_EQ(engine.Find("keeper"), &keeper);
  EXPECT_EQ(engine.activeScene().name(), "Scene_B");
  // A failed load returns false and leaves the current scene active, as the next check shows.
  EXPECT_FALSE(engine.LoadScene("Scene_Missing"));
  EXPECT_EQ(engine.activeScene().name(), "Scene_B");
}

// The inner load starts while the outer one is still under way. The outer call still returns true,
// yet the scene left standing is the inner one, and the object whose Awake asked for it is gone.
TEST_F(EngineTest, ASceneThatLoadsTheNextFromItsAwakeIsReplacedSafely) {
  struct Boot : eng::Component {
    void Awake() override { engine().LoadScene("Scene_Next"); }
  };
  engine.resources().RegisterScene("Scene_Boot_Test", [&] { engine.CreateObject("boot").AddComponent<Boot>(); });
  engine.resources().RegisterScene("Scene_Next", [&] { engine.CreateObject("next"); });
  ASSERT_TRUE(engine.LoadScene("Scene_Boot_Test"));
  EXPECT_EQ(engine.activeScene().name(), "Scene_Next");
  EXPECT_EQ(engine.Find("boot"), nullptr);
  EXPECT_NE(engine.Find("next"), nullptr);
}

TEST_F(EngineTest, FindByNameAndByComponentTypeSeeOnlyActiveObjects) {
  auto& a = engine.CreateObject("target");
  a.AddComponent<Recorder>(calls, "a");
  a.SetActive(false);
  EXPECT_EQ(engine.Find("target"), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
  // Passing true includes inactive objects; the default leaves them out, as Find by name does.
  EXPECT_NE(engine.FindObjectOfType<Recorder>(true), nullptr);
  a.SetActive(true);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), a.GetComponent<Recorder>());
}

TEST_F(EngineTest, TagsAndLayers) {
  auto& o = engine.CreateObject("pen");
  EXPECT_EQ(o.tag(), "Untagged");
  o.SetTag("Respawn");
  o.SetLayer(5);
  EXPECT_TRUE(o.CompareTag("Respawn"));
  EXPECT_EQ(o.layer(), 5);
}

}  // namespace
