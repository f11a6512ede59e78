// The skin-select screen as a player meets it: opened from the title's Skin
// button, skins picked and scrolled with scripted touches through the frame
// loop, the choice saved and worn by the hand back on the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "screens/TitleScript.h"
#include "platform/engine/Log.h"
#include "skins/ScrollBarManager.h"
#include "skins/ScrollManager.h"
#include "skins/SkinSelectManager.h"
#include "pencatch/PenCatchResultManager.h"
#include "skins/SkinSelectScene.h"
#include "dialogs/DM.h"

namespace {

// Design units (origin at the centre, y up) to screen pixels (origin bottom left).
glm::vec2 Screen(float x, float y) { return {x + 375.0f, y + 667.0f}; }

class SkinScreenTest : public GameFixture {
 protected:
  SkinSelectScene* SkinScreen() { return engine.FindObjectOfType<SkinSelectScene>(true); }
  ScrollManager* Scroll() { return SkinScreen()->scrollManager.Get(); }
  float PanelX() { return Scroll()->GetScrollObj()->localPosition().x; }
  // The middle of skin button n while the panel is at rest at x.
  glm::vec2 ButtonPoint(int n, float panelX = 0.0f) {
    return Screen(-250.0f + 250.0f * static_cast<float>(n % 4) + panelX, -70.0f - 250.0f * static_cast<float>(n / 4));
  }
  void TapAt(glm::vec2 p) {
    TapNextFrame(p);
    Run(3);
  }
  void OpenSkinScreen() {
    TapAt(Screen(-125.0f, -575.0f));  // the title's Skin button
    ASSERT_TRUE(SkinScreen()->IsShown());
  }
  SkinSelectBtn& Button(int n) { return *SkinScreen()->ButtonAt(n); }
  int Previewed() { return SkinScreen()->skinSelectManager.Get()->GetSelectUniformNo(); }
  // The button under the selection frame.
  int FramedButton() {
    eng::GameObject* frame = SkinScreen()->selectSkinFrame.Get();
    for (int n = 0; n < 8; ++n)
      if (frame->parent() == &Button(n).Button()->gameObject()) return n;
    return -1;
  }
  bool HandWears(int skin) {
    PenCatchPlayer* hand = Hand();
    if (!hand) return false;
    for (int i = 0; i < 8; ++i)
      if (hand->openHandSkin[static_cast<std::size_t>(i)].Get()->activeSelf() != (i == skin)) return false;
    return true;
  }
  void Drag(glm::vec2 from, glm::vec2 by, int frames) {
    eng::input::TouchScript s;
    s.Drag(engine.clock().frameCount() + 1, 0, from, from + by, frames);
    touches->SetScript(s);
  }
  int RunUntilPanelRests() {
    return RunUntil([&] { return !Scroll()->IsScrollFlg() && !Scroll()->IsGliding() && !Scroll()->IsTouchFlg(); });
  }
};

TEST_F(SkinScreenTest, AFreshPlayerOpensItFromTheTitleWithSkinZeroFramedAndTheRestLabelled) {
  EXPECT_TRUE(Active("TitleRoot"));
  OpenSkinScreen();
  EXPECT_FALSE(Active("TitleRoot"));
  EXPECT_EQ(Saved(GameSaveData::KEY_SELECT_SKIN_NO), -1);  // nothing stored yet: skin 0 by default
  EXPECT_TRUE(GameSaveData::IsUnlockSkin(0));
  EXPECT_EQ(Saved("IS_SKIN_UNLOCK_0"), 1);
  EXPECT_EQ(FramedButton(), 0);
  EXPECT_EQ(Previewed(), 0);
  // Totals as stored; bests as pens caught, one less than the stored threshold.
  const char* labels[] = {"", "Total 50", "Total 100", "Total 200", "Best 9", "Best 19", "Best 29", "Best 39"};
  EXPECT_TRUE(Button(0).IsUnlock());
  for (int n = 1; n < 8; ++n) {
    EXPECT_FALSE(Button(n).IsUnlock()) << n;
    EXPECT_EQ(Button(n).legendaryLevelText.Get()->GetText(), labels[n]);
    EXPECT_TRUE(Button(n).legendaryLevelText.Get()->gameObject().activeInHierarchy()) << n;
  }
  // Only the legendary tab's buttons; the unlock button hidden there.
  EXPECT_FALSE(Active("UnlockButton"));
}

TEST_F(SkinScreenTest, ALockedPickIsPreviewedOnlyAndTheChoiceStays) {
  OpenSkinScreen();
  TapAt(ButtonPoint(1));
  EXPECT_EQ(Previewed(), 1);
  EXPECT_EQ(FramedButton(), 1);
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 0);
  TapAt(ButtonPoint(1));  // again: nothing changes
  EXPECT_EQ(Previewed(), 1);
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 0);
  // Leaving: the title's hand wears the skin in use, not the locked one.
  TapAt(Screen(-215.0f, -590.0f));
  EXPECT_FALSE(SkinScreen()->IsShown());
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_TRUE(HandWears(0));
}

