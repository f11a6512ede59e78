// The cut-food game played from the title with swipes through the real
// loop: entering and leaving, what a swipe must be to cut, one swipe over two
// foods, equal pieces over several swipes, the guest history at its limit,
// the upgrades and their limit, the hint shown once, the time running out,
// and a whole game to the result and back with its points saved.
#include <algorithm>
#include <sstream>

#include "CutFoodGameFixture.h"
#include "cutfood/CutFoodTarget.h"
#include "platform/engine/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

using CutFoodPlayTest = CutFoodGameFixture;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

// The screen point of a world point through the game's camera.
glm::vec2 OnScreen(const glm::vec3& world) {
  const glm::vec3 p = CutFoodPlayerManager::Live()->GetWorldCamera(0)->WorldToScreenPoint(world);
  return {p.x, p.y};
}

TEST_F(CutFoodPlayTest, TheTitleButtonOpensTheGameAndTheBackKeyReturnsToTheTitle) {
  ASSERT_TRUE(Active("CutFoodButton"));
  ASSERT_TRUE(EnterCutFood());
  EXPECT_FALSE(Active("TitleRoot"));
  EXPECT_TRUE(Active("TargetRequest"));
  EXPECT_TRUE(Active("StageBar"));
  EXPECT_EQ(Game()->GuestNum, 3) << "a new player's best pen count is 0";
  ASSERT_EQ(events.Events().size(), 1u);
  EXPECT_EQ(events.Events()[0].level, "CutFood");

  // The back key during the game asks first and holds the game still; the
  // back key again (or "Continue") goes on with it; "Quit" leaves.
  DM* dm = DM::Instance();
  ASSERT_NE(dm, nullptr);
  for (const bool byBackKey : {true, false}) {
    const float before = Game()->GetLimitTime(0);
    PressBack();
    Run(40);
    ASSERT_TRUE(dm->IsOpen()) << "the back key asks before quitting";
    EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(SceneType::CUT_FOOD));
    EXPECT_FLOAT_EQ(Game()->GetLimitTime(0), before) << "the clock stands while it asks";
    if (byBackKey) {
      PressBack();
    } else {
      dm->ClickButton(1);
    }
    Run(40);
    EXPECT_FALSE(dm->IsOpen());
    EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(SceneType::CUT_FOOD)) << "the game goes on";
    RunSeconds(0.5f);
    EXPECT_LT(Game()->GetLimitTime(0), before) << "and its clock runs again";
  }
  QuitCutFood();
  EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(SceneType::MAIN_GAME));
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_EQ(engine.FindObjectOfType<Scene_CutFood>(), nullptr) << "the cut-food screen is gone";
  // A second visit is a fresh game.
  ASSERT_TRUE(EnterCutFood());
  EXPECT_EQ(Game()->NowStageNo, 0);
  EXPECT_EQ(Players()->charaCount, 2);
}

// What a release must be to cut: 120 touch units or more, over the food.
TEST_F(CutFoodPlayTest, ShortSwipesTapsAndMissesDoNotCut) {
  ASSERT_TRUE(EnterCutFood());
  const float toPixels = static_cast<float>(engine.screen().height) / 1334.0f;
  // The middle of the food as drawn, on whole pixels so that the swipes' lengths are exact.
  const glm::vec2 food = glm::round(OnScreen(Food()->GetComponent<eng::render::MeshRenderer>()->GetWorldBounds().center));
  struct Case {
    const char* what;
    glm::vec2 from, to;
    bool splits;  // a split sequence begins
  };
  const Case cases[] = {
      {"a tap", food, food, false},
      {"119.9 units", food + glm::vec2(0, 60) * toPixels, food - glm::vec2(0, 59.9f) * toPixels, false},
      {"well off the food", food + glm::vec2(300, 200) * toPixels, food + glm::vec2(300, -200) * toPixels, true},
  };
  int splits = 0;
  for (const Case& c : cases) {
    Swipe(c.from, c.to);
    if (c.splits) ++splits;
    EXPECT_EQ(Knife()->SplitCount(), splits) << c.what;
    ASSERT_TRUE(WaitForKnife(120)) << c.what;
    EXPECT_EQ(Targets()->GetAllSliceObjects().size(), 1u) << c.what << ": the food is whole";
    EXPECT_EQ(Players()->GradedCuts(), 0) << c.what;
  }
  // The miss gives the knife back within half a second and changes nothing else.
  EXPECT_TRUE(Knife()->CheckControlState(CutFoodPlayer::ControlState::Control));
  // Exactly 120 units across the food cuts it.
  Swipe(food + glm::vec2(0, 60) * toPixels, food - glm::vec2(0, 60) * toPixels);
  EXPECT_EQ(Knife()->SplitCount(), splits + 1);
  RunSeconds(0.5f);
  EXPECT_GE(Targets()->GetAllSliceObjects().size(), 2u);
  EXPECT_TRUE(Knife()->CheckControlState(CutFoodPlayer::ControlState::CutInterval));
}

