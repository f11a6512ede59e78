// The pen-catch track heard in the game loop for its length and five seconds
// more, pens caught all the while: the game's own track, round its loop point
// without a click. (The title's and cut food's are heard through the program
// in tests/e2e/MusicRunTest.cpp.)
#include "../e2e/MusicListening.h"
#include "GameFixture.h"

namespace {

using PenCatchMusic = GameFixture;

TEST_F(PenCatchMusic, ThePenCatchTrackPlaysRoundItsLoopWhilePensAreCaught) {
  auto* audio = eng::audio::AudioService::Of(engine);
  ASSERT_TRUE(audio && audio->output() == eng::audio::Output::Loopback);
  const double seconds = static_cast<double>(music_listening::TrackAtMixRate("pen_main").size()) / music_listening::kMixRate;
  ASSERT_GT(seconds, 20.0);
  audio->StartCapture();
  Play();
  const auto heardFor = [&] { return static_cast<double>(audio->capturedMix().size()) / 2.0 / music_listening::kMixRate; };
  while (heardFor() < seconds + 6.0) ASSERT_TRUE(CatchOne()) << "a perfect player keeps the game going";
  EXPECT_FALSE(Game()->IsGameEnd());
  // The catch and fall sounds are as loud as the music: the match is looser.
  music_listening::ExpectTrackLoops(audio->capturedMix(), "pen_main", 0.3, 2.0, 0.5);
}

}  // namespace
