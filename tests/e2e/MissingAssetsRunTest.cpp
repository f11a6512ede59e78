// A game copied away from its assets (or given an empty assets folder) has no
// pictures and so no buttons to press: it stops at once with exit code 1 and
// a line that says what is missing, instead of a bot waiting for ever on a
// screen it cannot see.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

TEST(MissingAssetsRun, StopsAtOnceWithExitCodeOneAndSaysTheAssetsAreMissing) {
  TempDataDir data("missing-assets");
  TempDataDir assets("empty-assets");
  // The frame bound only keeps a faulty build from running for ever.
  const SplitResult r = RunGameApart("--headless --autoplay --bot-games cutfood --games 1 --seed 5 --frames 20000"
                                     " --assets '" + assets.path.string() + "' --data-dir '" + data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 1) << r.output << r.errors;
  EXPECT_NE(r.errors.find("no sprite collections at " + (assets.path / "sprites").string()), std::string::npos)
      << r.errors;
  EXPECT_NE(r.errors.find("the game's assets are missing"), std::string::npos) << r.errors;
  EXPECT_EQ(r.output.find("headless run over"), std::string::npos) << "no frame is played: " << r.output;
}

}  // namespace
