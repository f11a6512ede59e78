// Typed values in memory: defaults, types, keys, deletion.
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace {

using eng::prefs::LoadOutcome;
using eng::prefs::PreferenceStore;

TEST(PrefsStore, MissingKeysGiveTheCallersDefault) {
  const PreferenceStore store;
  EXPECT_FALSE(store.HasKey("BestScore"));
  EXPECT_EQ(store.GetInt("BestScore"), 0);
  EXPECT_EQ(store.GetInt("BestScore", 42), 42);
  EXPECT_EQ(store.GetFloat("Volume"), 0.0f);
  EXPECT_EQ(store.GetFloat("Volume", 0.75f), 0.75f);
  EXPECT_EQ(store.GetString("Name"), "");
  EXPECT_EQ(store.GetString("Name", "Guest"), "Guest");
}

// A key set as one type reads as that type only; the other two getters give
// their defaults.
TEST(PrefsStore, AKeyReadsBackOnlyAsTheTypeItWasSetWith) {
  enum class Type { Int, Float, String };
  for (const Type type : {Type::Int, Type::Float, Type::String}) {
    SCOPED_TRACE(static_cast<int>(type));
    PreferenceStore store;
    switch (type) {
      case Type::Int: store.SetInt("k", 7); break;
      case Type::Float: store.SetFloat("k", 7.5f); break;
      case Type::String: store.SetString("k", "seven"); break;
    }
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k", -1), type == Type::Int ? 7 : -1);
    EXPECT_EQ(store.GetFloat("k", -1.0f), type == Type::Float ? 7.5f : -1.0f);
    EXPECT_EQ(store.GetString("k", "none"), type == Type::String ? "seven" : "none");
  }
}

TEST(PrefsStore, SettingAnotherTypeReplacesTheValue) {
  PreferenceStore store;
  store.SetInt("k", 3);
  store.SetString("k", "three");
  EXPECT_EQ(store.Values().size(), 1u);
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "three");
  store.SetInt("k", 4);
  EXPECT_EQ(store.GetInt("k"), 4);
}

TEST(PrefsStore, DeleteKeyRemovesOneKeyAndDeleteAllEvery) {
  PreferenceStore store;
  store.SetInt("a", 1);
  store.SetFloat("b", 2.0f);
  store.SetString("c", "3");
  store.DeleteKey("b");
  store.DeleteKey("never-set");
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetFloat("b", 9.0f), 9.0f);
  EXPECT_TRUE(store.HasKey("c"));
  store.DeleteAll();
  EXPECT_TRUE(store.Values().empty());
  EXPECT_FALSE(store.HasKey("a"));
}

// Keys are compared as whole byte strings: an embedded NUL, an empty key and
// bytes that are not UTF-8 are all keys of their own.
TEST(PrefsStore, AnyByteStringIsADistinctKey) {
  const std::string keys[] = {"", "a", std::string("a\0b", 3), std::string("a\0", 2), "a b", "a\n", "\xff\xfe", "ペン"};
  PreferenceStore store;
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) store.SetInt(keys[i], i);
  ASSERT_EQ(store.Values().size(), std::size(keys));
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) EXPECT_EQ(store.GetInt(keys[i], -1), i) << i;
}

TEST(PrefsStore, ADefaultMadeStoreLivesInMemoryOnly) {
  PreferenceStore store;
  EXPECT_TRUE(store.IsInMemory());
  store.SetInt("k", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.Load(), LoadOutcome::NoFile);
  EXPECT_EQ(store.GetInt("k"), 1);  // Load had nothing to replace the values with
}

}  // namespace
