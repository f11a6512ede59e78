/*
 * Plays position and colour tweens on a real engine, stepped frame by frame, and looks at the
 * object or sprite they drive. A tween waits out its delay, interpolates by the clock since its
 * start, sets the exact end value and stops. The tests share the global log, so the fixture clears
 * it before counting messages.
 */
#include <gtest/gtest.h>

#include "platform/engine/ColorTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tween/TweenColor.h"
#include "tween/TweenPosition.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Sprite : eng::Component, eng::ColorTarget {
  // No fade in these tests runs through 9, so a sprite still holding it was never written to.
  glm::vec4 color{9.0f};
  glm::vec4 GetColor() const override { return color; }
  void SetColor(const glm::vec4& rgba) override { color = rgba; }
};

class SimpleTweenTest : public ::testing::Test {
 protected:
  SimpleTweenTest() { eng::Log::Clear(); }
  // Steps whole frames until the clock reaches the time, so it can overshoot by part of a frame:
  // 10.98 ends on frame 659, at about 10.983. The 1e-6 keeps rounding in the summed clock from
  // adding a frame.
  void RunUntil(double time) {
    while (engine.clock().time() + 1e-6 < time) engine.Step(kFrame);
  }
  eng::Engine engine{1};
  // Must stay below engine, which creates it: members are initialised in the order they are
  // declared.
  eng::GameObject& object = engine.CreateObject("mover");
};

TEST_F(SimpleTweenTest, PositionWaitsItsDelayMovesAndStops) {
  auto& tween = object.AddComponent<TweenPosition>();
  object.transform().SetLocalPosition({7, 7, 7});
  RunUntil(10.0);
  tween.Play({0, 0, 0}, {4, 2, 0}, 2.0f, 1.0f);

  RunUntil(10.98);  // the last frame before 11
  EXPECT_EQ(object.transform().localPosition(), glm::vec3(7, 7, 7)) << "not even set to the start during the delay";
  // One second of delay and one of the two seconds of movement have passed, so the tween is
  // halfway: (2, 1, 0).
  RunUntil(12.0);
  EXPECT_NEAR(object.transform().localPosition().x, 2.0f, 0.05f);
  EXPECT_NEAR(object.transform().localPosition().y, 1.0f, 0.05f);
  RunUntil(12.98);
  EXPECT_EQ(tween.m_PlayState, TweenPosition::State::Play);
  RunUntil(13.01);  // the first frame after 13
  EXPECT_EQ(tween.m_PlayState, TweenPosition::State::Stop);
  // Compared exactly, because the last frame must land on the end position even though the clock
  // has passed 13.
  EXPECT_EQ(object.transform().localPosition(), glm::vec3(4, 2, 0));
  RunUntil(15.0);
  EXPECT_EQ(eng::Log::Count("TweenEnd"), 1u) << "once per finished tween";
}

TEST_F(SimpleTweenTest, PlayingAgainRestartsFromTheStartAfterTheDelay) {
  auto& tween = object.AddComponent<TweenPosition>();
  tween.Play({0, 0, 0}, {10, 0, 0}, 1.0f, 0.5f);
  RunUntil(1.0);
  EXPECT_NEAR(object.transform().localPosition().x, 5.0f, 0.2f);
  // Play without arguments reuses the earlier positions, duration and delay. Restarted at 1.0, it
  // waits until 1.5, so at 1.75 a quarter of the way is done and x is 2.5.
  tween.Play();
  RunUntil(1.4);
  EXPECT_NEAR(object.transform().localPosition().x, 5.0f, 0.2f) << "held during the new delay";
  RunUntil(1.75);
  EXPECT_NEAR(object.transform().localPosition().x, 2.5f, 0.2f);
}

