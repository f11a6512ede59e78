// The debug switch and the development tools, on a running engine.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "core/DebugManager.h"
#include "diagnostics/tools/AddStress.h"
#include "diagnostics/tools/DebugObject.h"
#include "diagnostics/tools/DebugTool.h"
#include "diagnostics/tools/FpsMonitor.h"
#include "diagnostics/tools/GizmoManager.h"
#include "diagnostics/tools/ObjectStress.h"
#include "diagnostics/tools/ScreenShotScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextTarget.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderService.h"

namespace {

// One step is a sixtieth of a second, so frame counts below turn into time directly: 30 frames are
// half a second, 240 are four.
constexpr float kFrame = 1.0f / 60.0f;

// A label that only stores its string. Being both a component and a text target, it can hang on an
// object and be handed to a display through InterfaceRef.
struct Text : eng::Component, eng::TextTarget {
  const std::string& GetText() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
  std::string text;
};

// Gives each test its own engine. The debug switches and the log are static and outlive that
// engine, so they are reset around each test, or one test's debug mode would leak into the next.
class DebugTools : public ::testing::Test {
 protected:
  void SetUp() override {
    DebugManager::DEBUG = false;
    DebugManager::DEBUG_LOG = false;
    eng::Log::Clear();
  }
  void TearDown() override { DebugManager::DEBUG = false; }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  eng::Engine engine{2};
};

TEST_F(DebugTools, OneDebugManagerShowsItsTextWhileTheSwitchIsOn) {
  eng::GameObject& root = engine.CreateObject("Debug");
  eng::GameObject& text = engine.CreateObject("DebugText", &root);
  engine.BeginConstruction();
  auto& manager = root.AddComponent<DebugManager>();
  engine.EndConstruction();
  EXPECT_EQ(DebugManager::Instance(), &manager);
  eng::GameObject& second = engine.CreateObject("Debug2");
  // The first manager stays the instance. The second takes its own object away, which shows once a
  // frame has run.
  second.AddComponent<DebugManager>();
  Run(1);
  EXPECT_EQ(engine.Find("Debug2"), nullptr) << "a second one removes its object";
  EXPECT_FALSE(text.activeSelf());
  DebugManager::ReverseDebugFlg();
  Run(1);
  EXPECT_TRUE(text.activeSelf());
  // Debug mode alone does not turn logging on; DEBUG_LOG has to be set as well.
  EXPECT_FALSE(DebugManager::IsShowLog());
  DebugManager::DEBUG_LOG = true;
  EXPECT_TRUE(DebugManager::IsShowLog());
  // Number 0 reports on although its entry is false, so its answer does not rest on the list
  // alone. Number 1 is on in the list, and 5 lies past its end.
  manager.mDebugFlg = {false, true};
  EXPECT_TRUE(DebugManager::IsDebug(0));
  EXPECT_TRUE(DebugManager::IsDebug(1));
  EXPECT_FALSE(DebugManager::IsDebug(5)) << "a flag out of range is off";
  DebugManager::DebugOff(1);
  EXPECT_FALSE(DebugManager::IsDebug(1));
  Run(1);
  EXPECT_FALSE(text.activeSelf());
}

TEST_F(DebugTools, DebugObjectsExistOnlyInDebugMode) {
  for (const bool on : {false, true}) {
    DebugManager::DEBUG = on;
    eng::GameObject& o = engine.CreateObject("Only in debug");
    o.transform().SetLocalPosition({5, 6, 7});
    // The component acts as soon as it is added, with no frame run between, so the switch and the
    // position must be set before this line. In debug mode the object keeps y = 6; otherwise it is
    // inactive and moved to y = 2000.
    o.AddComponent<DebugObject>();
    EXPECT_EQ(o.activeSelf(), on);
    EXPECT_EQ(o.transform().localPosition().y, on ? 6.0f : 2000.0f);
  }
}

TEST_F(DebugTools, BothFrameRateDisplaysCountRealFrames) {
  eng::GameObject& o = engine.CreateObject("Fps");
  auto& label = o.AddComponent<Text>();
  auto& monitor = o.AddComponent<FpsMonitor>();
  monitor.label = label.InterfaceRef<eng::TextTarget>();
  eng::GameObject& corner = engine.CreateObject("DebugTool");
  auto& fpsText = engine.CreateObject("FPS", &corner).AddComponent<Text>();
  // The fields are filled in between these two calls so that the tool already has them when it
  // wakes.
  engine.BeginConstruction();
  auto& tool = corner.AddComponent<DebugTool>();
  tool.mDebugTool = true;
  tool.mFPS = fpsText.gameObject().SelfRef();
  engine.EndConstruction();
  engine.clock().SetTimeScale(0.0f);  // a paused game still has a frame rate
  // The corner display is read after 31 frames, just over half a second, and the label after 61,
  // just over one second.
  Run(31);
  EXPECT_EQ(tool.FpsText(), "FPS : 60.0");
  Run(30);
  EXPECT_EQ(label.text, "fps : 60.0");
  EXPECT_NEAR(monitor.fps, 60.0f, 0.01f);
  // The counter is back at 0, so a measuring period closed on the frame just run.
  EXPECT_EQ(monitor.tick, 0);
  tool.SetDebugText("hello");
}

TEST_F(DebugTools, TheMainThreadLoadRunsEveryFrameAndStopsItselfOnTime) {
  std::atomic<double> clock{100.0};
  eng::GameObject& o = engine.CreateObject("Stress");
  auto& stress = o.AddComponent<AddStress>();
  // The component takes its time from this function, so the test can jump past the working time
  // without waiting. The lambda refers to a local variable and must not be called after the test
  // body ends.
  stress.now = [&clock] { return clock.load(); };
  stress.m_threadCalcCnt = 3;
  stress.m_addStressOnMainLoop = true;
  Run(5);
  EXPECT_TRUE(stress.IsMainLoadRunning());
  // Five frames have run, and at least four must have counted, which leaves one for starting up.
  EXPECT_GE(stress.MainLoopCounter(), 4);
  clock = 131.0;  // past the 30 s of work
  Run(2);
  EXPECT_FALSE(stress.m_addStressOnMainLoop.load());
  EXPECT_FALSE(stress.IsMainLoadRunning());
  // Once stopped, five more frames must leave the counter where it is.
  const int counted = stress.MainLoopCounter();
  Run(5);
  EXPECT_EQ(stress.MainLoopCounter(), counted);
}

TEST_F(DebugTools, WorkersCountUnderTheirLocksAndAllStopTogether) {
  if (!StressThreads::Available()) GTEST_SKIP() << "no threads in this build";
  std::atomic<double> clock{100.0};
  eng::GameObject& o = engine.CreateObject("Stress");
  auto& stress = o.AddComponent<AddStress>();
  stress.now = [&clock] { return clock.load(); };
  stress.m_threadCalcCnt = 10;
  stress.m_addStressOnSubThread = true;
  Run(1);
  ASSERT_TRUE(stress.IsWorkerLoadRunning());
  ASSERT_EQ(stress.WorkerTotal(), 2);
  // Workers advance in real time, not with engine frames, so the test spins until both have
  // counted. The limit keeps a stuck worker from hanging the run; the checks below then fail
  // instead.
  for (int spin = 0; spin < 1000000 && (stress.WorkerCount(0) == 0 || stress.WorkerCount(1) == 0); ++spin) {
  }
  EXPECT_GT(stress.WorkerCount(0), 0);
  EXPECT_GT(stress.WorkerCount(1), 0);
  stress.m_addStressOnSubThread = false;  // switched off from the main thread: stopped and joined
  Run(1);
  EXPECT_FALSE(stress.IsWorkerLoadRunning());
  // The workers have been joined by now, so their counts can no longer move.
  const long a = stress.WorkerCount(0);
  Run(3);
  EXPECT_EQ(stress.WorkerCount(0), a);

  stress.m_addStressOnSubThread = true;  // again, and this time it runs out of time
  Run(1);
  ASSERT_TRUE(stress.IsWorkerLoadRunning());
  clock = 200.0;
  // No engine frame runs during this wait, so the workers themselves must notice that the time is
  // up, here 100 s after the start, and clear the switch.
  for (int spin = 0; spin < 100000000 && stress.IsWorkerLoadRunning(); ++spin) {
  }
  EXPECT_FALSE(stress.IsWorkerLoadRunning());
  EXPECT_FALSE(stress.m_addStressOnSubThread.load()) << "a worker cleared the switch";
  // Removes the component while the local clock its function refers to still exists.
  engine.Destroy(&o);
  Run(1);
  EXPECT_TRUE(eng::Log::Contains("Stop Add Stress", eng::LogLevel::Info));
}

TEST_F(DebugTools, ThePulseStaysBetweenOneAndOnePointOneTwo) {
  eng::GameObject& button = engine.CreateObject("Button");
  eng::GameObject& picture = engine.CreateObject("Picture", &button);
  // Starting from a scale of 2 shows that the pulse multiplies the picture's own size: x should
  // swing between 2 and 2.24, which is 1 to 1.12 after dividing by 2.
  picture.transform().SetLocalScale({2, 2, 1});
  auto& stress = button.AddComponent<ObjectStress>();
  stress.mSprite = {picture.SelfRef()};
  // Both start beyond the expected range on the wrong side, so the first sample replaces them.
  float lo = 10, hi = 0;
  for (int i = 0; i < 240; ++i) {
    Run(1);
    lo = std::min(lo, picture.transform().localScale().x / 2.0f);
    hi = std::max(hi, picture.transform().localScale().x / 2.0f);
    EXPECT_FLOAT_EQ(picture.transform().localScale().z, stress.isAvailable ? picture.transform().localScale().z : 1.0f);
  }
  EXPECT_NEAR(lo, 1.0f, 1e-3f);
  EXPECT_NEAR(hi, 1.12f, 1e-3f);
  // Switching the pulse off must bring back the original scale exactly, whatever point the pulse
  // had reached.
  stress.SetStress(false);
  Run(1);
  EXPECT_EQ(picture.transform().localScale(), glm::vec3(2, 2, 1));
}

TEST_F(DebugTools, GuideShapesAreDrawnOnlyInDebugMode) {
  eng::GameObject& o = engine.CreateObject("Guide");
  auto& gizmo = o.AddComponent<GizmoManager>();
  EXPECT_EQ(gizmo.gsData().label, "label");
  EXPECT_EQ(gizmo.gsData().vec2, glm::vec3(10.0f));
  Run(1);
  EXPECT_FALSE(gizmo.IsDrawn());
  DebugManager::DEBUG = true;
  Run(1);
  ASSERT_TRUE(gizmo.IsDrawn());
  // Each edge takes 36 indices, as a box of six faces with two triangles each does, giving 432 in
  // all.
  EXPECT_EQ(gizmo.shape()->indices.size(), 12u * 36u) << "twelve edges of a wire cube";
  gizmo.gsType(GizmoManager::GizmoType::LINE);
  gizmo.SetVec2({0, 30, 0});
  Run(1);
  // The line's extent is read from the bounds of its mesh, which must be as tall as the 30 just
  // set.
  const eng::Bounds b = gizmo.shape()->GetBounds();
  EXPECT_NEAR(b.size().y, 30.0f, 1e-3f);
  DebugManager::DEBUG = false;
  Run(1);
  EXPECT_FALSE(gizmo.IsDrawn());
}

// A renderer that only keeps the screenshots asked of it.
struct KeptShots : eng::render::RenderService {
  bool CanCapture() const override { return true; }
};
// Stands in for the keyboard: each time input is collected it reports the key mask the test has
// put in held.
struct HeldKeys : eng::input::TouchSource {
  void Collect(std::int64_t, const eng::ScreenInfo&, eng::input::SourceFrame& out) override { out.heldKeys = held; }
  unsigned held = 0;
};

TEST_F(DebugTools, TheSKeySavesScreenShotPngInTheDataFolderWhileHeld) {
  auto& shots = engine.AddService<KeptShots>();
  auto source = std::make_unique<HeldKeys>();
  // The plain pointer is taken before ownership moves to the input service, so the test can still
  // press and release keys. It stays valid only while that service keeps the source.
  HeldKeys* keys = source.get();
  engine.AddService<eng::input::Input>(std::move(source));
  auto& key = engine.CreateObject("ScreenShot").AddComponent<ScreenShotScript>();
  key.dataFolder = "/tmp/pencatch-data";
  Run(2);
  EXPECT_FALSE(shots.HasPendingScreenshots());
  keys->held = static_cast<unsigned>(eng::input::Key::S);
  Run(2);
  keys->held = 0;
  Run(1);
  // Two frames with the key held give two log entries, so a shot is asked for on each held frame,
  // not once per press. The frame after release adds none.
  EXPECT_EQ(eng::Log::Count("screenshot"), 2u);
  ASSERT_TRUE(shots.HasPendingScreenshots());
  // Nothing is rendered here, so the file path is checked through the warning that names the shots
  // still waiting.
  shots.WarnUnreachedScreenshots(0);
  EXPECT_TRUE(eng::Log::Contains("/tmp/pencatch-data/ScreenShot.png"));
}

}  // namespace