// One swipe across two foods cuts both, and only the first report is graded.
TEST_F(CutFoodPlayTest, ASwipeAcrossTwoFoodsCutsBothAndGradesOne) {
  ASSERT_TRUE(EnterCutFood());
  eng::GameObject* first = Food();
  ASSERT_NE(first, nullptr);
  first->transform().SetLocalPosition({-0.55f, 0.0f, 0.0f});
  eng::GameObject* second = Targets()->CreateCutFoodTarget(cutfood::TargetType::Orange, 0);
  ASSERT_NE(second, nullptr);
  second->transform().SetLocalPosition({0.55f, 0.0f, 0.0f});
  Run(2);
  const glm::vec2 a = OnScreen({-1.2f, 0.3f, 0.0f}), b = OnScreen({1.2f, 0.3f, 0.0f});
  Swipe(a, b, 14);
  RunSeconds(0.5f);
  EXPECT_GE(Targets()->GetAllSliceObjects().size(), 4u) << "both foods in pieces";
  RunSeconds(1.0f);
  EXPECT_EQ(Players()->GradedCuts(), 1);
}

// Equal pieces: a swipe that leaves too few gives the knife back ungraded.
TEST_F(CutFoodPlayTest, AnEqualPiecesRequestIsGradedWhenEnoughPiecesLie) {
  GameSaveData::SetPlayedTutorial();  // a first game asks for halves
  ASSERT_TRUE(EnterCutFood());
  CutFoodTargetManager* t = Targets();
  t->IsTargetPercent = false;
  t->SetRandomTargetDivideNum();
  const int wanted = t->GetTargetDivideNum();
  ASSERT_GE(wanted, 3);
  for (int cut = 1; cut < wanted; ++cut) {
    // Off the largest piece, a share of the whole.
    eng::GameObject* largest = nullptr;
    double best = -1.0, total = 0.0;
    for (eng::GameObject* p : t->GetAllSliceObjects()) {
      const double v = CutFoodGameManager::VolumeOfMesh(p->GetComponent<eng::render::MeshRenderer>()->mesh.get());
      total += v;
      if (v > best) {
        best = v;
        largest = p;
      }
    }
    ASSERT_TRUE(SwipeShare(*largest, static_cast<float>(total / wanted / best)));
    RunSeconds(0.6f);
    if (cut < wanted - 1) {
      ASSERT_TRUE(WaitForKnife(120)) << "cut " << cut << " leaves too few pieces: cut again";
      EXPECT_EQ(Players()->GradedCuts(), 0);
    }
  }
  RunSeconds(1.0f);
  EXPECT_EQ(Players()->GradedCuts(), 1);
  EXPECT_EQ(static_cast<int>(t->GetAllSliceObjects().size()), wanted);
  RunSeconds(4.0f);
  EXPECT_EQ(Game()->NowStageNo, 1);
  EXPECT_EQ(Game()->SaveResultPercent[0], 0) << "equal pieces keep no result percent";
}

