/*
 * Checks the components that choose the English form of objects, texts, sizes and colours, then
 * the fades, the blinking and the tutorial hint. Most of the localizers act when they are created
 * or enabled, so the tests set their fields between BeginConstruction and EndConstruction. Fades,
 * blinking and the hint are driven by stepping frames, and the hint also keeps a flag in the saved
 * preferences.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Sprite.h"
#include "platform/tween/TweenService.h"
#include "save/GameSaveData.h"
#include "ui/CameraLocalizer.h"
#include "ui/ColorLocalizer.h"
#include "ui/ColorPalet.h"
#include "ui/FlashingScript.h"
#include "ui/FontScalable.h"
#include "ui/ObjectLocalizer.h"
#include "ui/SpriteColorSetter.h"
#include "ui/TextColor.h"
#include "ui/TextLocalizer.h"
#include "ui/TextMeshController.h"
#include "ui/TutorialAnimation.h"

namespace {

using LanguageTest = UiFixture;

TEST_F(LanguageTest, AnObjectLocalizerShowsOnlyTheEnglishObjectEachTimeItIsEnabled) {
  auto& holder = engine.CreateObject("holder");
  auto& jp = engine.CreateObject("jp", &holder);
  auto& en = engine.CreateObject("en", &holder);
  en.SetActive(false);
  engine.BeginConstruction();
  auto& l = holder.AddComponent<ObjectLocalizer>();
  l.m_JapaneseObject = jp.SelfRef();
  l.m_EnglishObject = en.SelfRef();
  engine.EndConstruction();
  EXPECT_TRUE(en.activeSelf());
  EXPECT_FALSE(jp.activeSelf());
  // Showing the Japanese object by hand and then enabling the localizer again proves that the
  // choice is made on each enabling, not just at creation.
  jp.SetActive(true);
  l.SetEnabled(false);
  l.SetEnabled(true);
  EXPECT_FALSE(jp.activeSelf());
}

TEST_F(LanguageTest, TextAndColourLocalizersPickTheEnglishForm) {
  engine.BeginConstruction();
  auto& o = engine.CreateObject("label");
  auto& text = o.AddComponent<eng::render::TextMesh>();
  auto& sprite = o.AddComponent<eng::render::Sprite>();
  auto& tl = o.AddComponent<TextLocalizer>();
  tl.m_JapaneseText = "はい";
  tl.m_EnglishText = "Yes";
  auto& cl = o.AddComponent<ColorLocalizer>();
  cl.m_EnglishColor = ColorPalet::orange;
  engine.EndConstruction();
  EXPECT_EQ(text.text(), "Yes");
  EXPECT_EQ(sprite.GetColor(), ColorPalet::orange);
  EXPECT_FALSE(Localizer::isDebug());
}

TEST_F(LanguageTest, ACameraTakesTheBackgroundOfTheLanguage) {
  auto& cam = engine.CreateObject("cam").AddComponent<eng::Camera>();
  auto& l = cam.gameObject().AddComponent<CameraLocalizer>();
  l.m_EnglishColor = ColorPalet::lightblue;
  Frames(1);
  l.UpdateColor();
  EXPECT_EQ(cam.backgroundColor, ColorPalet::lightblue);
  // A colour set directly replaces the one chosen by language.
  l.SetBackColor(ColorPalet::brown);
  EXPECT_EQ(cam.backgroundColor, ColorPalet::brown);
}

TEST_F(LanguageTest, ATextMeshControllerWithoutAnEnglishSizeKeepsTheTextsOwn) {
  struct Case {
    float englishSize;
    float expected;
  };
  // A size of -1 means none was given, so the text keeps its 3.5, while 7 replaces it. The
  // original text stays readable through TextDef after the English one is shown.
  for (const Case& c : {Case{-1.0f, 3.5f}, Case{7.0f, 7.0f}}) {
    engine.BeginConstruction();
    auto& o = engine.CreateObject("label");
    auto& text = o.AddComponent<eng::render::TextMesh>();
    text.SetText("ゲーム");
    text.SetCharacterSize(3.5f);
    auto& ctl = o.AddComponent<TextMeshController>();
    ctl.ENGLISH_TEXT = "Game";
    ctl.ENGLISH_SIZE = c.englishSize;
    engine.EndConstruction();
    EXPECT_EQ(text.text(), "Game");
    EXPECT_FLOAT_EQ(text.characterSize(), c.expected);
    EXPECT_EQ(ctl.TextDef(), "ゲーム");
  }
}

TEST_F(LanguageTest, FontScalableHoldsTheDrawnSize) {
  struct Case {
    int fontSize;
    int raisedTo;
    float characterSize;
  };
  // Font size times character size stays at 12.8: 12 * 1.0666667 and 64 * 0.2 both give it. Sizes
  // 8 and 0 are first raised to 12, and the result is then multiplied by fontScale, so 64 ends
  // with 0.2 * 1.5 = 0.3.
  for (const Case& c : {Case{8, 12, 1.0666667f}, Case{64, 64, 0.2f}, Case{0, 12, 1.0666667f}}) {
    auto& o = engine.CreateObject("label");
    auto& text = o.AddComponent<eng::render::TextMesh>();
    text.SetFontSize(c.fontSize);
    o.AddComponent<FontScalable>().fontScale = 1.5f;
    Frames(1);
    EXPECT_EQ(text.fontSize(), c.raisedTo);
    EXPECT_NEAR(text.characterSize(), c.characterSize * 1.5f, 1e-5f);
  }
}

TEST_F(LanguageTest, TextColorColoursItsRendererAtCreation) {
  engine.BeginConstruction();
  auto& o = engine.CreateObject("label");
  auto& text = o.AddComponent<eng::render::TextMesh>();
  // The colour must be set before EndConstruction, since it is applied when the component is
  // created.
  o.AddComponent<TextColor>().mColor = ColorPalet::purple;
  engine.EndConstruction();
  EXPECT_EQ(text.GetColor(), ColorPalet::purple);
}

TEST_F(LanguageTest, AFadeInReachesFullAlphaInHalfASecondAndStops) {
  auto& o = engine.CreateObject("cover");
  auto& sprite = o.AddComponent<eng::render::Sprite>();
  sprite.SetCollection(collection);
  auto& fader = o.AddComponent<SpriteColorSetter>();
  // Alpha drops to 0 at once and then rises by 2 a second, or 1/30 a frame. After 29 frames it is
  // about 0.97 and still fading; the 30th brings it to 1.
  fader.FadeIn(2.0f);
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.0f);
  Frames(29);
  EXPECT_TRUE(fader.isFading);
  EXPECT_LT(sprite.GetColor().a, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 1.0f);
  EXPECT_FALSE(fader.isFading);
  fader.SetAlpha(3.0f);  // clamped
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 1.0f);
}

TEST_F(LanguageTest, AFadeOnAnObjectWithoutASpriteDoesNothing) {
  auto& fader = engine.CreateObject("empty").AddComponent<SpriteColorSetter>();
  fader.FadeOut();
  // With no sprite to fade, the call leaves both the flag and the speed as they were.
  EXPECT_FALSE(fader.isFading);
  EXPECT_FLOAT_EQ(fader.speed, 0.0f);
}

TEST_F(LanguageTest, BlinkingShowsForOneIntervalAndHidesForTheNext) {
  eng::tween::TweenService::Of(engine);
  auto& o = engine.CreateObject("hint");
  auto& sprite = o.AddComponent<eng::render::Sprite>();
  sprite.SetCollection(collection);
  auto& blink = o.AddComponent<FlashingScript>();
  blink.INTERVAL_FLASHING_TIME = 0.5f;
  // Switched off and on so that the blinking starts anew with the interval just set.
  blink.SetEnabled(false);
  blink.SetEnabled(true);
  std::vector<bool> shown;
  for (int i = 0; i < 120; ++i) {
    engine.Step(kFrame);
    shown.push_back(sprite.enabled());
  }
  // Half a second is 30 frames, so the sprite shows in frames 0 to 29, hides in 30 to 59, and so
  // on. The samples lie well inside each interval, where a frame of rounding at the switch does
  // not matter.
  EXPECT_TRUE(shown[10]);
  EXPECT_FALSE(shown[40]);
  EXPECT_TRUE(shown[70]);
  EXPECT_FALSE(shown[100]);
  blink.SetEnabled(false);
  // Disabling must also take its tweens out of the service, or they would go on working on the
  // object.
  EXPECT_EQ(eng::tween::TweenService::Of(engine).CountOn(o), 0u);
}

// Gives each test a preference store in an empty folder. A flag left there by an earlier run would
// keep the hint from showing at all.
class TutorialTest : public UiFixture {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / "pencatch-ui-tutorial";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = std::make_unique<eng::prefs::PreferenceStore>(eng::prefs::PreferenceStore::InFolder(dir));
    store->Load();
    eng::prefs::PlayerPrefs::SetStore(store.get());
  }
  void TearDown() override {
    // PlayerPrefs holds only a plain pointer to the store, so it is cleared before the fixture
    // destroys the store.
    eng::prefs::PlayerPrefs::SetStore(nullptr);
    std::filesystem::remove_all(dir);
  }
  // Builds the hint with its finger and text, and the component that drives them, then runs one
  // frame. After that frame the hint is still hidden and waits for Show.
  TutorialAnimation& MakeHint() {
    engine.BeginConstruction();
    auto& root = engine.CreateObject("hint");
    auto& finger = engine.CreateObject("finger", &root);
    auto& text = engine.CreateObject("text", &root).AddComponent<eng::render::TextMesh>();
    auto& t = engine.CreateObject("tutorial").AddComponent<TutorialAnimation>();
    t.rootObj = root.SelfRef();
    t.fingerObj = finger.SelfRef();
    t.text = text.SelfRef<eng::render::TextMesh>();
    engine.EndConstruction();
    Frames(1);
    return t;
  }
  std::filesystem::path dir;
  std::unique_ptr<eng::prefs::PreferenceStore> store;
};

TEST_F(TutorialTest, TheHintMovesItsFingerUntilHiddenAndNeverShowsAgain) {
  auto& t = MakeHint();
  EXPECT_FALSE(t.rootObj->activeSelf());
  t.Show();
  EXPECT_TRUE(t.rootObj->activeSelf());
  Frames(60);  // halfway through the finger's slide
  const glm::vec3 finger = t.fingerObj->transform().localPosition();
  EXPECT_NEAR(finger.x, 8.5f, 0.5f);
  EXPECT_NEAR(finger.y, -175.0f, 20.0f);
  EXPECT_GT(t.text->transform().localScale().x, 1.0f);
  t.Hide();
  EXPECT_FALSE(t.rootObj->activeSelf());
  // Hide has to end the finger's movement as well as switch the hint off.
  EXPECT_EQ(eng::tween::TweenService::Of(engine).CountOn(*t.fingerObj), 0u);
  // Hide has marked the tutorial as played, so this second Show changes nothing.
  t.Show();
  EXPECT_FALSE(t.rootObj->activeSelf());
  // A later run reads the flag from the saved store.
  eng::prefs::PreferenceStore reloaded = eng::prefs::PreferenceStore::InFolder(dir);
  // A second store on the same folder knows only what was written to disk, so finding the flag
  // there proves that it was saved and not just kept in memory.
  reloaded.Load();
  eng::prefs::PlayerPrefs::SetStore(&reloaded);
  EXPECT_TRUE(GameSaveData::IsPlayedTutorial());
  // reloaded is a local and ends with this test, so the fixture's store is put back before the
  // pointer to it would dangle.
  eng::prefs::PlayerPrefs::SetStore(store.get());
}

}  // namespace
