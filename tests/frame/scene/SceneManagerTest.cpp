#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "core/StateBaseClass.h"
#include "frame/scene/LoadingManager.h"
#include "frame/scene/SceneManager.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/tween/TweenService.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A screen that pushes its layer on its first frame, as the game screen does.
struct ScreenDriver : eng::Component {
  int backKeys = 0;
  void Start() override {
    SceneManager::Instance()->AddNowLayerCloseCallBack(LayerClose::Bind<&ScreenDriver::LayerEnd>(this, "LayerEnd"));
  }
  // Counts back key closes alone, so a layer closed for another reason, such as a screen change,
  // leaves the count as it was.
  void LayerEnd(LayerCloseType type) {
    if (type == LayerCloseType::BACK_KEY) ++backKeys;
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  // Builds the object tree by hand: the loading manager sits under the scene manager and is linked
  // to it through references, and the picture starts inactive so that a test can tell when it gets
  // shown.
  void SetUp() override {
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    for (const char* name : {"Scene_MainGame", "Scene_SkinSelect"})
      engine.resources().RegisterTemplate(name, [](eng::GameObject& root) { root.AddComponent<ScreenDriver>(); });
    engine.AddService<eng::audio::AudioService>(
        eng::audio::AudioSettings{.clipFolder = PENCATCH_AUDIO_ASSETS_DIR, .output = eng::audio::Output::Loopback});
    engine.CreateObject("audio").AddComponent<AudioManager>();

    auto& root = engine.CreateObject("SceneManager");
    scenes = &root.AddComponent<SceneManager>();
    auto& loadingObj = engine.CreateObject("Loading", &root);
    loading = &loadingObj.AddComponent<LoadingManager>();
    picture = &engine.CreateObject("LoadingPicture", &loadingObj);
    picture->SetActive(false);
    loading->FADE_TIME = 0.3f;
    loading->mLoading = picture->SelfRef();
    scenes->mLoadingManager = loading->SelfRef<LoadingManager>();
    auto source = std::make_unique<eng::input::ScriptedTouchSource>();
    // The raw pointer has to be taken before the move below, which leaves source empty; the input
    // service owns the object from then on.
    keys = source.get();
    engine.AddService<eng::input::Input>(std::move(source));
  }
  void TearDown() override {
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    // The running game switches log output off, and that would otherwise last into later tests.
    eng::Log::SetOutputEnabled(true);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  // Frames until the fade is over, at most a few seconds' worth.
  int RunUntilFadeEnds() {
    // Steps before it checks, so at least one frame runs even if no fade has begun yet. 399 frames
    // are about 6.7 seconds; a fade still running after that gives -1 instead of a hang.
    for (int i = 1; i < 400; ++i) {
      engine.Step(kFrame);
      if (!scenes->GetFadeFlg()) return i;
    }
    return -1;
  }
  void PressBack() {
    eng::input::TouchScript script;
    // The key is scripted for the coming frame, which the Step below then runs.
    script.Back(engine.clock().frameCount() + 1);
    keys->SetScript(script);
    engine.Step(kFrame);
  }
  // Null when the screen has not been created, so callers check the result before using it.
  ScreenDriver* Driver(SceneType t) {
    eng::GameObject* o = scenes->GetSceneObject(t);
    return o ? o->GetComponent<ScreenDriver>() : nullptr;
  }

  eng::Engine engine{4};
  SceneManager* scenes = nullptr;
  LoadingManager* loading = nullptr;
  eng::GameObject* picture = nullptr;
  eng::input::ScriptedTouchSource* keys = nullptr;
};

TEST_F(SceneManagerTest, TheFirstScreenAppearsAtOnceAndTheFadeEndsAboutATenthLater) {
  engine.Step(kFrame);
  EXPECT_NE(scenes->GetSceneObject(SceneType::MAIN_GAME), nullptr) << "created on the first step";
  EXPECT_FLOAT_EQ(loading->coverAlpha(), 0.0f) << "no visible cover";
  EXPECT_FALSE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME));
  const int frames = RunUntilFadeEnds();
  // Counted after the first step: 6 frames are 0.1 s and 10 are about 0.17 s.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 10);
  EXPECT_FALSE(eng::Log::IsOutputEnabled()) << "the running game logs nothing";
  EXPECT_EQ(engine.runSettings().targetFrameRate, 60);
  EXPECT_EQ(engine.runSettings().vSyncCount, 0);
}

