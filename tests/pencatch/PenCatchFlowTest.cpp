#include <gtest/gtest.h>

#include <filesystem>

#include "content/Content.h"
#include "frame/TitleScript.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenCatchResultManager.h"
#include "pencatch/PenCatchUiManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextTarget.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "save/GameSaveData.h"

namespace {

using Event = eng::analytics::RecordingSink::Event;
using Kind = eng::analytics::RecordingSink::Kind;

// The whole game as the program builds it, on a fresh save folder.
class PenCatchFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("pencatch-flow-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = eng::prefs::PreferenceStore::InFolder(dir);
    eng::prefs::PlayerPrefs::SetStore(&store);
    eng::analytics::Analytics::SetSink(&events);
    GameSaveData::ResetProcessState();
    content::RegisterAll();
    engine.LoadScene(content::kBootScene);
    Run(3);
  }
  void TearDown() override {
    eng::analytics::Analytics::SetSink(nullptr);
    eng::prefs::PlayerPrefs::SetStore(nullptr);
    std::filesystem::remove_all(dir);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
  }
  void RunSeconds(float s) { Run(static_cast<int>(s * 60.0f + 0.5f)); }
  std::string Shown(const char* objectName) {
    eng::GameObject* o = engine.FindIncludingInactive(objectName);
    auto* text = o ? dynamic_cast<eng::TextTarget*>(o->components().front().get()) : nullptr;
    return text ? text->GetText() : "<none>";
  }
  bool Active(const char* objectName) {
    eng::GameObject* o = engine.FindIncludingInactive(objectName);
    return o && o->activeInHierarchy();
  }
  int Saved(const char* key) {
    eng::prefs::PreferenceStore disk = eng::prefs::PreferenceStore::InFolder(dir);
    disk.Load();
    return disk.GetInt(key, -1);
  }

  std::filesystem::path dir;
  eng::prefs::PreferenceStore store;
  eng::analytics::RecordingSink events;
  eng::Engine engine{11};
};

TEST_F(PenCatchFlowTest, BootShowsTheTitleWithAFreshGame) {
  EXPECT_EQ(engine.activeScene().name(), "Scene_Main");
  ASSERT_NE(PenCatchGameManager::Instance(), nullptr);
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_FALSE(Active("PenCatchUI"));
  EXPECT_FALSE(Active("ResultRoot"));
  EXPECT_EQ(Shown("ScoreText"), "0");
  EXPECT_FALSE(PenCatchGameManager::Instance()->IsGameStart());
}

TEST_F(PenCatchFlowTest, ThreeCatchesThenAMiss) {
  eng::Log::Clear();
  engine.FindObjectOfType<TitleScript>()->ClickPlayButton();
  EXPECT_TRUE(eng::Log::Contains("スタート:Level_0"));
  EXPECT_EQ(Shown("ScoreText"), "1");
  EXPECT_FALSE(Active("TitleRoot"));
  EXPECT_TRUE(Active("PenCatchUI"));
  EXPECT_TRUE(GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::MAIN));

  for (int caught = 1; caught <= 3; ++caught) {
    RunSeconds(1.0f);
    PenCatchPlayerManager::Instance()->Catch();
    RunSeconds(PenCatchPlayerManager::NEXT_PEN_TIME);
    EXPECT_EQ(Shown("ScoreText"), std::to_string(caught + 1));
  }
  EXPECT_EQ(PenCatchGameManager::Instance()->Score(), 4);

  RunSeconds(1.0f);
  PenCatchPlayerManager::Instance()->Miss();
  PenCatchGameManager::Instance()->GameEnd();  // a second end changes nothing
  EXPECT_EQ(eng::Log::Count("終了:本数_4"), 1u);
  EXPECT_EQ(Shown("ResultScoreText"), "3");
  EXPECT_EQ(Saved("PREF_ALL_LEVEL"), 4);
  EXPECT_EQ(Saved("PREF_HIGH_LEVEL"), 4);
  EXPECT_FALSE(Active("ResultRoot")) << "the result waits a second";
  Run(59);
  EXPECT_FALSE(Active("ResultRoot"));
  Run(1);
  EXPECT_TRUE(Active("ResultRoot"));

  const std::vector<Event> expected = {{Kind::GameStarted, false, 0.0, "Stage_0"},
                                       {Kind::GameFinished, true, 0.0, "本数_4"}};
  EXPECT_EQ(events.Events(), expected);
}

TEST_F(PenCatchFlowTest, AMissOnTheFirstPenShowsZeroAndSavesOne) {
  engine.FindObjectOfType<TitleScript>()->ClickPlayButton();
  RunSeconds(0.5f);
  PenCatchPlayerManager::Instance()->Miss();
  EXPECT_EQ(Shown("ResultScoreText"), "0");
  EXPECT_EQ(Saved("PREF_ALL_LEVEL"), 1);
  EXPECT_EQ(Saved("PREF_HIGH_LEVEL"), 1);
  ASSERT_EQ(events.Events().size(), 2u);
  EXPECT_EQ(events.Events()[1].level, "本数_1");
}

TEST_F(PenCatchFlowTest, TheResultButtonBringsAFreshScreenWithTheTitle) {
  engine.FindObjectOfType<TitleScript>()->ClickPlayButton();
  PenCatchPlayerManager::Instance()->Miss();
  RunSeconds(1.0f);
  PenCatchGameManager* oldGame = PenCatchGameManager::Instance();
  PenCatchResultManager::Instance()->ClickNextButton();
  PenCatchResultManager::Instance()->ClickNextButton();
  RunSeconds(1.0f);  // fade out, swap the screen, fade in
  PenCatchGameManager* newGame = PenCatchGameManager::Instance();
  ASSERT_NE(newGame, nullptr);
  EXPECT_NE(newGame, oldGame);
  EXPECT_FALSE(newGame->IsGameStart());
  EXPECT_EQ(newGame->Score(), 0);
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_EQ(engine.FindObjectsOfType<PenCatchGameManager>().size(), 1u) << "one game screen, not two";

  // The next game adds to the total and keeps the best.
  engine.FindObjectOfType<TitleScript>()->ClickPlayButton();
  PenCatchPlayerManager::Instance()->Miss();
  EXPECT_EQ(Saved("PREF_ALL_LEVEL"), 2);
  EXPECT_EQ(Saved("PREF_HIGH_LEVEL"), 1);
  EXPECT_EQ(events.Events()[2].level, "Stage_1") << "the best so far goes with the start";
}

}  // namespace
