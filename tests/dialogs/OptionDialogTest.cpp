// The option dialog as a player meets it: from the title's Option button,
// switches stored through the audio manager and the save data, the notice
// where the device cannot vibrate, and the ways out.
#include "DialogFixture.h"

#include "audio/AudioManager.h"
#include "core/Define.h"
#include "platform/device/Device.h"
#include "platform/device/FakeDevice.h"

namespace {

// The tests tap the switches and check three things: the face of the switch, the value in the save
// data, where -1 means nothing was stored, and the effect on the game. The dialog takes presses
// only while IsBtnActive holds, which is neither during its own animation nor under a notice.
// Closing destroys it, so the tests wait for Options() to become null.
class OptionDialogTest : public DialogFixture {};

TEST_F(OptionDialogTest, TheOptionButtonOpensTheDialogAndTheBackKeyClosesIt) {
  const std::size_t layers = Layers();
  OpenOptions();
  EXPECT_FALSE(Active("ComingSoon")) << "the option dialog is no longer to come";
  EXPECT_TRUE(Active("OptionBody"));
  EXPECT_EQ(Layers(), layers + 1);
  PressBack();
  RunUntil([&] { return Options() == nullptr; });
  EXPECT_EQ(Options(), nullptr) << "the dialog goes after every close";
  EXPECT_EQ(Layers(), layers);
  // The title works afterwards.
  TapOn("PlayButton");
  EXPECT_TRUE(Game()->IsGameStart());
}

TEST_F(OptionDialogTest, TheCloseAndOkButtonsCloseAndTheNextOpenBuildsItAgain) {
  // The second round also shows that the dialog opens again after the first way out, and the open
  // after the loop shows it for the second.
  for (const char* way : {"OptionCloseButton", "OptionOkButton"}) {
    OpenOptions();
    // A Ref turns false once its object is destroyed, where a raw pointer would be left dangling.
    eng::Ref<eng::GameObject> body = engine.Find("OptionBody")->SelfRef();
    TapOn(way);
    RunUntil([&] { return Options() == nullptr; });
    EXPECT_FALSE(body) << way;
  }
  OpenOptions();
  EXPECT_TRUE(Active("OptionBody"));
}

TEST_F(OptionDialogTest, EffectsPressedTwiceComeBackOnAndEachPressClicks) {
  OpenOptions();
  EXPECT_EQ(Options()->seButton->TextureName(), "on_button");
  auto* audio = AudioManager::Instance();
  // A long-running effect is started first, so that switching effects off has something to stop.
  audio->SePlay(SE_INDEX::CHEER_JOY);
  Run(1);
  ASSERT_TRUE(audio->IsSePlaying(SE_INDEX::CHEER_JOY));

  TapOn("SeButton");
  EXPECT_EQ(Saved("PREF_SE_FLG"), 0);
  EXPECT_FALSE(audio->IsSeFlg());
  EXPECT_EQ(Options()->seButton->TextureName(), "off_button");
  EXPECT_FALSE(audio->IsSePlaying(SE_INDEX::CHEER_JOY)) << "effects off stops the running ones";
  Run(20);  // the toolkit button rests a moment after a click

  TapOn("SeButton");
  EXPECT_EQ(Saved("PREF_SE_FLG"), 1);
  EXPECT_TRUE(audio->IsSeFlg());
  EXPECT_EQ(Options()->seButton->TextureName(), "on_button");
  // The click is heard only after a frame has run, and only because the same press has just turned
  // effects back on.
  Run(1);
  EXPECT_TRUE(audio->IsSePlaying(SE_INDEX::BUTTON_COMMON)) << "the press asked for its click";
}

TEST_F(OptionDialogTest, WithoutAVibratorTheSwitchOnlySaysSo) {
  OpenOptions();
  // The rest of the test depends on the default device having no vibrator.
  ASSERT_FALSE(eng::device::Device::HasVibrator());
  EXPECT_EQ(Options()->vibeButton->TextureName(), "off_button");
  TapOn("VibeButton");
  EXPECT_TRUE(Dm().IsActive());
  EXPECT_EQ(DialogText(), "Your device\nis not supported.");
  // The refused press must not write a 0 either, as that would count as a choice of the player's.
  EXPECT_EQ(Saved("IS_PLAY_VIBE"), -1) << "nothing stored";
  EXPECT_EQ(Options()->vibeButton->TextureName(), "off_button");
  EXPECT_FALSE(Options()->IsBtnActive()) << "the notice is on top";
  ASSERT_EQ(Dm().Buttons().size(), 1u) << "the notice says how it goes away";
  EXPECT_EQ(Dm().Buttons()[0]->mText->text(), "OK");

  // The back key closes the notice first, then the options.
  RunUntilDialogSettled();
  PressBack();
  RunUntilDialogSettled();
  EXPECT_FALSE(Active("DialogPanel"));
  ASSERT_NE(Options(), nullptr);
  EXPECT_TRUE(Options()->IsBtnActive());
  PressBack();
  RunUntil([&] { return Options() == nullptr; });
  EXPECT_EQ(Options(), nullptr);
}

TEST_F(OptionDialogTest, WithAVibratorTheSwitchFlipsAndIsStored) {
  eng::device::FakeDevice phone;
  // The device is in place before the dialog opens, since the switch gets its first face then.
  // Declared after the phone, this guard is destroyed before it, so the game is never left with a
  // dead device.
  eng::device::ScopedDevice use(phone);
  OpenOptions();
  EXPECT_EQ(Options()->vibeButton->TextureName(), "on_button") << "on by default where it can vibrate";
  TapOn("VibeButton");
  EXPECT_EQ(Saved("IS_PLAY_VIBE"), 0);
  EXPECT_EQ(Options()->vibeButton->TextureName(), "off_button");
  EXPECT_FALSE(Dm().IsActive());
}

TEST_F(OptionDialogTest, PressesWhileItOpensOrClosesDoNothing) {
  TapOn("OptionButton");
  ASSERT_NE(Options(), nullptr);
  ASSERT_TRUE(Options()->IsDialogAnimation());
  // The method is called directly, not through a tap, so it is the dialog's own check that refuses
  // the press and not a button that happens to be out of reach.
  Options()->ClickToggleButton(OptionDialog::ButtonType::SE);
  EXPECT_EQ(Saved("PREF_SE_FLG"), -1);
  RunUntil([&] { return Options()->IsBtnActive(); });
  Options()->ClickCloseBtn();
  ASSERT_TRUE(Options()->IsDialogAnimation());
  // The closing animation needs the same check: a press taken here would store a value from a
  // dialog on its way out.
  Options()->ClickToggleButton(OptionDialog::ButtonType::SE);
  EXPECT_EQ(Saved("PREF_SE_FLG"), -1);
  EXPECT_TRUE(AudioManager::Instance()->IsSeFlg());
}

TEST_F(OptionDialogTest, TheMusicSwitchIsStoredToo) {
  OpenOptions();
  TapOn("BgmButton");
  // The first press stores 0, so music counts as on while nothing is stored.
  EXPECT_EQ(Saved("PREF_BGM_FLG"), 0);
  EXPECT_EQ(Options()->bgmButton->TextureName(), "off_button");
}

// The language button: Japanese is stored under its own key, the screen comes
// back built in Japanese (its texts and sprite faces), and the next press
// brings English back the same way.
TEST_F(OptionDialogTest, TheLanguageButtonStoresJapaneseAndRebuildsTheScreenInIt) {
  // The language is global to the process. A destructor puts English back even when an ASSERT
  // leaves the test early, so later tests find the texts they expect.
  struct EnglishAfterwards {
    ~EnglishAfterwards() { Define::SetEnglishLanguage(true); }
  } english;
  ASSERT_TRUE(Define::IsEnglishLanguage());
  EXPECT_EQ(Shown("OptionHint"), "Options");
  OpenOptions();
  EXPECT_EQ(Shown("LanguageCaption"), "English");
  TapOn("LanguageButton");
  EXPECT_FALSE(Define::IsEnglishLanguage());
  // The file is read apart from the running game, right after the press, so the choice is already
  // saved before the screen is rebuilt.
  eng::prefs::PreferenceStore disk = eng::prefs::PreferenceStore::InFolder(dir);
  ASSERT_EQ(disk.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_EQ(disk.GetString("PREF_LANGUAGE", ""), "ja");
  // All three conditions are needed: the dialog and the old title go away and the new title is
  // built over several frames, so one alone could hold too early.
  RunUntil([&] { return Options() == nullptr && engine.Find("PlayButton") != nullptr && Shown("OptionHint") == "設定"; });
  EXPECT_EQ(Shown("OptionHint"), "設定") << "a fresh title in Japanese";
  EXPECT_EQ(Shown("CountLabel"), "ペン");
  auto* play = engine.FindIncludingInactive("PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetComponent<eng::render::Sprite>()->CurrentSpriteName(), "btn_play") << "the Japanese face";

  RunUntilNoFade();
  // The new title gets a second of frames to settle before it is tapped.
  Run(60);
  OpenOptions();
  EXPECT_EQ(Shown("LanguageCaption"), "日本語");
  EXPECT_EQ(Shown("OptionTitle"), "設定");
  TapOn("LanguageButton");
  EXPECT_TRUE(Define::IsEnglishLanguage());
  RunUntil([&] { return Shown("OptionHint") == "Options"; });
  EXPECT_EQ(Shown("OptionHint"), "Options");
  // The store still holds "ja" from its first load, so it has to be loaded again to see the new
  // value.
  disk.Load();
  EXPECT_EQ(disk.GetString("PREF_LANGUAGE", ""), "en");
}

}  // namespace