TEST_F(SceneManagerTest, RestartingTheGameScreenBuildsANewOneWithoutLoadingPicture) {
  RunUntilFadeEnds();
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // pointer would dangle.
  eng::Ref<eng::GameObject> old = scenes->GetSceneObject(SceneType::MAIN_GAME)->SelfRef();
  scenes->penHistory = {3, 14, 15};
  scenes->NextScene(SceneType::MAIN_GAME);
  scenes->NextScene(SceneType::SKIN_SELECT);  // the same frame: dropped
  EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME));
  // Game time stands still during the change, yet the fade below must finish, so it cannot depend
  // on scaled time.
  EXPECT_FLOAT_EQ(engine.clock().timeScale(), 0.0f);
  bool pictureShown = false;
  for (int i = 0; i < 120 && scenes->GetFadeFlg(); ++i) {
    engine.Step(kFrame);
    // Gathered over the whole fade, since the picture might be visible for just a few frames.
    pictureShown |= loading->isLoadingPictureShown();
  }
  EXPECT_FALSE(pictureShown);
  eng::GameObject* fresh = scenes->GetSceneObject(SceneType::MAIN_GAME);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(old) << "the old screen is gone";
  EXPECT_TRUE(scenes->CheckNowScene(SceneType::MAIN_GAME));
  EXPECT_TRUE(scenes->CheckPrevScene(SceneType::MAIN_GAME));
  EXPECT_EQ(scenes->penHistory, (std::vector<int>{3, 14, 15}));
  EXPECT_FLOAT_EQ(engine.clock().timeScale(), 1.0f);
  EXPECT_EQ(scenes->LayerCount(), 1u) << "only the new screen's layer";
}

TEST_F(SceneManagerTest, ANewScreenShowsTheLoadingPictureUnlessHidden) {
  RunUntilFadeEnds();
  auto pictureShownDuring = [&](SceneType target) {
    scenes->NextScene(target);
    bool shown = false;
    for (int i = 0; i < 200 && scenes->GetFadeFlg(); ++i) {
      engine.Step(kFrame);
      shown |= loading->isLoadingPictureShown();
    }
    return shown;
  };
  // The request stays pending until a change that would show the picture. The restart has none to
  // hide, so the request survives it and is used up by the first change to the skin screen.
  scenes->HideLoadingText();
  EXPECT_FALSE(pictureShownDuring(SceneType::MAIN_GAME)) << "a restart has no loading time";
  EXPECT_FALSE(pictureShownDuring(SceneType::SKIN_SELECT)) << "the pending hide request is used here";
  EXPECT_TRUE(scenes->CheckNowScene(SceneType::SKIN_SELECT));
  EXPECT_TRUE(pictureShownDuring(SceneType::MAIN_GAME)) << "shown again: the game screen was destroyed";
  EXPECT_FALSE(scenes->GetSceneObject(SceneType::SKIN_SELECT)->activeSelf()) << "kept, only deactivated";
  EXPECT_FALSE(pictureShownDuring(SceneType::SKIN_SELECT)) << "its live instance comes back without loading";
  EXPECT_TRUE(scenes->GetSceneObject(SceneType::SKIN_SELECT)->activeSelf());
}

TEST_F(SceneManagerTest, TheBackKeyGoesToTheTopLayerAndDuringAFadeOnlyPlaysTheSound) {
  RunUntilFadeEnds();
  ScreenDriver* screen = Driver(SceneType::MAIN_GAME);
  ASSERT_NE(screen, nullptr);
  PressBack();
  EXPECT_EQ(screen->backKeys, 1);
  EXPECT_TRUE(AudioManager::Instance()->IsSePlaying(SE_INDEX::BUTTON_COMMON));

  scenes->NextScene(SceneType::MAIN_GAME);
  // A few frames let the fade begin without finishing; the old screen must still exist when its
  // count is read below.
  Run(3);
  PressBack();
  EXPECT_EQ(screen->backKeys, 1) << "the fade holds the top of the stack";
  EXPECT_TRUE(scenes->GetFadeFlg());
}

TEST_F(SceneManagerTest, AScreenChangeStopsTheOldScreensSoundsAndTweens) {
  RunUntilFadeEnds();
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  auto& tweens = eng::tween::TweenService::Of(engine);
  eng::GameObject& mover = engine.CreateObject("mover");  // outlives the screens
  // A looping cheer and a long move on real time, which the pause of the
  // change itself would not hold.
  audio->SePlay(SE_INDEX::CHEER_JOY, true);
  eng::tween::TweenOptions slow;
  // 20 seconds are 1200 frames, and the test steps about 200 at most, so the move cannot end by
  // itself before the checks.
  slow.time = 20.0f;
  slow.ease = easing::EASE_TYPE::linear;
  slow.ignoreTimeScale = true;
  const eng::tween::TweenHandle move = tweens.MoveTo(mover, {.x = 100.0f}, slow);
  Run(2);
  // Both must be running before the change, or the checks after it would pass without proving
  // anything.
  ASSERT_TRUE(audio->IsSePlaying(SE_INDEX::CHEER_JOY));
  ASSERT_TRUE(tweens.IsRunning(move));

  scenes->NextScene(SceneType::SKIN_SELECT);
  for (int i = 0; i < 200 && scenes->GetFadeFlg(); ++i) engine.Step(kFrame);
  ASSERT_TRUE(scenes->CheckNowScene(SceneType::SKIN_SELECT));
  EXPECT_FALSE(audio->IsSePlaying(SE_INDEX::CHEER_JOY));
  EXPECT_FALSE(tweens.IsRunning(move));
  // No tween at all is left, not just the one started here.
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

}  // namespace
