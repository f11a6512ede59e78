// Every number a player reads about a game says the same thing: the count
// during play is the pen in play ("Pen 3"), and the result, the new-best
// toast and the title's BEST say pens caught, one less than the stored count.
#include <algorithm>
#include <string>

#include "GameFixture.h"
#include "ui/SpriteNumbers.h"
#include "dialogs/ToastManager.h"

namespace {

class NumbersAgreeTest : public GameFixture {
 protected:
  // The title's BEST as drawn: its digit sprites, highest place first.
  std::string TitleBest() {
    auto* best = engine.FindObjectOfType<SpriteNumbers>();
    if (!best) return "<none>";
    std::string out;
    for (int i = best->NumLength() - 1; i >= 0; --i) {
      const std::string name = best->GetArraySpriteNumbers()[static_cast<std::size_t>(i)]->CurrentSpriteName();
      out += name.substr(name.size() - 1);
    }
    return out;
  }
  ToastManager& Toasts() { return *ToastManager::Instance(); }
};

TEST_F(NumbersAgreeTest, TheResultTheToastTheCountAndTheTitleAgreeOverAHundredGames) {
  int bestPens = -1, total = 0, toasts = 0, newBests = 0;
  for (int game = 0; game < 100; ++game) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    // Mostly short games, now and then a longer one that sets a new best.
    const int catches = game % 13 == 12 ? 4 + game / 26 : (game * 7) % 4;
    Play();
    Run(1);
    ASSERT_EQ(Shown("CountLabel"), "Pen");
    ASSERT_EQ(Shown("ScoreText"), "1");
    for (int c = 0; c < catches; ++c) {
      ASSERT_TRUE(CatchOne());
      ASSERT_EQ(Shown("ScoreText"), std::to_string(c + 2)) << "the pen now in play";
    }
    const std::string toastBefore = Toasts().Newest();
    ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }, 600), 0);
    const bool newBest = catches > bestPens && catches > 0;
    ASSERT_EQ(Shown("ResultScoreText"), std::to_string(catches));
    if (newBest && bestPens >= 0) {
      ++toasts;
      ASSERT_EQ(Toasts().Newest(), "New best: " + std::to_string(catches) + "!");
    } else {
      ASSERT_TRUE(Toasts().Newest() == toastBefore || Toasts().Newest().empty()) << "no toast: " << Toasts().Newest();
    }
    bestPens = std::max(bestPens, catches);
    total += catches + 1;
    newBests += newBest ? 1 : 0;

    RunSeconds(1.0f);
    Run(2);
    ASSERT_TRUE(Active("ResultScoreText"));
    ASSERT_EQ(Shown("ResultCaption"), catches == 1 ? "pen caught" : "pens caught") << "as the panel shows it";
    ASSERT_EQ(Active("ResultNewBest"), newBest);
    ASSERT_EQ(GameSaveData::GetHighLevel(), bestPens + 1) << "stored as the count";
    ASSERT_EQ(GameSaveData::GetAllLevel(), total) << "the total of game counts";

    PenCatchResultManager::Instance()->ClickNextButton();
    RunUntilNoFade();
    ASSERT_TRUE(Active("TitleRoot"));
    ASSERT_EQ(TitleBest(), std::to_string(bestPens)) << "the title's BEST in pens caught";
  }
  EXPECT_GE(newBests, 5) << "the games set several new bests";
  EXPECT_GE(toasts, 4);
}

}  // namespace
