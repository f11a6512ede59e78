/*
 * Checks how PlayerPrefsCustom packs arrays and 3D vectors into a single PlayerPrefs string and
 * reads them back. Numbers and bools are joined with a bar, strings with a line break or a
 * separator the caller picks. The tests look at the raw text after a write and also feed
 * hand-written text to the readers, so both directions are pinned separately. Writers refuse an
 * empty array; number readers refuse the whole text when one element is bad and fall back to the
 * default. PlayerPrefs is shared by the process, so the fixture clears it before and after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/PlayerPrefsCustom.h"

namespace {

using eng::prefs::PlayerPrefs;

class PlayerPrefsCustomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is detached before the wipe, so that DeleteAll does not empty a store some other
    // test had set.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::DeleteAll();
    eng::Log::Clear();
  }
  void TearDown() override { PlayerPrefs::DeleteAll(); }
};

TEST_F(PlayerPrefsCustomTest, NumberArraysAreStoredAsBarSeparatedTextAndReadBack) {
  EXPECT_TRUE(PlayerPrefsCustom::SetIntArray("one", {5}));
  EXPECT_EQ(PlayerPrefs::GetString("one"), "5");
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("one"), std::vector<int>{5});

  // The smallest int is the edge case: its positive counterpart does not fit an int, so reading
  // the digits first and negating afterwards would overflow.
  EXPECT_TRUE(PlayerPrefsCustom::SetIntArray("ints", {1, -2, 3, std::numeric_limits<int>::min()}));
  EXPECT_EQ(PlayerPrefs::GetString("ints"), "1|-2|3|-2147483648");
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("ints"), (std::vector<int>{1, -2, 3, std::numeric_limits<int>::min()}));

  EXPECT_TRUE(PlayerPrefsCustom::SetBoolArray("bools", {true, false}));
  EXPECT_EQ(PlayerPrefs::GetString("bools"), "True|False");
  // Writing gives True and False, but reading ignores case.
  PlayerPrefs::SetString("bools2", "TRUE|false|tRuE");
  EXPECT_EQ(PlayerPrefsCustom::GetBoolArray("bools2"), (std::vector<bool>{true, false, true}));

  EXPECT_TRUE(PlayerPrefsCustom::SetFloatArray("floats", {1.0f, 2.5f, -3.0f, 0.1f, 1e10f, 1e-7f}));
  // Whole floats lose their decimal point, and very large or small ones take an upper-case E with
  // a signed exponent of at least two digits.
  EXPECT_EQ(PlayerPrefs::GetString("floats"), "1|2.5|-3|0.1|1E+10|1E-07");
  EXPECT_EQ(PlayerPrefsCustom::GetFloatArray("floats"), (std::vector<float>{1.0f, 2.5f, -3.0f, 0.1f, 1e10f, 1e-7f}));
}

TEST_F(PlayerPrefsCustomTest, AnEmptyArrayIsRefusedAndTheOldValueStays) {
  PlayerPrefsCustom::SetIntArray("k", {4, 2});
  EXPECT_FALSE(PlayerPrefsCustom::SetIntArray("k", {}));
  EXPECT_FALSE(PlayerPrefsCustom::SetBoolArray("k", {}));
  EXPECT_FALSE(PlayerPrefsCustom::SetFloatArray("k", {}));
  EXPECT_FALSE(PlayerPrefsCustom::SetStringArray("k", std::vector<std::string>{}));
  // Four refused writes later the first value is still there: a refusal neither clears nor
  // overwrites the key.
  EXPECT_EQ(PlayerPrefs::GetString("k"), "4|2");
  EXPECT_FALSE(PlayerPrefsCustom::SetIntArray("fresh", {}));
  EXPECT_FALSE(PlayerPrefs::HasKey("fresh"));
}

TEST_F(PlayerPrefsCustomTest, DefaultsApplyOnlyToAMissingKeyAndAreNotStored) {
  EXPECT_TRUE(PlayerPrefsCustom::GetIntArray("missing").empty());
  // The last two arguments are the fill value and the count, so this gives three sevens. A
  // negative count gives an empty array, not an error.
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("missing", 7, 3), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(PlayerPrefsCustom::GetBoolArray("missing", true, 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(PlayerPrefsCustom::GetFloatArray("missing", 0.5f, 1), std::vector<float>{0.5f});
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("missing", "x", 2), (std::vector<std::string>{"x", "x"}));
  EXPECT_TRUE(PlayerPrefsCustom::GetIntArray("missing", 7, -1).empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

  PlayerPrefsCustom::SetIntArray("present", {1, 2});
  // For a readable key the default's length does not matter either: two stored elements stay two
  // and are not padded to three.
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("present", 7, 3), (std::vector<int>{1, 2}));
}

TEST_F(PlayerPrefsCustomTest, StringArraysKeepEmptyElementsAndSplitAtTheSeparatorInsideAValue) {
  EXPECT_TRUE(PlayerPrefsCustom::SetStringArray("s", {"a", "", "b"}));
  EXPECT_EQ(PlayerPrefs::GetString("s"), "a\n\nb");
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("s"), (std::vector<std::string>{"a", "", "b"}));

  // The element holding the separator comes back as two: the form has no escape.
  PlayerPrefsCustom::SetStringArray("c", ',', {"x,y", "z"});
  EXPECT_EQ(PlayerPrefs::GetString("c"), "x,y,z");
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("c", ','), (std::vector<std::string>{"x", "y", "z"}));
  // Reader and writer must agree on the separator. Read with the default line break, the comma
  // text is one single element.
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("c"), std::vector<std::string>{"x,y,z"});

  // The stored text is "a," and the empty piece after the last comma still counts as an element.
  PlayerPrefsCustom::SetStringArray("trail", ',', {"a", ""});
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("trail", ','), (std::vector<std::string>{"a", ""}));

  // Empty text under an existing key is one empty string, not an empty array. The number readers
  // refuse the same text.
  PlayerPrefs::SetString("empty", "");
  EXPECT_EQ(PlayerPrefsCustom::GetStringArray("empty"), std::vector<std::string>{""});
}

TEST_F(PlayerPrefsCustomTest, Vector3NeedsAtLeastThreeElements) {
  EXPECT_TRUE(PlayerPrefsCustom::SetVector3("v", {1.0f, 2.5f, -3.0f}));
  EXPECT_EQ(PlayerPrefs::GetString("v"), "1|2.5|-3");
  EXPECT_EQ(PlayerPrefsCustom::GetVector3("v"), glm::vec3(1.0f, 2.5f, -3.0f));

  // Too few elements give the zero vector, not a partly filled one such as (1, 2, 0); surplus
  // elements are dropped.
  PlayerPrefs::SetString("short", "1|2");
  EXPECT_EQ(PlayerPrefsCustom::GetVector3("short"), glm::vec3(0.0f));
  PlayerPrefs::SetString("long", "1|2|3|4");
  EXPECT_EQ(PlayerPrefsCustom::GetVector3("long"), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(PlayerPrefsCustom::GetVector3("missing"), glm::vec3(0.0f));
}

// Text that does not read as the array's type is refused whole, with a line,
// instead of giving some made-up elements.
TEST_F(PlayerPrefsCustomTest, BadNumberTextIsRefusedWithALogLine) {
  struct Case {
    const char* text;
    bool intOk, floatOk, boolOk;
  };
  // 2147483648 is one past the largest int, so just the float reader takes it. Blanks around an
  // element and a leading plus are accepted. The bar at the end of "1|2|3|" makes an empty fourth
  // element, which spoils the whole array.
  const Case cases[] = {
      {"", false, false, false},         {"1||2", false, false, false},     {"1|x|3", false, false, false},
      {"2147483648", false, true, false}, {"1.5", false, true, false},       {"0x10", false, false, false},
      {" 4 | +5", true, true, false},    {"True|yes", false, false, false}, {"1|2|3|", false, false, false},
      {"nan|inf", false, true, false},   {"1e999", false, true, false},     {"true| False ", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PlayerPrefs::SetString("bad", c.text);
    eng::Log::Clear();
    EXPECT_EQ(!PlayerPrefsCustom::GetIntArray("bad").empty(), c.intOk);
    EXPECT_EQ(!PlayerPrefsCustom::GetFloatArray("bad").empty(), c.floatOk);
    EXPECT_EQ(!PlayerPrefsCustom::GetBoolArray("bad").empty(), c.boolOk);
    // Each refused read logs one line, so the count is the number of false flags: "1.5" is refused
    // as int and as bool, which makes 2. Clearing the log for each case keeps earlier lines out.
    EXPECT_EQ(eng::Log::Count("PlayerPrefsCustom"), static_cast<std::size_t>(!c.intOk + !c.floatOk + !c.boolOk));
  }
  // The good 1 and 3 are not kept; one bad element makes the whole vector zero.
  PlayerPrefs::SetString("bad", "1|zz|3");
  EXPECT_EQ(PlayerPrefsCustom::GetVector3("bad"), glm::vec3(0.0f));
  // A present but unreadable key gives the default array.
  EXPECT_EQ(PlayerPrefsCustom::GetIntArray("bad", 9, 2), (std::vector<int>{9, 9}));
  // A key that holds an int, not text, is unreadable as an array too.
  PlayerPrefs::SetInt("int", 3);
  EXPECT_TRUE(PlayerPrefsCustom::GetIntArray("int").empty());
}

TEST_F(PlayerPrefsCustomTest, FloatsSurviveTheirSevenDigitText) {
  for (float f : {0.0f, -0.0f, 1.0f / 3.0f, 123456.7f, 3.4e38f, 1.2e-38f, -7.25e-12f}) {
    const auto back = PlayerPrefsCustom::ParseFloat(PlayerPrefsCustom::FormatFloat(f));
    ASSERT_TRUE(back.has_value()) << f;
    // The tolerance is relative, about 0.12 for 123456.7. For the two zeros it is 0, so they must
    // come back equal, though -0.0 could lose its sign unnoticed because it compares equal to 0.0.
    EXPECT_NEAR(*back, f, std::fabs(f) * 1e-6f) << PlayerPrefsCustom::FormatFloat(f);
  }
  // Infinity and NaN are checked by kind, since NaN equals nothing, not even itself.
  EXPECT_TRUE(std::isinf(*PlayerPrefsCustom::ParseFloat(PlayerPrefsCustom::FormatFloat(INFINITY))));
  EXPECT_TRUE(std::isnan(*PlayerPrefsCustom::ParseFloat(PlayerPrefsCustom::FormatFloat(NAN))));
}

}  // namespace