TEST_F(SkinScreenTest, ItOpensOnTheSkinInUseInTheLastColumnAndALockedPreviewSaysWhatUnlocksIt) {
  GameSaveData::SetUnlockSkin(3);
  GameSaveData::SetSelectSkinNo(3);  // the fourth column, beyond the three the panel shows
  OpenSkinScreen();
  Run(2);
  const float end = Scroll()->GetEndAnchorLocalPos().x;
  ASSERT_LT(end, -1.0f);
  EXPECT_FLOAT_EQ(PanelX(), end) << "scrolled so the skin in use is in sight";
  EXPECT_FLOAT_EQ(Scroll()->GetStartPos().x, 0.0f) << "the panel's range is kept";
  EXPECT_EQ(FramedButton(), 3);
  EXPECT_FALSE(Active("PreviewLock")) << "the skin in use is no secret";

  TapAt(ButtonPoint(1, PanelX()));  // skin 1: locked until a total of 50
  EXPECT_EQ(Previewed(), 1);
  EXPECT_TRUE(Active("PreviewLock"));
  EXPECT_EQ(Shown("PreviewLockText"), "Locked: Total 50");
  TapAt(ButtonPoint(5, PanelX()));  // skin 5: a best of 20, that is 19 pens caught
  EXPECT_EQ(Shown("PreviewLockText"), "Locked: Best 19");
  TapAt(ButtonPoint(3, PanelX()));
  EXPECT_FALSE(Active("PreviewLock"));

  // Back at the title and in again: the first column's skin in use opens the panel at its start.
  GameSaveData::SetSelectSkinNo(0);
  TapAt(Screen(-215.0f, -590.0f));
  RunSeconds(0.5f);
  OpenSkinScreen();
  Run(2);
  EXPECT_FLOAT_EQ(PanelX(), 0.0f);
}

TEST_F(SkinScreenTest, AResultThatCrossesALimitShowsTheBannerAndBadgesTheSkinButtonUntilAVisit) {
  const auto playOneCatch = [&] {
    Play();
    ASSERT_TRUE(CatchOne());
    ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }, 600), 0);
    RunSeconds(1.0f);
    Run(2);
    ASSERT_TRUE(Active("ResultScoreText"));
  };
  const auto next = [&] {
    PenCatchResultManager::Instance()->ClickNextButton();
    RunUntilNoFade();
  };
  // A first game of a fresh player: the starting skin is no news.
  playOneCatch();
  EXPECT_FALSE(Active("ResultUnlockBanner"));
  next();
  EXPECT_FALSE(Active("SkinBadge"));

  GameSaveData::AddAllLevel(46);  // a total of 48: the next game's count of 2 makes 50
  playOneCatch();
  EXPECT_TRUE(Active("ResultUnlockBanner"));
  EXPECT_EQ(PenCatchResultManager::Instance()->UnlockedSkins(), std::vector<int>{1});
  EXPECT_EQ(Saved("IS_SKIN_UNLOCK_1"), 1) << "unlocked and saved as the result shows";
  next();
  EXPECT_TRUE(Active("SkinBadge"));

  // Another game that unlocks nothing: the badge stays, no banner.
  playOneCatch();
  EXPECT_FALSE(Active("ResultUnlockBanner"));
  next();
  EXPECT_TRUE(Active("SkinBadge"));

  OpenSkinScreen();
  EXPECT_TRUE(Button(1).IsUnlock());
  TapAt(Screen(-215.0f, -590.0f));  // back to the title
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_FALSE(Active("SkinBadge")) << "seen";
}

TEST_F(SkinScreenTest, ATotalOfFiftyUnlocksTheSecondSkinWhichIsSavedAndWornByTheHand) {
  GameSaveData::AddAllLevel(50);
  OpenSkinScreen();
  EXPECT_TRUE(Button(1).IsUnlock());
  EXPECT_EQ(Saved("IS_SKIN_UNLOCK_1"), 1);
  EXPECT_FALSE(Button(2).IsUnlock());
  eng::Log::Clear();
  TapAt(ButtonPoint(1));
  EXPECT_EQ(Saved(GameSaveData::KEY_SELECT_SKIN_NO), 1);  // on disk at once
  EXPECT_TRUE(eng::Log::Contains("スキン保存 1"));
  EXPECT_EQ(FramedButton(), 1);
  PressBack();  // the back key leads to the title too
  Run(2);
  EXPECT_FALSE(SkinScreen()->IsShown());
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_TRUE(HandWears(1));
}

