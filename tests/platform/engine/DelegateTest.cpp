/*
 * Tests delegates that join a member function, fixed at compile time, to a target object and
 * follow that target's lifetime. The fixture's engine owns two doors whose counters show which
 * object a call reached. Destroying a door and stepping the engine turns its delegates empty, and
 * calling an empty one does nothing.
 */
#include <gtest/gtest.h>

#include "platform/engine/Delegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

struct Door : eng::Component {
  int opened = 0;
  int closed = 0;
  void Open() { ++opened; }
  void Close() { ++closed; }
  int Knock(int times) { return times * 2; }
};

// Slide adds to the inherited counter, so one call through the derived method and one through the
// base method give opened == 2.
struct SlidingDoor : Door {
  void Slide() { ++opened; }
};

using Action = eng::Delegate<void()>;

class DelegateTest : public ::testing::Test {
 protected:
  // Must stay above the doors: members are initialised in the order declared, and both references
  // come from this engine.
  eng::Engine engine{5};
  Door& front = engine.CreateObject("front").AddComponent<Door>();
  Door& back = engine.CreateObject("back").AddComponent<Door>();
};

TEST_F(DelegateTest, CallsTheBoundMethodOfItsTarget) {
  Action open = Action::Bind<&Door::Open>(&front, "Open");
  ASSERT_TRUE(open);
  EXPECT_EQ(open.name(), "Open");
  open();
  open();
  EXPECT_EQ(front.opened, 2);
  EXPECT_EQ(back.opened, 0);

  auto knock = eng::Delegate<int(int)>::Bind<&Door::Knock>(&front, "Knock");
  EXPECT_EQ(knock(3), 6);

  SlidingDoor& side = engine.CreateObject("side").AddComponent<SlidingDoor>();
  Action::Bind<&SlidingDoor::Slide>(&side)();
  Action::Bind<&Door::Open>(&side)();  // a method of a base class
  EXPECT_EQ(side.opened, 2);
}

TEST_F(DelegateTest, EqualOnlyForTheSameMethodOfTheSameObject) {
  const Action frontOpen = Action::Bind<&Door::Open>(&front, "Open");
  // The label is only for display and takes no part in equality; the target and the method decide.
  EXPECT_EQ(frontOpen, Action::Bind<&Door::Open>(&front, "another label"));
  EXPECT_NE(frontOpen, Action::Bind<&Door::Open>(&back, "Open"));
  EXPECT_NE(frontOpen, Action::Bind<&Door::Close>(&front, "Close"));
  EXPECT_NE(frontOpen, Action());
  EXPECT_EQ(Action(), Action(nullptr));
  Action copy = frontOpen;
  EXPECT_EQ(copy, frontOpen);
}

TEST_F(DelegateTest, ReadsAsEmptyAndDoesNothingOnceItsTargetIsDestroyed) {
  Action close = Action::Bind<&Door::Close>(&front, "Close");
  const Action backClose = Action::Bind<&Door::Close>(&back, "Close");
  engine.Destroy(&front.gameObject());
  engine.Step(1.0f / 60.0f);  // destruction happens at the end of the frame

  EXPECT_FALSE(close);
  // IsBound tells a delegate whose target has died from one that was never bound, while the bool
  // test reads false for both.
  EXPECT_TRUE(close.IsBound());
  close();  // must not touch the freed door
  EXPECT_EQ(close, Action()) << "a dead delegate is empty";
  EXPECT_NE(close, backClose);
  EXPECT_EQ(eng::Delegate<int(int)>::Bind<&Door::Knock>(&back)(4), 8) << "others still work";
  EXPECT_TRUE(backClose);
}

TEST_F(DelegateTest, AnObjectTheSceneDoesNotOwnGivesAnEmptyDelegate) {
  // This door lives on the stack and was not added to a game object, so there is no lifetime to
  // follow and Bind refuses it.
  Door loose;
  const Action open = Action::Bind<&Door::Open>(&loose, "Open");
  EXPECT_FALSE(open);
  open();
  EXPECT_EQ(loose.opened, 0);
  EXPECT_FALSE(Action::Bind<&Door::Open>(static_cast<Door*>(nullptr)));
}

}  // namespace
