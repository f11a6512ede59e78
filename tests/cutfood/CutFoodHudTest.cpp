// The cut-food HUD in the real game: which share label shows after a cut
// and where, the result of a cut (error text, stars, sound) by grade, the
// stage marks' colours, and the saved points' count-up.
#include "CutFoodGameFixture.h"
#include <cstdlib>

#include "audio/AudioManager.h"
#include "cutfood/CutFoodRules.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/BaseSprite.h"
#include "platform/toolkit/Sprite.h"
#include "ui/SpriteController.h"

namespace {

using CutFoodHudTest = CutFoodGameFixture;

glm::vec4 Rgba(int r, int g, int b) { return glm::vec4(r, g, b, 255) / 255.0f; }

// Only the piece nearer to the asked share is labelled, and only when the
// cut missed it by 2 or more; equal misses show nothing.
TEST_F(CutFoodHudTest, TheNearerPieceIsLabelledUnlessTheCutWasCloseOrEven) {
  ASSERT_TRUE(EnterCutFood());
  CutFoodUiManager* hud = CutFoodUiManager::Live();
  const int t = Targets()->GetTargetPercent(0);
  const glm::vec3 left{-0.3f, 0.1f, 0.0f}, right{0.3f, 0.1f, 0.0f};
  struct Case {
    const char* what;
    int p0, p1;
    bool shown0, shown1;
  };
  const Case cases[] = {
      {"equal misses", t - 10, t + 10, false, false},
      {"one off: as good as asked", t + 1, t + 30, false, false},
      {"piece 0 two off", t - 2, t + 30, true, false},
      {"piece 1 nearer", t - 20, t + 5, false, true},
  };
  for (const Case& c : cases) {
    hud->HideEachFoodPercent();
    hud->ShowEachFoodPercent(c.p0, c.p1, left, right);
    const bool any = c.shown0 || c.shown1;
    EXPECT_EQ(Active("EachFoodPercent"), any) << c.what;
    if (!any) continue;
    EXPECT_EQ(hud->eachFoodPercent[0]->gameObject().activeSelf(), c.shown0) << c.what;
    EXPECT_EQ(hud->eachFoodPercent[1]->gameObject().activeSelf(), c.shown1) << c.what;
    EXPECT_EQ(hud->eachFoodPercent[0]->text(), std::to_string(c.p0) + "%") << c.what;
    EXPECT_EQ(hud->eachFoodPercent[1]->text(), std::to_string(c.p1) + "%") << c.what;
  }
  // Pushed away from each other, and held inside the HUD's box.
  hud->ShowEachFoodPercent(t - 20, t + 5, {-40.0f, 0.1f, 0.0f}, {40.0f, 0.1f, 0.0f});
  EXPECT_FLOAT_EQ(hud->eachFoodPercent[0]->transform().localPosition().x, -270.0f);
  EXPECT_FLOAT_EQ(hud->eachFoodPercent[1]->transform().localPosition().x, 270.0f);
}

TEST_F(CutFoodHudTest, ACutsResultShowsItsErrorStarsAndSoundByGrade) {
  ASSERT_TRUE(EnterCutFood());
  CutFoodUiManager* hud = CutFoodUiManager::Live();
  AudioManager* audio = AudioManager::Instance();
  const std::string lit = "rank_star", unlit = "rank_star_none";
  struct Case {
    bool percent;
    int error;
    const char* text;  // nullptr: the error text is not shown
    std::vector<std::string> stars;
    bool cheer, boo;
  };
  const Case cases[] = {
      {true, 0, nullptr, {lit, lit, lit}, true, false},
      {true, 3, "+3%", {lit, lit, unlit}, false, false},
      {true, -7, "-7%", {lit, unlit, unlit}, false, false},
      {true, -12, "-12%", {unlit, unlit, unlit}, false, true},
      {false, 25, "25%", {lit, unlit, unlit}, false, false},
      {false, 10, nullptr, {lit, lit, lit}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    audio->SeStop();
    Targets()->IsTargetPercent = c.percent;
    cutfood::CutOutcome outcome;
    outcome.isTargetPercent = c.percent;
    outcome.error = c.error;
    outcome.grade = outcome.reaction = cutfood::GradeCut(std::abs(c.error), c.percent);
    outcome.points = cutfood::PointsOf(outcome.grade);
    hud->ViewPercentDirection(0, outcome, 1.2f);
    Run(1);
    EXPECT_EQ(Active("ErrorPer"), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(hud->errorPerText->text(), c.text);
    }
    std::vector<std::string> stars;
    for (auto& s : hud->rankStar) stars.push_back(s->Sprite()->CurrentSpriteName());
    EXPECT_EQ(stars, c.stars);
    EXPECT_TRUE(Active("RankStars"));
    EXPECT_EQ(audio->IsSePlaying(SE_INDEX::CHEER_JOY), c.cheer);
    EXPECT_EQ(audio->IsSePlaying(SE_INDEX::BOOING), c.boo);
    RunSeconds(1.3f);
    EXPECT_FALSE(Active("RankStars")) << "gone after its 1.2 s";
    EXPECT_FALSE(Active("ErrorPer"));
  }
}

TEST_F(CutFoodHudTest, StageMarksTakeTheColourOfTheirGuestsGrade) {
  store.SetInt(GameSaveData::KEY_HIGH_LEVEL, 7);
  ASSERT_TRUE(EnterCutFood());
  CutFoodUiManager* hud = CutFoodUiManager::Live();
  const std::pair<CutResultList, glm::vec4> grades[] = {{CutResultList::PERFECT, Rgba(255, 212, 0)},
                                                        {CutResultList::EXCELLENT, Rgba(255, 54, 246)},
                                                        {CutResultList::GOOD, Rgba(0, 246, 0)},
                                                        {CutResultList::BAD, Rgba(0, 195, 255)}};
  for (std::size_t i = 0; i < 4; ++i) {
    Game()->CutResultType[i] = grades[i].first;
    hud->ShowStageUI(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < 9; ++i) {
    const glm::vec4 want = i < 4 ? grades[i].second : Rgba(92, 92, 92);
    const glm::vec4 got = hud->stageSprite[i]->GetColor();
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 0.002f) << "mark " << i;
  }
  hud->ShowStageUI(9);  // not a guest: nothing changes
  EXPECT_NEAR(hud->stageSprite[8]->GetColor().r, 92.0f / 255.0f, 0.002f);
}

// With 3, 6 or 9 guests the bar holds just its marks, the two counts stand
// clear of it at the same distance on both sides, and it is centred under
// the guest counter (the next count once sat on the bar's end); the counts
// are pens caught, as the title's BEST reads.
TEST_F(CutFoodHudTest, TheStageBarFitsItsMarksWithTheCountsClearOfIt) {
  const std::pair<int, int> bestAndGuests[] = {{1, 3}, {5, 6}, {7, 9}};
  for (const auto& [best, guests] : bestAndGuests) {
    SCOPED_TRACE(guests);
    store.SetInt(GameSaveData::KEY_HIGH_LEVEL, best);
    ASSERT_TRUE(EnterCutFood());
    CutFoodUiManager* hud = CutFoodUiManager::Live();
    ASSERT_EQ(Game()->GuestNum, guests);
    const float barX = hud->stageLine->transform().position().x;
    const float halfBar = hud->stageLine->dimensions().x * 0.5f;
    const float barStart = barX - halfBar, barEnd = barX + halfBar;
    EXPECT_NEAR(barX, hud->guestCountText->transform().position().x, 0.01f) << "centred";
    const float firstMark = hud->stageSprite[0]->transform().position().x;
    const float lastMark = hud->stageSprite[static_cast<std::size_t>(guests) - 1]->transform().position().x;
    EXPECT_NEAR(firstMark - barStart, barEnd - lastMark, 0.01f) << "same margin at both ends";
    EXPECT_GT(firstMark - barStart, 12.0f) << "marks inside the bar";
    const float bestAt = hud->stageText[0]->transform().position().x;
    const float nextAt = hud->stageText[1]->transform().position().x;
    EXPECT_NEAR(barStart - bestAt, nextAt - barEnd, 0.01f);
    EXPECT_GE(nextAt - barEnd, 30.0f) << "a two-digit count stays off the bar";
    // The best count as the title shows it: pens caught, one less than stored.
    EXPECT_EQ(hud->stageText[0]->text(), std::to_string(best - 1));
    EXPECT_EQ(hud->stageText[1]->text(), std::to_string(best));
    QuitCutFood();
  }
}

TEST_F(CutFoodHudTest, TheSavedPointsCountUpAndAStopLeavesNoSoundRepeating) {
  ASSERT_TRUE(EnterCutFood());
  CutFoodUiManager* hud = CutFoodUiManager::Live();
  GameSaveData::SetPrevHavePoint(1000);
  GameSaveData::SetHavePoint(1800);
  hud->SetScoreText(1000);
  hud->PlayAddScoreAnim();
  Run(1);
  EXPECT_TRUE(hud->addScoreText->gameObject().activeSelf());
  EXPECT_EQ(hud->addScoreText->text(), "+800");
  RunSeconds(0.75f);  // halfway through the count
  const int halfway = std::stoi(hud->scoreText->text());
  EXPECT_GT(halfway, 1000);
  EXPECT_LT(halfway, 1800);
  RunSeconds(0.5f);
  EXPECT_EQ(hud->scoreText->text(), "1800");

  // Stopped during the count: the saved points at once, and the tick stops.
  GameSaveData::SetPrevHavePoint(1800);
  GameSaveData::SetHavePoint(2300);
  hud->PlayAddScoreAnim();
  RunSeconds(0.7f);
  hud->StopAddScoreAnim();
  EXPECT_EQ(hud->scoreText->text(), "2300");
  EXPECT_FALSE(hud->addScoreText->gameObject().activeSelf());
  AudioManager::Instance()->SeStop();
  RunSeconds(0.5f);
  EXPECT_FALSE(AudioManager::Instance()->IsSePlaying(SE_INDEX::RESULT_SCORE_UP)) << "no tick after the stop";
}

}  // namespace