// Pausing does not shift the start time. After the pause from 0.25 to 0.5, the next frame shows x
// near 5, where it would have been anyway. The second pause lasts beyond the end at 1.0, so
// resuming finishes the tween at once.
TEST_F(SimpleTweenTest, PauseAndResumeOnlyActFromTheirOwnStates) {
  auto& tween = object.AddComponent<TweenPosition>();
  tween.Pause();
  EXPECT_EQ(tween.m_PlayState, TweenPosition::State::Stop);
  tween.Play({0, 0, 0}, {10, 0, 0}, 1.0f, 0.0f);
  tween.Resume();
  EXPECT_EQ(tween.m_PlayState, TweenPosition::State::Play);
  RunUntil(0.25);
  tween.Pause();
  const float held = object.transform().localPosition().x;
  RunUntil(0.5);
  EXPECT_EQ(object.transform().localPosition().x, held);
  tween.Resume();
  engine.Step(kFrame);
  EXPECT_NEAR(object.transform().localPosition().x, 5.0f, 0.2f) << "the paused time is skipped";
  tween.Pause();
  RunUntil(2.0);
  tween.Resume();
  engine.Step(kFrame);
  EXPECT_EQ(tween.m_PlayState, TweenPosition::State::Stop) << "a long pause ends it at the first frame after";
}

TEST_F(SimpleTweenTest, PlayOnAwakeStartsBeforeTheFirstFrame) {
  RunUntil(1.0);
  auto& tween = object.AddComponent<TweenPosition>();
  // Set after the component was added but before its first frame, which is when the flag is read.
  // The start time is therefore that frame's time.
  tween.m_PlayOnAwake = true;
  tween.m_EndPosition = {6, 0, 0};
  engine.Step(kFrame);
  EXPECT_EQ(tween.m_PlayState, TweenPosition::State::Play);
  EXPECT_NEAR(tween.startTime, 1.0 + kFrame, 1e-4);
}

TEST_F(SimpleTweenTest, ColourFadesTheWholeColourOfItsSprite) {
  auto& sprite = object.AddComponent<Sprite>();
  auto& tween = object.AddComponent<TweenColor>();
  tween.SetTarget(&sprite);
  // Switched off first, so that the check below can show Play switching it on.
  tween.SetEnabled(false);
  tween.Play({1, 1, 1, 1}, {0, 0.5f, 1, 0}, 1.0f, 0.0f);
  EXPECT_TRUE(tween.enabled()) << "Play enables it";
  RunUntil(0.5);
  EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
  EXPECT_NEAR(sprite.color.r, 0.5f, 0.02f);
  // Green runs from 1 to 0.5, so halfway it is 0.75, while red and alpha are at 0.5.
  EXPECT_NEAR(sprite.color.g, 0.75f, 0.02f);
  RunUntil(1.1);
  EXPECT_EQ(sprite.color, glm::vec4(0, 0.5f, 1, 0));
  EXPECT_EQ(tween.m_PlayState, TweenColor::State::Stop);
  EXPECT_EQ(eng::Log::Count("TweenEnd"), 0u) << "only the position tween writes it";
}

TEST_F(SimpleTweenTest, ColourRefusesATargetWithoutColour) {
  auto& tween = object.AddComponent<TweenColor>();
  auto& sprite = object.AddComponent<Sprite>();
  auto& mover = object.AddComponent<TweenPosition>();
  tween.SetTarget(&sprite);
  ASSERT_EQ(tween.target(), &sprite);
  // A TweenPosition is a component but no ColorTarget, so it is refused. The "mover" in the
  // warning is the name of the game object.
  tween.SetTarget(&mover);
  EXPECT_EQ(tween.target(), nullptr) << "the refused target replaces the sprite: nothing is faded";
  EXPECT_EQ(eng::Log::Count("has no colour to fade"), 1u);
  EXPECT_TRUE(eng::Log::Contains("TweenColor: mover has no colour to fade", eng::LogLevel::Warning));
  object.transform().SetLocalPosition({3, 4, 5});
  tween.Play({0, 0, 0, 0}, {1, 1, 1, 1}, 1.0f, 0.0f);
  RunUntil(2.0);
  // It runs its time out without a target, touching nothing.
  EXPECT_EQ(tween.m_PlayState, TweenColor::State::Stop);
  EXPECT_EQ(sprite.color, glm::vec4(9.0f));
  EXPECT_EQ(object.transform().localPosition(), glm::vec3(3, 4, 5));
}

}  // namespace