// The counter has 24 guest kinds. A full history (kinds 4 to 23) bars all
// but kinds 0 to 3, so both guests made at the start are among those, and
// each one made pushes the oldest remembered kind out.
TEST_F(CutFoodPlayTest, TheGuestHistoryKeepsTheLastTwentyAndBarsThem) {
  std::string full;
  for (int k = 4; k < 24; ++k) full += std::to_string(k) + ",";
  ASSERT_EQ(Split(full).size(), 20u);
  eng::prefs::PlayerPrefs::SetString("PREF_SELECT_CHARA_NO_ARRAY", full);
  ASSERT_TRUE(EnterCutFood());
  const int first = Game()->SaveGuestNo[0], second = Game()->SaveGuestNo[1];
  EXPECT_LT(first, 4) << "only the kinds not remembered";
  EXPECT_LT(second, 4);
  EXPECT_NE(first, second) << "the first guest is remembered before the second is drawn";
  const std::vector<std::string> history = Split(eng::prefs::PlayerPrefs::GetString("PREF_SELECT_CHARA_NO_ARRAY"));
  ASSERT_EQ(history.size(), 20u);
  EXPECT_EQ(history.front(), "6") << "the two oldest dropped for the two guests made";
  EXPECT_EQ(history[18], std::to_string(first));
  EXPECT_EQ(history[19], std::to_string(second));
}

// Whatever the history holds, the kind that came last never comes straight again.
TEST_F(CutFoodPlayTest, NoGuestKindComesTwiceInARow) {
  ASSERT_TRUE(EnterCutFood());
  const int kinds = static_cast<int>(Players()->guestTemplates.size());
  ASSERT_GE(kinds, 2);
  std::vector<std::string> histories{"0,", std::string()};
  for (int i = 0; i < 20; ++i) histories[1] += "0,";  // every entry the last kind
  std::string allButLast;
  for (int i = 0; i < 20; ++i) allButLast += std::to_string(i % kinds) + ",";
  histories.push_back(allButLast);
  for (const std::string& h : histories) {
    eng::prefs::PlayerPrefs::SetString("PREF_SELECT_CHARA_NO_ARRAY", h);
    for (int guest = 0; guest < 40; ++guest) {
      const std::string last = Split(eng::prefs::PlayerPrefs::GetString("PREF_SELECT_CHARA_NO_ARRAY")).back();
      const int kind = Players()->DrawGuestKind();
      EXPECT_NE(std::to_string(kind), last) << "history " << h << ", guest " << guest;
      CutFoodPlayerManager::SaveSelectCharaNoArray(kind);
    }
  }
}

// Ten upgrades at 1000 to 10000 points; the eleventh is refused without a sound.
TEST_F(CutFoodPlayTest, UpgradesBuyDecorationsUpToTen) {
  GameSaveData::SetHavePoint(60000);
  ASSERT_TRUE(EnterCutFood());
  auto* ui = CutFoodUiManager::Live();
  int spent = 0;
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(Shown("UpgradeLevel"), "Lv." + std::to_string(n));
    EXPECT_EQ(Shown("UpgradePoint"), std::to_string(1000 * n));
    ui->ClickUpgradeBtn();
    spent += 1000 * n;
    EXPECT_EQ(GameSaveData::GetUpgradeNum(), n);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 60000 - spent);
    // The counter has five decorations: the sixth upgrade on buys none.
    if (n <= 5) {
      EXPECT_TRUE(Active(("Decoration" + std::to_string(n - 1)).c_str()));
    }
  }
  EXPECT_EQ(Shown("UpgradePoint"), "MAX") << "no price offered for an upgrade that is not sold";
  EXPECT_FALSE(Active("UpgradePointUnit"));
  EXPECT_EQ(Shown("UpgradeLevel"), "Lv.10");
  ui->ClickUpgradeBtn();
  EXPECT_EQ(GameSaveData::GetUpgradeNum(), 10);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 60000 - spent) << "the eleventh is not sold";
  EXPECT_EQ(Disk().GetInt("PREF_UPGRADE", -1), 10);
  EXPECT_EQ(Disk().GetInt("HAVE_POINT", -1), 5000);
  // Buying does not stop a guest on the way in (the knife still comes back).
  Swipe(OnScreen({0.0f, 0.9f, 0.0f}), OnScreen({0.0f, -0.2f, 0.0f}));
  RunSeconds(6.0f);
  EXPECT_TRUE(WaitForKnife(300));
}

