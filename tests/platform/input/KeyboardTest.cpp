/*
 * Checks text entry at three levels: removing a character from a UTF-8 string, a scripted keyboard
 * driven by direct calls, and the SDL keyboard driven by events. The SDL tests put events in SDL's
 * global queue, and nothing is taken from it until Frame lets the keyboard read. An entry runs
 * from Open until it is confirmed, cancelled or loses focus, and input outside that span must
 * leave its text alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/input/ScriptedKeyboard.h"
#include "platform/input/SdlKeyboard.h"
#include "platform/input/TextInput.h"

namespace {

using eng::input::KeyboardStatus;

eng::input::KeyboardRequest WithText(const char* text) {
  eng::input::KeyboardRequest r;
  r.text = text;
  return r;
}

TEST(KeyboardTest, BackspaceRemovesAWholeCharacter) {
  // The characters take one, two, three and four bytes in UTF-8, so removing a single byte would
  // leave a broken string at every step but the last.
  std::string s = "aé名🍣";
  eng::input::RemoveLastCharacter(s);
  EXPECT_EQ(s, "aé名");
  eng::input::RemoveLastCharacter(s);
  EXPECT_EQ(s, "aé");
  eng::input::RemoveLastCharacter(s);
  EXPECT_EQ(s, "a");
  eng::input::RemoveLastCharacter(s);
  // The string is already empty here, and the call must leave it so.
  eng::input::RemoveLastCharacter(s);
  EXPECT_EQ(s, "");
}

TEST(KeyboardTest, TheScriptedKeyboardTypesOnlyWhileOpenAndRecordsRequests) {
  eng::Engine engine{1};
  auto& service = engine.AddService<eng::input::TextInput>(std::make_unique<eng::input::ScriptedKeyboard>());
  auto* kb = static_cast<eng::input::ScriptedKeyboard*>(eng::input::TextInput::KeyboardOf(engine));
  ASSERT_EQ(kb, service.keyboard());
  kb->Type("ignored");
  EXPECT_EQ(kb->text(), "");
  // The entry starts with the request's text and typing is added to it: the first う is taken back
  // by Backspace, then うX makes たろうX.
  kb->Open({.text = "たろ", .keyboardType = 4, .secure = true, .placeholder = "p"});
  kb->Type("う");
  kb->Backspace();
  kb->Type("うX");
  kb->Confirm();
  EXPECT_FALSE(kb->active());
  EXPECT_EQ(kb->status(), KeyboardStatus::Done);
  EXPECT_EQ(kb->text(), "たろうX");
  kb->Type("late");
  EXPECT_EQ(kb->text(), "たろうX");
  ASSERT_EQ(kb->requests.size(), 1u);
  EXPECT_EQ(kb->requests[0].keyboardType, 4);
  EXPECT_TRUE(kb->requests[0].secure);
}

// Events pushed into SDL's queue reach the keyboard as a window's would, and
// count at the start of the next frame.
class SdlKeyboardTest : public ::testing::Test {
 protected:
  void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the array holds. The event starts zeroed, so the text
    // stays terminated even when cut short.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }
  void Compose(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    SDL_PushEvent(&e);
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  void Frame() {
    kb.BeginFrame();
    // The queue belongs to the whole process, so whatever the keyboard left there is cleared
    // before it can reach the next frame or test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  eng::input::SdlKeyboard kb;
};

TEST_F(SdlKeyboardTest, TypedAndComposedTextThenReturnConfirms) {
  Text("before");  // typed before the entry opened: not its own
  kb.Open(WithText("名"));
  EXPECT_TRUE(SDL_IsTextInputActive());
  Text("前");
  Compose("は");  // the input method is still composing
  Key(SDLK_BACKSPACE);  // taken by the input method while composing
  Frame();
  EXPECT_EQ(kb.text(), "名前");
  EXPECT_EQ(kb.composition(), "は");
  EXPECT_TRUE(kb.active());
  Text("は");  // committed
  // The composition has ended with the commit, so this backspace belongs to the entry again and
  // removes the は just added.
  Key(SDLK_BACKSPACE);
  Text("ab");
  Key(SDLK_RETURN);
  Text("after");
  Frame();
  EXPECT_EQ(kb.text(), "名前ab");
  EXPECT_FALSE(kb.active());
  EXPECT_EQ(kb.status(), KeyboardStatus::Done);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlKeyboardTest, EscapeCancelsAndLosingFocusCloses) {
  kb.Open(WithText("x"));
  Key(SDLK_ESCAPE);
  Frame();
  EXPECT_EQ(kb.status(), KeyboardStatus::Canceled);
  kb.Open(WithText("y"));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_EQ(kb.status(), KeyboardStatus::LostFocus);
  // Losing focus ends the entry but keeps what it held.
  EXPECT_EQ(kb.text(), "y");
}

}  // namespace
