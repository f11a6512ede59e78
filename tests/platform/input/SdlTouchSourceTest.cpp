/*
 * Checks how SDL events become the engine's touches and back key. Each test pushes events into
 * SDL's queue and Take collects them as one frame. The source remembers what is pressed from one
 * frame to the next, so the order of events and of Take calls matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/input/SdlTouchSource.h"

namespace {

using eng::input::SdlTouchSource;
using eng::input::SourceFrame;
using eng::input::TouchEvent;

// Events pushed into SDL's queue reach the source as a window's would.
class SdlEvents : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(source.ok()); }
  // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
  // number on failure. The event is passed by value, so a test can change its own copy and push it
  // again.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the fields filled in must be those that belong to the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  SourceFrame Take() {
    SourceFrame f;
    source.Collect(1, screen, f);
    // Empties what the source did not take, so no event leaks into the next Take or the next test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return f;
  }

  eng::ScreenInfo screen{750, 1334, 160.0f};
  SdlTouchSource source;
};

TEST_F(SdlEvents, TheMouseIsFingerZeroWithYTurnedUp) {
  Mouse(SDL_MOUSEMOTION, 5, 5);  // not pressed: no touch
  // SDL measures y from the top and touches from the bottom: 1334 - 1134 gives 200.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 1334 - 200);
  Mouse(SDL_MOUSEMOTION, 120, 1334 - 200);
  Mouse(SDL_MOUSEBUTTONUP, 130, 1334 - 210);
  const SourceFrame f = Take();
  ASSERT_EQ(f.touches.size(), 3u);
  EXPECT_EQ(f.touches[0].kind, TouchEvent::Kind::Down);
  EXPECT_EQ(f.touches[0].fingerId, SdlTouchSource::kMouseFinger);
  EXPECT_EQ(f.touches[0].position, glm::vec2(100, 200));
  EXPECT_EQ(f.touches[1].kind, TouchEvent::Kind::Move);
  EXPECT_EQ(f.touches[2].kind, TouchEvent::Kind::Up);
  EXPECT_EQ(f.touches[2].position, glm::vec2(130, 210));
}

TEST_F(SdlEvents, FingersComeAsShareOfTheScreenAndTheirMouseCopiesAreDropped) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  Push(e);
  // SDL marks mouse events it makes from a finger with this id. Counting this one would turn a
  // single finger into two touches.
  Mouse(SDL_MOUSEBUTTONDOWN, 375, 333, SDL_TOUCH_MOUSEID);
  const SourceFrame f = Take();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].fingerId, 7);
  // 0.5 of 750 is 375. The y share runs from the top, so 0.25 becomes 0.75 of 1334, or 1000.5.
  EXPECT_EQ(f.touches[0].position, glm::vec2(375, 1334 * 0.75f));
}

TEST_F(SdlEvents, EscapeIsTheBackKeyOncePerPress) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  Push(e);
  e.key.repeat = 1;
  Push(e);
  EXPECT_TRUE(Take().backPressed);
  Push(e);  // held down: only repeats
  EXPECT_FALSE(Take().backPressed);
}

TEST_F(SdlEvents, LosingFocusLetsGoOfEveryFinger) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
  const SourceFrame f = Take();
  // The press and then its cancel, both in the same frame.
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[1].kind, TouchEvent::Kind::Cancel);
  Mouse(SDL_MOUSEBUTTONUP, 10, 10);
  EXPECT_TRUE(Take().touches.empty()) << "the release that follows is no news";
}

}  // namespace