// Through the screen: results exactly at each limit unlock that skin when
// the screen opens; one below leaves it locked with its condition shown.
TEST_F(SkinScreenTest, EachLimitExactlyReachedUnlocksOneBelowDoesNot) {
  const int limits[8] = {0, 50, 100, 200, 10, 20, 30, 40};
  for (int skin = 1; skin < 8; ++skin)
    for (int below : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "skin " << skin << (below ? " one below" : " at the limit"));
      for (int i = 0; i < 8; ++i) GameSaveData::SetLockSkin(i);
      store.SetInt(GameSaveData::KEY_ALL_LEVEL, skin <= 3 ? limits[skin] - below : 0);
      store.SetInt(GameSaveData::KEY_HIGH_LEVEL, skin <= 3 ? 0 : limits[skin] - below);
      RunSeconds(0.4f);  // the Skin button rests a moment after each click
      OpenSkinScreen();
      EXPECT_EQ(Button(skin).IsUnlock(), below == 0);
      EXPECT_EQ(GameSaveData::IsUnlockSkin(skin), below == 0);
      PressBack();
      ASSERT_FALSE(SkinScreen()->IsShown());
    }
}

// Each skin's preview model is made the first time it is shown and kept,
// hidden while another is shown; the outline is made afresh for each.
TEST_F(SkinScreenTest, PreviewModelsAreMadeOnceAndKeptHidden) {
  OpenSkinScreen();
  SkinSelectManager* preview = SkinScreen()->skinSelectManager.Get();
  eng::GameObject* first = preview->PreviewOf(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(preview->PreviewOf(1), nullptr);
  TapAt(ButtonPoint(1));
  eng::GameObject* second = preview->PreviewOf(1);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(preview->rootUniformOutlineOperation.Get()->childCount(), 1u);
  TapAt(ButtonPoint(0));
  EXPECT_EQ(preview->PreviewOf(0), first);  // the same object, shown again
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  Run(1);  // the old outline goes at the end of the frame
  EXPECT_EQ(preview->rootUniformOutlineOperation.Get()->childCount(), 1u);
  // The characters sit on the screens' layer, drawn by the 2-D camera.
  EXPECT_EQ(first->layer(), SkinScreen()->rootObj.Get()->layer());
}

TEST_F(SkinScreenTest, ResultsUnlockBestSkinsWhenTheScreenOpens) {
  // Games totalling 35 with a best of 20.
  GameSaveData::AddAllLevel(35);
  GameSaveData::SetHighLevel(20);
  OpenSkinScreen();
  for (int n = 0; n < 8; ++n) EXPECT_EQ(Button(n).IsUnlock(), n == 0 || n == 4 || n == 5) << n;
  TapAt(ButtonPoint(5));
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 5);
}

TEST_F(SkinScreenTest, AStoredSkinOutOfRangeFallsBackToSkinZeroWithItsLogLine) {
  GameSaveData::SetSelectSkinNo(9);
  eng::Log::Clear();
  OpenSkinScreen();
  EXPECT_TRUE(eng::Log::Contains("キャラ番号が存在しません！ --> 9", eng::LogLevel::Error));
  EXPECT_EQ(Saved(GameSaveData::KEY_SELECT_SKIN_NO), 0);
  EXPECT_EQ(Previewed(), 0);
  EXPECT_EQ(FramedButton(), 0);
}

TEST_F(SkinScreenTest, ADragShorterThanTheMinimumIsATapALongerOnePicksNothing) {
  GameSaveData::AddAllLevel(100);
  OpenSkinScreen();
  // 6 units: below the 10 a drag needs; the button under it is picked.
  Drag(ButtonPoint(1), {-6.0f, 0.0f}, 3);
  Run(6);
  EXPECT_FALSE(Scroll()->IsScrollFlg());
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 1);
  RunUntilPanelRests();
  // 120 units, released over skin 2's button as the panel follows: no pick.
  Drag(ButtonPoint(2), {-120.0f, 0.0f}, 8);
  Run(10);
  EXPECT_GE(Scroll()->GetScrollLength(), 50.0f);
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 1);
  EXPECT_EQ(FramedButton(), 1);
}

