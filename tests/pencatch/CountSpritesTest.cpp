// The count during play and the best on the title are drawn in digit sprites.
#include "GameFixture.h"

#include "ui/NumberSpriteManager.h"
#include "ui/SpriteNumbers.h"

namespace {

class CountSpritesTest : public GameFixture {
 protected:
  // Joins the texture names of the active sprites in row order, so "1" means exactly one digit is
  // showing. Spare sprites that are switched off add nothing.
  std::string Row() {
    auto* row = engine.FindIncludingInactive("ScoreText")->GetComponent<NumberSpriteManager>();
    std::string out;
    for (const auto& s : row->Sprites())
      if (s && s->gameObject().activeSelf()) out += s->TextureName();
    return out;
  }
};

TEST_F(CountSpritesTest, TheCountShowsEveryPenFromTheFirst) {
  Play();
  Run(1);
  EXPECT_EQ(Row(), "1") << "the count shown when play begins, not the row's default";
  ASSERT_TRUE(CatchOne());
  EXPECT_EQ(Row(), "2");
}

TEST_F(CountSpritesTest, TheTitleShowsTheBestInDigitSprites) {
  Play();
  ASSERT_TRUE(CatchOne());
  ASSERT_TRUE(CatchOne());
  ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }), 0);
  RunSeconds(1.0f);
  PenCatchResultManager::Instance()->ClickNextButton();
  RunUntilNoFade();
  auto* best = engine.FindObjectOfType<SpriteNumbers>();
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->NumLength(), 1);
  // Two catches end the game with a stored count of 3, the missed pen included, and the title
  // shows one less. Index 0 is the ones place; index 1 would be the tens, which a one-digit best
  // leaves hidden.
  EXPECT_EQ(best->GetArraySpriteNumbers()[0]->CurrentSpriteName(), "number_2") << "two pens caught";
  EXPECT_FALSE(best->GetArraySpriteNumbers()[1]->gameObject().activeSelf());
}

}  // namespace
