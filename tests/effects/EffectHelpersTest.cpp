// The effect helpers on a running engine at 60 frames per second.
#include <gtest/gtest.h>

#include <string>

#include "effects/AutoDestroyMaterials.h"
#include "effects/AutoDestroyParticleSystem.h"
#include "effects/AutoStopParticleSystem.h"
#include "effects/ParticleController.h"
#include "effects/ParticleScaler.h"
#include "effects/ParticleScaling.h"
#include "effects/ParticleSystemRotation.h"
#include "effects/SimpleEffect.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The step length behind the frame counts below: seconds times 60 gives frames, so 0.5 s is 30.
constexpr float kFrame = 1.0f / 60.0f;
using eng::fx::ParticleSystem;

// GoogleTest builds a new fixture for each test, so objects and the random seed start afresh; the
// log is shared by the whole process and has to be cleared by hand.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::Clear(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  eng::Engine engine{9};
};

// Arming and timing are separate: a set TIME does nothing until the action is made active, and an
// active action with a TIME of -1 does not fire.
TEST_F(Effects, ATimedActionFiresOnceWhenItsTimeIsCountedAndOnlyWhenArmed) {
  eng::GameObject& o = engine.CreateObject("Sparks");
  auto& system = o.AddComponent<ParticleSystem>();
  auto& control = o.AddComponent<ParticleController>();
  control.particle = system.SelfRef<ParticleSystem>();
  control.playAction.TIME = 0.5f;
  control.pauseAction.TIME = -1.0f;
  control.SetPauseActive(true);  // armed, but -1 never fires
  Run(10);
  EXPECT_EQ(system.playCount(), 0) << "not armed";
  control.SetPlayActive(true);
  int firedAt = -1;
  // Steps one frame at a time to catch the first frame at which the action reports itself done.
  for (int frame = 1; frame <= 60; ++frame) {
    Run(1);
    if (firedAt < 0 && control.playAction.IsAction()) firedAt = frame;
  }
  EXPECT_EQ(firedAt, 30) << "the first frame at which 0.5 s have been counted";
  EXPECT_EQ(system.playCount(), 1);
  EXPECT_EQ(eng::Log::Count("再生"), 1u);
  EXPECT_FALSE(control.pauseAction.IsAction());
  EXPECT_EQ(eng::Log::Count("ポーズ"), 0u);
  // Reset disarms the action as well as clearing its time, so it must be armed again before the
  // next 30 frames count.
  control.Reset();
  EXPECT_FALSE(control.IsPlayActive());
  EXPECT_EQ(control.playAction.Time(), 0.0f);
  control.SetPlayActive(true);
  Run(30);
  EXPECT_EQ(system.playCount(), 2) << "fires again after a reset";
}

TEST_F(Effects, PauseHoldsTheSparksAndSimulateRunsThemOn) {
  eng::GameObject& o = engine.CreateObject("Sparks");
  auto& system = o.AddComponent<ParticleSystem>();
  // Equal bounds fix the lifetime at 1 s, long enough for the particle to survive the jump to an
  // age of about 0.6 s.
  system.lifetimeMin = system.lifetimeMax = 1.0f;
  auto& control = o.AddComponent<ParticleController>();
  control.particle = system.SelfRef<ParticleSystem>();
  system.Play();
  control.pauseAction.TIME = 0.1f;
  control.simulateAction.TIME = 0.2f;
  control.simulateAction.SETTING_TIME = 0.5f;
  control.SetPauseActive(true);
  control.SetSimulateActive(true);
  // 7 frames are about 0.117 s: past the pause at 0.1 s, short of the simulate at 0.2 s.
  Run(7);
  ASSERT_TRUE(system.IsPaused());
  const float age = system.particles().front().age;
  // 5 more make 12 frames, or 0.2 s, when the simulate fires. Had the pause not held, the age
  // would also have grown by these frames, far more than the tolerance allows.
  Run(5);
  EXPECT_NEAR(system.particles().front().age, age + 0.5f, 1e-3f) << "held, then run on by 0.5 s at once";
  EXPECT_TRUE(eng::Log::Contains("シミュレート", eng::LogLevel::Info));
}

// Each call multiplies the present size rather than setting it, so two calls with 2 give a factor
// of 4: 0.1 becomes 0.4, and the child's 0.3 becomes 1.2.
TEST_F(Effects, StartSizeScalesThroughTheTree) {
  eng::GameObject& root = engine.CreateObject("Effect");
  auto& a = root.AddComponent<ParticleSystem>();
  auto& b = engine.CreateObject("Child", &root).AddComponent<ParticleSystem>();
  a.startSize = 0.1f;
  b.startSize = 0.3f;
  auto& scaler = root.AddComponent<ParticleScaler>();
  scaler.SetStartSize(2.0f);
  scaler.SetStartSize(2.0f);
  EXPECT_FLOAT_EQ(a.startSize, 0.4f);
  EXPECT_FLOAT_EQ(b.startSize, 1.2f);
}