TEST_F(SkinScreenTest, TheGridScrollsWithInertiaAndSpringsBackAtTheEnds) {
  OpenSkinScreen();
  const float end = Scroll()->GetEndAnchorLocalPos().x;
  EXPECT_FLOAT_EQ(end, -250.0f);  // four columns, three shown, 250 apart
  // A fling to the left: it keeps going after the release and stops at the end.
  Drag(ButtonPoint(1), {-150.0f, 0.0f}, 5);
  Run(6);
  const float atRelease = PanelX();
  Run(1);
  EXPECT_LT(PanelX(), atRelease);  // still moving
  float leftmost = PanelX();
  for (int i = 0; i < 600 && (Scroll()->IsScrollFlg() || Scroll()->IsGliding()); ++i) {
    Run(1);
    leftmost = std::min(leftmost, PanelX());
  }
  EXPECT_EQ(PanelX(), end);
  EXPECT_GE(leftmost, end - 90.0f);  // the over-scroll allowance
  // Pulled past the start, it springs back exactly onto it.
  Scroll()->MovePos(0.0f, 0.0f, 0.0f);
  Drag(ButtonPoint(1), {160.0f, 0.0f}, 8);
  Run(9);
  EXPECT_GT(PanelX(), 0.0f);
  EXPECT_LE(PanelX(), 90.0f);
  ASSERT_GT(RunUntilPanelRests(), 0);
  EXPECT_EQ(PanelX(), 0.0f);
}

TEST_F(SkinScreenTest, ATapOnTheScrollBarJumpsTheKnobAndThePanel) {
  OpenSkinScreen();
  TapAt(Screen(200.0f, -470.0f));  // the bar's far end
  ASSERT_GT(RunUntilPanelRests(), 0);
  EXPECT_FLOAT_EQ(PanelX(), -250.0f);
  EXPECT_FLOAT_EQ(SkinScreen()->scrollManager.Get()->scrollBarManager.Get()->GetScrollValue(), 1.0f);
}

TEST_F(SkinScreenTest, WithADialogOpenSkinTapsAreIgnoredAndThePanelStays) {
  GameSaveData::AddAllLevel(50);
  OpenSkinScreen();
  SkinScreen()->OpenDialogSeleCanNotUseSkin();
  RunSeconds(0.8f);  // grown open
  DM* dialog = DM::Instance();
  ASSERT_TRUE(dialog && dialog->IsActive());
  EXPECT_NE(dialog->mDialogText.Get()->GetText().find("have not acquired."), std::string::npos);
  SkinScreen()->ClickSkinSelectBtn(1, 1);  // as the button would call it
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 0);
  Drag(ButtonPoint(2), {-200.0f, 0.0f}, 8);
  Run(12);
  EXPECT_EQ(PanelX(), 0.0f);
  EXPECT_TRUE(Scroll()->IsScrollFlg() == false);
  // Closed, the screen answers again.
  dialog->DialogClose(LayerCloseType::NORMAL);
  RunSeconds(0.8f);
  ASSERT_FALSE(dialog->IsActive());
  TapAt(ButtonPoint(1));
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 1);
}

TEST_F(SkinScreenTest, TheOtherTabsSayTheyAreEmptyTheHighlightFollowsAndNoPriceIsOffered) {
  OpenSkinScreen();
  const auto highlighted = [&] {
    std::vector<int> on;
    for (int t = 0; t < 3; ++t)
      if (SkinScreen()->tabLabels[static_cast<std::size_t>(t)].Get()->GetColor() == SkinScreen()->tabShownColor)
        on.push_back(t);
    return on;
  };
  EXPECT_EQ(highlighted(), std::vector<int>{2});
  EXPECT_FALSE(Active("UnlockButton")) << "no skin has a price";
  EXPECT_FALSE(Active("EmptyTabNote"));
  TapAt(Screen(-235.0f, 115.0f));  // the first tab
  EXPECT_FALSE(Active("SkinBtnAnchor2"));
  EXPECT_TRUE(Active("SkinBtnAnchor0"));
  EXPECT_EQ(highlighted(), std::vector<int>{0});
  EXPECT_FALSE(Active("UnlockButton")) << "nothing offered at \"-1\"";
  EXPECT_TRUE(Active("EmptyTabNote"));
  TapAt(Screen(0.0f, 115.0f));  // the second tab
  EXPECT_EQ(highlighted(), std::vector<int>{1});
  // Opening the screen again shows the legendary tab.
  TapAt(Screen(-215.0f, -590.0f));
  RunSeconds(0.5f);  // the Skin button rests a moment after each click
  OpenSkinScreen();
  EXPECT_TRUE(Active("SkinBtnAnchor2"));
  EXPECT_EQ(highlighted(), std::vector<int>{2});
  EXPECT_FALSE(Active("EmptyTabNote"));
}

}  // namespace
