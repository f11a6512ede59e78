// A missed pen is heard and seen before the result: the music goes, a failure
// sound plays, the hand shakes and sags, the screen dims under a "Miss!"
// stamp, and all of it gives way once the result panel is up.
#include "GameFixture.h"
#include "audio/AudioManager.h"
#include "pencatch/PenCatchMissBeat.h"

namespace {

using MissBeat = GameFixture;

bool AnyFailureSound() {
  AudioManager* audio = AudioManager::Instance();
  return audio && (audio->IsSePlaying(SE_INDEX::SE_PEN_FAILURE_1) || audio->IsSePlaying(SE_INDEX::SE_PEN_FAILURE_2) ||
                   audio->IsSePlaying(SE_INDEX::SE_PEN_FAILURE_3));
}

float AlphaOf(eng::Engine& engine, const char* name) {
  eng::GameObject* o = engine.FindIncludingInactive(name);
  if (!o || !o->activeInHierarchy()) return 0.0f;
  for (const auto& c : o->components())
    if (auto* color = dynamic_cast<eng::ColorTarget*>(c.get())) return color->GetColor().a;
  return 0.0f;
}

TEST_F(MissBeat, AMissIsHeardAndSeenWithinTheWaitBeforeTheResult) {
  Play();
  Run(60);  // the title's track fades out, the game's fades in
  ASSERT_TRUE(AudioManager::Instance()->IsBgmPlaying(BGM_INDEX::BGM_PEN_MAIN));
  EXPECT_FALSE(Active("MissDim"));
  const glm::vec3 handAt = Hand()->transform().localPosition();

  // No tap: the game ends two seconds after the release.
  ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }), 0);
  Run(2);
  EXPECT_TRUE(AnyFailureSound());
  EXPECT_TRUE(Active("MissStamp"));
  EXPECT_EQ(Shown("MissStamp"), "Miss!");

  float widest = 0.0f;
  for (int i = 0; i < 24; ++i) {  // the shake
    Run(1);
    widest = std::max(widest, std::fabs(Hand()->transform().localPosition().x - handAt.x));
  }
  EXPECT_GT(widest, 0.02f) << "the hand shakes";
  Run(20);
  EXPECT_LT(Hand()->transform().localPosition().y, handAt.y - 0.1f) << "then sags";
  EXPECT_GT(AlphaOf(engine, "MissDim"), 0.3f) << "the screen has dimmed";
  EXPECT_FALSE(Active("ResultRoot")) << "all within the second before the result";
  Run(20);
  EXPECT_FALSE(AudioManager::Instance()->IsBgmPlaying(BGM_INDEX::BGM_PEN_MAIN)) << "the music has faded out";

  ASSERT_GT(RunUntil([&] { return Active("ResultRoot"); }, 60), 0);
  Run(12);
  EXPECT_FALSE(Active("MissDim")) << "the panel's own backdrop takes over";
  EXPECT_FALSE(Active("MissStamp"));
}

}  // namespace
