// Bad options and bad touch scripts through the real program: each stops the
// run with exit code 2 and one clear line on standard error, and the save
// already in the data folder is left exactly as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Compared byte for byte after each run, so even a rewrite with the same values but other spacing
// would show.
constexpr const char* kSave = R"({"format":1,"values":{"BestScore":{"int":42}}})";

// Binary mode keeps line ends as they are. A missing file reads as empty text, so a deleted save
// fails the comparison too.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BadInputRun, IsRefusedWithExitCodeTwoAndOneLineAndTheSaveIsUntouched) {
  TempDataDir data("bad-input");
  std::ofstream(data.path / "prefs.json", std::ios::binary) << kSave;
  // Writes the script into the data folder and returns the option that names it, with a leading
  // space so it can be appended to the other arguments. The quotes keep a path with spaces in one
  // piece.
  auto script = [&](const std::string& name, const std::string& text) {
    const fs::path path = data.path / name;
    std::ofstream(path, std::ios::binary) << text;
    return " --script '" + path.string() + "'";
  };
  const std::string dir = " --data-dir '" + data.path.string() + "'";

  struct Case {
    std::string name;
    std::string arguments;
    std::string message;  // on standard error
  };
  // Each message is only a part of the expected error text. The empty-folder case leaves out dir
  // because it passes its own --data-dir. The NUL script gives its length, 13, since a plain
  // literal would end at the NUL after "3 ta". A tap in frame 2147483647 is refused although the
  // number is in range, because its lift would need the frame after.
  const Case cases[] = {
      {"a negative frame count", "--headless --frames -1" + dir, "\"-1\" is not a whole number from 0 to 2147483647"},
      {"a frame count beyond int", "--headless --frames 99999999999" + dir, "is not a whole number from 0"},
      {"an empty data folder", "--headless --frames 5 --data-dir ''", "--data-dir needs a folder name"},
      {"a headless run without end", "--headless --frames 0" + dir, "would never end"},
      {"an unknown option", "--headless --no-such-option" + dir, "--no-such-option"},
      {"games without the bot", "--headless --games 3" + dir, "--games needs --autoplay"},
      {"a frame beyond 64 bits' end",
       "--headless --frames 5" + dir + script("overflow.txt", "9223372036854775807 tap 0 375 667\n"),
       "touch script line 1: the frame \"9223372036854775807\" is not a whole number from 1 to 2147483647"},
      {"a tap in the last frame",
       "--headless --frames 5" + dir + script("last.txt", "2147483647 tap 0 375 667\n"),
       "touch script line 1: a tap lifts in the next frame"},
      {"a fifth finger", "--headless --frames 5" + dir + script("finger.txt", "3 tap 4 375 667\n"),
       "touch script line 1: the finger \"4\" is not one of 0 to 3"},
      {"a NUL byte", "--headless --frames 5" + dir + script("nul.txt", std::string("3 ta\0p 0 1 2\n", 13)),
       "touch script line 1: unknown action \"ta\\x00p\""},
      {"binary garbage", "--headless --frames 5" + dir + script("garbage.txt", "\x7f\x1b[2J\xff\xfe tap\n"),
       "the frame \"\\x7f\\x1b[2J\\xff\\xfe\" is not a whole number"},
      {"a missing script", "--headless --frames 5" + dir + " --script '" + (data.path / "none.txt").string() + "'",
       "none.txt\" cannot be read"},
  };
  // The checks are EXPECTs, so one failing case does not hide the others, and the trace names the
  // case. All cases share one folder and one save, so damage done by one run also fails the cases
  // after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SplitResult r = RunGameApart(c.arguments);
    EXPECT_EQ(r.exitCode, 2) << r.errors;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    EXPECT_LT(r.errors.size(), 400u) << "a short message, not a page: " << r.errors;
    // Searches for the character, not a string: "\0" as a string would be empty and found at once.
    // Unprintable bytes from a script must appear escaped, as in \x00.
    EXPECT_EQ(r.errors.find('\0'), std::string::npos) << "no raw bytes of the file are echoed";
    EXPECT_EQ(r.errors.find('\x1b'), std::string::npos) << "no raw bytes of the file are echoed";
    EXPECT_EQ(ReadAll(data.path / "prefs.json"), kSave);
    // A file of this name would show that the run had handled the save, even if prefs.json still
    // read the same.
    EXPECT_FALSE(fs::exists(data.path / "prefs.json.corrupt-1"));
  }
}

// Zero frames is refused above for a headless run with nothing to end it; here --games 1 supplies
// the end.
TEST(BadInputRun, TheFrameLimitZeroMeansNoLimitAndTheHelpSaysSo) {
  TempDataDir data("frames-zero");
  // No frame limit: the bot's one game ends the run.
  const ProgramResult r = RunGame("--headless --frames 0 --autoplay --games 1 --seed 4 --log --data-dir '" +
                                  data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The exit code alone would not show that a game was really played to its end.
  EXPECT_NE(r.output.find("autoplay: game over"), std::string::npos) << r.output;

  const ProgramResult help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* part : {"0: no limit", "Exit codes: 0", "1 it failed", "2 a bad option", "<frame> tap <finger>",
                           "fingers are 0 to 3", "--audio-out"})
    EXPECT_NE(help.output.find(part), std::string::npos) << part;
}

}  // namespace