TEST_F(Effects, EffectsRemoveThemselvesOnTime) {
  eng::GameObject& burst = engine.CreateObject("Burst");
  burst.AddComponent<ParticleSystem>().duration = 0.5f;
  burst.AddComponent<AutoDestroyParticleSystem>();
  eng::GameObject& flash = engine.CreateObject("Flash");
  flash.AddComponent<SimpleEffect>().lifeTime = 0.25f;
  // 14 frames are about 0.233 s, just under the flash's 0.25 s; two more pass it. The last 16
  // bring the total to 32 frames, about 0.533 s, past the burst's 0.5 s.
  Run(14);
  EXPECT_NE(engine.Find("Flash"), nullptr);
  Run(2);
  EXPECT_EQ(engine.Find("Flash"), nullptr);
  EXPECT_NE(engine.Find("Burst"), nullptr);
  Run(16);
  EXPECT_EQ(engine.Find("Burst"), nullptr);
}

TEST_F(Effects, AutoStopPausesJustBeforeTheEndOrAtTheNextFrame) {
  struct Case {
    float duration;
    int framesToPause;
  };
  // The pause comes 0.2 s before the end: 0.7 - 0.2 = 0.5 s, or 30 frames. For 0.2 nothing is left
  // to wait and for 0.05 the wait would be negative, so both pause at the next frame.
  for (const Case c : {Case{0.7f, 30}, Case{0.2f, 1}, Case{0.05f, 1}}) {
    eng::GameObject& o = engine.CreateObject("Stopper");
    auto& system = o.AddComponent<ParticleSystem>();
    system.duration = c.duration;
    system.Play();
    o.AddComponent<AutoStopParticleSystem>();
    Run(1);  // Start
    int frames = 0;
    // The limit of 100 turns a pause that does not come into a failed comparison instead of an
    // endless loop.
    while (!system.IsPaused() && frames < 100) {
      Run(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToPause) << c.duration;
    engine.Destroy(&o);
    // Gives the destroyed object a frame to go before the next case creates one under the same
    // name.
    Run(1);
  }
}

TEST_F(Effects, RotationIsRandomButReplaysWithTheSeed) {
  // Builds its own engine for each call, so the result depends on the seed alone and not on random
  // numbers drawn earlier.
  auto angles = [](std::uint32_t seed) {
    eng::Engine e(seed);
    eng::GameObject& o = e.CreateObject("Turned");
    o.AddComponent<ParticleSystemRotation>();
    e.Step(kFrame);
    return o.transform().localRotation();
  };
  EXPECT_EQ(angles(4), angles(4));
  EXPECT_NE(angles(4), angles(5));
}

TEST_F(Effects, MaterialsGoWithTheEffectOnEveryObjectThatDraws) {
  auto material = std::make_shared<eng::render::Material>("Spark");
  eng::GameObject& root = engine.CreateObject("Effect");
  root.AddComponent<AutoDestroyMaterials>();
  eng::GameObject& child = engine.CreateObject("Glow", &root);
  child.AddComponent<eng::render::MeshRenderer>().SetSharedMaterial(material);
  eng::GameObject& sparks = engine.CreateObject("Sparks", &root);
  sparks.AddComponent<ParticleSystem>();
  // In this frame the root's component puts a copy on the descendants that draw, by mesh or by
  // particles; the copies have IsRoot false.
  Run(1);
  // An assertion, because the next line dereferences the component.
  ASSERT_EQ(child.GetComponents<AutoDestroyMaterials>().size(), 1u);
  EXPECT_FALSE(child.GetComponent<AutoDestroyMaterials>()->IsRoot);
  EXPECT_EQ(sparks.GetComponents<AutoDestroyMaterials>().size(), 1u);
  EXPECT_EQ(root.GetComponents<AutoDestroyMaterials>().size(), 1u);
  // The two holders are the local pointer and the child's renderer.
  EXPECT_EQ(material.use_count(), 2);
  engine.Destroy(&root);
  Run(1);
  // Only the local pointer is left, so the renderer let go of its share when the tree was
  // destroyed.
  EXPECT_EQ(material.use_count(), 1) << "nothing holds the effect's material any more";
}

TEST_F(Effects, ScalingHandsTheShaderItsObjectAndCamera) {
  eng::GameObject& cam = engine.CreateObject("Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<eng::Camera>();
  eng::GameObject& o = engine.CreateObject("Effect");
  o.transform().SetPosition({1, 2, 3});
  o.transform().SetLocalScale({2, 2, 2});
  o.AddComponent<eng::render::MeshRenderer>().SetSharedMaterial(std::make_shared<eng::render::Material>());
  auto& scaling = o.AddComponent<ParticleScaling>();
  // Called directly, without an engine step, so the values below come from this one call.
  scaling.PrepareFrame();
  const eng::render::Material* m = o.GetComponent<eng::render::MeshRenderer>()->material();
  // The position carries a w of 1 and the scale a w of 0.
  EXPECT_EQ(m->GetColor("_Center"), glm::vec4(1, 2, 3, 1));
  EXPECT_EQ(m->GetColor("_Scaling"), glm::vec4(2, 2, 2, 0));
  const glm::mat4 view = m->GetMatrix("_Camera");
  // The camera stands at z = -10, so the world origin lies 10 in front of it; the positive sign
  // shows that view space looks along +z.
  EXPECT_NEAR((view * glm::vec4(0, 0, 0, 1)).z, 10.0f, 1e-4f);
  // The product of a matrix and its inverse is the identity, so the loops expect 1 on the diagonal
  // and 0 elsewhere, within rounding.
  const glm::mat4 both = view * m->GetMatrix("_CameraInv");
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(both[i][j], i == j ? 1.0f : 0.0f, 1e-5f);
}

}  // namespace
