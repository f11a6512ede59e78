/*
 * Checks the argument tables that tweens are launched with. Hash builds a table from alternating
 * keys and values, and a failed build comes back as an empty result that must be tested before
 * use. CleanArgs then returns a copy with lower-case keys and float numbers, which lookups by
 * lower-case name rely on.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tween/ArgTable.h"

namespace {

TEST(ArgTable, OddLengthListsAreRefused) {
  eng::Log::Clear();
  EXPECT_FALSE(Hash("time", 1.0f, "delay"));
  EXPECT_TRUE(eng::Log::Contains("Tween Error: Hash requires an even number of arguments!", eng::LogLevel::Error));
  EXPECT_FALSE(Hash(std::vector<ArgValue>{"only a key"}));
  // Zero arguments is an even number, so this gives a table without entries, not a refusal.
  ASSERT_TRUE(Hash());
  EXPECT_TRUE(Hash()->empty());
}

TEST(ArgTable, CleaningLowersKeysAndTurnsNumbersIntoFloats) {
  auto args = Hash("Time", 2, "DELAY", 0.5, "EaseType", "linear", "IsLocal", true, "Position", glm::vec3(1, 2, 3));
  ASSERT_TRUE(args);
  // CleanArgs also writes the converted numbers back into the table it is given, as checked at the
  // end.
  const ArgTable clean = CleanArgs(*args);

  ASSERT_TRUE(clean.Find("time") && clean.Find("time")->Is<float>());
  EXPECT_EQ(*clean.Find("time")->Get<float>(), 2.0f);
  ASSERT_TRUE(clean.Find("delay") && clean.Find("delay")->Is<float>());
  EXPECT_EQ(*clean.Find("delay")->Get<float>(), 0.5f);
  EXPECT_EQ(*clean.Find("easetype")->Get<std::string>(), "linear") << "texts stay texts";
  EXPECT_EQ(*clean.Find("islocal")->Get<bool>(), true);
  EXPECT_EQ(*clean.Find("position")->Get<glm::vec3>(), glm::vec3(1, 2, 3));
  EXPECT_FALSE(clean.Contains("Time"));

  // The caller's own table now holds floats, under its own keys.
  EXPECT_TRUE(args->Find("Time")->Is<float>());
  EXPECT_TRUE(args->Find("DELAY")->Is<float>());
  EXPECT_EQ(*args->Find("Time")->Get<float>(), 2.0f);
}

TEST(ArgTable, EntriesKeepTheirOrder) {
  auto args = Hash("b", 1, "a", 2, "c", 3);
  std::string keys;
  for (const auto& [key, value] : *args) keys += key;
  EXPECT_EQ(keys, "bac");
}

TEST(ArgTable, RepeatedOrOddKeysAreLoggedNotFatal) {
  eng::Log::Clear();
  // The pair 7, 8 has a number for its key and is dropped, and the second "time" overwrites the
  // first, so one entry is left.
  auto args = Hash("time", 1, "time", 2, 7, 8);
  ASSERT_TRUE(args);
  EXPECT_EQ(args->size(), 1u);
  EXPECT_EQ(*args->Find("time")->Get<int>(), 2) << "the last value counts";
  EXPECT_TRUE(eng::Log::Contains("given twice", eng::LogLevel::Warning));
  EXPECT_TRUE(eng::Log::Contains("a key must be a text", eng::LogLevel::Warning));

  // Hash tells these two keys apart. They meet only once lowered, and there too the later value,
  // 2, wins.
  auto cased = Hash("Time", 1, "TIME", 2);
  const ArgTable clean = CleanArgs(*cased);
  EXPECT_EQ(clean.size(), 1u);
  EXPECT_EQ(*clean.Find("time")->Get<float>(), 2.0f);
}

TEST(ArgTable, ValuesOfEveryKindGoIn) {
  int called = 0;
  enum class Colour { Red, Blue };
  auto args = Hash("call_back", ArgValue::Action([&] { ++called; }), "button_text",
                   std::vector<std::string>{"OK", "Later"}, "kind", Colour::Blue, "size", 3.5f);
  ASSERT_TRUE(args);
  (*args->Find("call_back")->Get<ArgValue::Action>())();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(args->Find("button_text")->Get<std::vector<std::string>>()->size(), 2u);
  // An enum is stored with its own type and read back through GetAs.
  EXPECT_EQ(args->Find("kind")->GetAs<Colour>(), Colour::Blue);
  EXPECT_EQ(args->Find("size")->ToText(), "3.5");
}

}  // namespace