TEST_F(CutFoodPlayTest, TheHintShowsOnceUntilTheFirstTouch) {
  ASSERT_FALSE(GameSaveData::IsPlayedTutorial());
  ASSERT_TRUE(EnterCutFood());
  Run(2);
  EXPECT_TRUE(Active("TutorialRoot"));
  Tap(OnScreen({0.0f, 0.3f, 0.0f}));
  EXPECT_FALSE(Active("TutorialRoot"));
  EXPECT_EQ(Disk().GetInt("PREF_PLAY_TUTORIAL", 0), 1);
  QuitCutFood();
  ASSERT_TRUE(EnterCutFood());
  Run(2);
  EXPECT_FALSE(Active("TutorialRoot")) << "a player who has swiped does not see it again";
}

TEST_F(CutFoodPlayTest, TheClockRunsWhileTheKnifeWaitsAndEndsTheGame) {
  ASSERT_TRUE(EnterCutFood());
  const float before = Game()->GetLimitTime(0);
  RunSeconds(1.0f);
  EXPECT_NEAR(Game()->GetLimitTime(0), before - 1.0f, 0.05f);
  Game()->RunDownLimitTime(0, Game()->GetLimitTime(0) - 0.5f);
  eng::Log::Clear();
  RunSeconds(0.6f);
  EXPECT_TRUE(Game()->IsGameEnd());
  EXPECT_TRUE(eng::Log::Contains("TimeUpEnd"));
  RunSeconds(1.1f);
  EXPECT_TRUE(Active("ResultRoot"));
  EXPECT_FALSE(Active("TimeGauge"));
}

// A whole game: every guest served with aimed swipes, the result, its points
// saved, and the result's button back to the title.
TEST_F(CutFoodPlayTest, EveryGuestServedThenTheResultAndThePointsSaved) {
  ASSERT_TRUE(EnterCutFood());
  const int guests = Game()->GuestNum;
  for (int g = 0; g < guests; ++g) {
    ASSERT_TRUE(WaitForKnife()) << "guest " << g;
    CutFoodTargetManager* t = Targets();
    t->IsTargetPercent = true;  // aimed at a share; equal pieces are played above
    ASSERT_TRUE(SwipeShare(*Food(), static_cast<float>(t->GetTargetPercent(0)) / 100.0f));
    ASSERT_GT(RunUntil([&] { return Game()->NowStageNo == g + 1; }, 600), 0) << "guest " << g;
    EXPECT_LE(static_cast<int>(Game()->CutResultType[static_cast<std::size_t>(g)]),
              static_cast<int>(CutResultList::EXCELLENT))
        << "an aimed swipe is close";
  }
  ASSERT_GT(RunUntil([&] { return Active("ResultRoot"); }, 300), 0);
  const int score = Game()->GetScore(0);
  EXPECT_GE(score, 500 * guests);
  EXPECT_EQ(Shown("TotalScore"), std::to_string(score));
  EXPECT_EQ(Disk().GetInt("HAVE_POINT", -1), score);
  EXPECT_EQ(Split(Disk().GetString("PREF_SELECT_CHARA_NO_ARRAY", "")).size(), static_cast<std::size_t>(guests + 1));
  RunSeconds(1.2f);
  EXPECT_EQ(Shown("ScoreText"), std::to_string(score)) << "the count-up ends on the saved points";
  ResultManager::Instance()->ClickNextButton();
  RunUntilNoFade();
  EXPECT_TRUE(Active("TitleRoot"));
}

}  // namespace
