// The playground's rows for the store and text pieces, in the whole game:
// the daily check's answer, the cipher round trip and the name field.
#include <gtest/gtest.h>

#include "../../pencatch/GameFixture.h"
#include "core/DebugManager.h"
#include "diagnostics/playground/PlaygroundRows.h"
#include "frame/scene/SceneManager.h"
#include "platform/input/ScriptedKeyboard.h"
#include "platform/input/TextInput.h"

namespace {

// Each test enters the playground by tapping the title's debug button, then works the rows as a
// player would, with scripted touches and a scripted keyboard. Results are read from the labels on
// the screen and, where a value is stored, from the preferences as well. Screen turns design
// units, counted from the middle, into the pixels the touches need: (-300, 590) becomes (75,
// 1257).
glm::vec2 Screen(float x, float y) { return {375.0f + x, 667.0f + y}; }

class PlaygroundRowsGame : public GameFixture {
 protected:
  // The flag goes on before the base set-up, which brings up the title: without it the title has
  // no debug button and Open would tap on nothing.
  void SetUp() override {
    DebugManager::SetDebug(true);
    GameFixture::SetUp();
  }
  // The flag is global, so it is put back for the tests that follow, once the game has been taken
  // down.
  void TearDown() override {
    GameFixture::TearDown();
    DebugManager::SetDebug(false);
  }
  // The tap is set for the next frame, not the current one, and three frames carry the game past
  // its press and release.
  void TapAt(glm::vec2 where) {
    eng::input::TouchScript s;
    s.Tap(engine.clock().frameCount() + 1, 0, where);
    touches->SetScript(s);
    Run(3);
  }
  bool Open() {
    TapAt(Screen(-300, 590));
    RunUntilNoFade();
    return SceneManager::Instance()->CheckNowScene(SceneType::PLAYGROUND);
  }
  void Leave() {
    PressBack();
    RunUntilNoFade();
  }
  // Null when the engine's keyboard is not the scripted one.
  eng::input::ScriptedKeyboard* Keyboard() {
    return dynamic_cast<eng::input::ScriptedKeyboard*>(eng::input::TextInput::KeyboardOf(engine));
  }
};

TEST_F(PlaygroundRowsGame, TheDailyAnswerIsANewDayOnceThenTheSameDay) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Shown("DailyText"), "daily: a new day (recorded)");
  EXPECT_EQ(Saved("PREF_FIRST_START"), 1);
  // Only the screen is left, not the game, so the second visit has to find the day the first one
  // recorded.
  Leave();
  ASSERT_TRUE(Open());
  EXPECT_EQ(Shown("DailyText"), "daily: same day as the last");
}

TEST_F(PlaygroundRowsGame, TheCipherComesBackTheSame) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(engine.FindObjectOfType<PlaygroundRows>()->CipherRoundTripOk());
  EXPECT_NE(Shown("CipherText").find("same again"), std::string::npos) << Shown("CipherText");
}

TEST_F(PlaygroundRowsGame, ATypedNameLosesItsForbiddenWordAndIsSaved) {
  ASSERT_TRUE(Open());
  TapAt(Screen(-150, -392));
  ASSERT_NE(Keyboard(), nullptr);
  ASSERT_TRUE(Keyboard()->active()) << "a tap on the field opens the keyboard";
  // "baka" is cut from the middle: "Tomo" + "baka" + "ro" leaves "Tomoro".
  Keyboard()->Type("Tomobakaro");
  Keyboard()->Confirm();
  Run(3);
  EXPECT_EQ(GameSaveData::GetPlayerName(), "Tomoro");
  // A second store reads the same folder, so the name must have reached the file and not just the
  // memory of the running game.
  eng::prefs::PreferenceStore disk = eng::prefs::PreferenceStore::InFolder(dir);
  disk.Load();
  EXPECT_EQ(disk.GetString("PREF_PLAYER_NAME", "?"), "Tomoro");
  EXPECT_EQ(Shown("NameSaved"), "saved name: \"Tomoro\"");
  EXPECT_EQ(Shown("NameText"), "Tomoro");
}

TEST_F(PlaygroundRowsGame, TypingShowsAsItGoesAndATapOnAFilledFieldEditsThatName) {
  ASSERT_TRUE(Open());
  TapAt(Screen(-150, -392));
  ASSERT_TRUE(Keyboard()->active());
  EXPECT_EQ(Shown("NameText"), "|") << "an empty field shows the caret at once";
  Keyboard()->Type("Ken");
  Run(1);
  EXPECT_EQ(Shown("NameText"), "Ken|") << "typed text shows before Enter";
  // Composed letters are only shown. The same "ta" is then typed to commit it, and a composition
  // wrongly kept would end as "Kentata".
  Keyboard()->Compose("ta");
  Run(1);
  EXPECT_EQ(Shown("NameText"), "Kenta|") << "the input method's composition shows after the text";
  Keyboard()->Type("ta");  // committed
  Keyboard()->Confirm();
  Run(3);
  EXPECT_EQ(Shown("NameText"), "Kenta") << "no caret once closed";
  ASSERT_EQ(GameSaveData::GetPlayerName(), "Kenta");

  // A tap on the filled field opens it on that name, the caret at its end:
  // Backspace edits it, nothing is appended to a second copy.
  TapAt(Screen(-150, -392));
  ASSERT_TRUE(Keyboard()->active());
  EXPECT_EQ(Keyboard()->requests.back().text, "Kenta");
  EXPECT_EQ(Shown("NameText"), "Kenta|");
  // Two steps back turn "Kenta" into "Ken", and "ji" makes it "Kenji".
  Keyboard()->Backspace();
  Keyboard()->Backspace();
  Keyboard()->Type("ji");
  Run(1);
  EXPECT_EQ(Shown("NameText"), "Kenji|");
  Keyboard()->Confirm();
  Run(3);
  EXPECT_EQ(GameSaveData::GetPlayerName(), "Kenji");
  EXPECT_EQ(Shown("NameText"), "Kenji");

  // Cancelling puts the name back, without the caret.
  TapAt(Screen(-150, -392));
  Keyboard()->Type("xyz");
  Run(1);
  Keyboard()->Cancel();
  Run(3);
  EXPECT_EQ(Shown("NameText"), "Kenji");
}

}  // namespace
