/*
 * Saves and loads small structs through the preference store as Base64 text of a JSON record
 * holding a type tag and the fields. The fixture empties the store, registers Medal and Trophy and
 * clears the log before each test, so tests share no stored data. One test makes the round trip,
 * one feeds in damaged or foreign records, and one covers the registration rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/Serializable.h"

namespace {

using eng::prefs::PlayerPrefs;

struct Medal {
  int level = 0;
  std::string name;
  std::vector<float> times;
  bool operator==(const Medal&) const = default;
};
// The generated reader requires every listed key and throws when one is absent, which the "missing
// fields" case relies on.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Medal, level, name, times)

struct Trophy {
  int level = 0;
  bool operator==(const Trophy&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Trophy, level)

struct NeverRegistered {
  int x = 0;
};
// The type converts to JSON like the others, so a refusal can only come from its missing
// registration.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NeverRegistered, x)

class SerializableTest : public ::testing::Test {
 protected:
  // The store is chosen before the delete so that the delete acts on the one the test will use.
  // Both registrations run again for each test, so repeating the same type and tag has to succeed.
  void SetUp() override {
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(Serializable::Register<Medal>("Medal"));
    ASSERT_TRUE(Serializable::Register<Trophy>("Trophy"));
    eng::Log::Clear();
  }
  void TearDown() override { PlayerPrefs::DeleteAll(); }

  // Wraps any JSON in the same outer encoding as saved text, letting a case spoil one part of a
  // record at a time.
  static std::string Record(const nlohmann::json& j) { return eng::crypto::Base64Encode(j.dump()); }
};

TEST_F(SerializableTest, ARegisteredTypeRoundTripsThroughTheStore) {
  // 1.5 and 2.25 are exact in binary, so the exact float comparison in operator== holds after the
  // trip through text.
  const Medal gold{3, "gold 金", {1.5f, 2.25f}};
  ASSERT_TRUE(Serializable::SaveData("MEDAL", gold));
  EXPECT_EQ(PlayerPrefs::GetString("MEDAL"), Serializable::LastSavedText());
  // Base64 of a record that names its type.
  const auto bytes = eng::crypto::Base64Decode(PlayerPrefs::GetString("MEDAL"));
  ASSERT_TRUE(bytes.ok());
  EXPECT_EQ(nlohmann::json::parse(bytes.bytes)["type"], "Medal");

  Medal back;
  ASSERT_TRUE(Serializable::Loaddata("MEDAL", back));
  EXPECT_EQ(back, gold);
}

TEST_F(SerializableTest, RefusesWhatIsNotARecordOfTheTypeAskedForAndLeavesTheObjectAlone) {
  // Saved first because the first case below borrows this stored text.
  Serializable::SaveData("TROPHY", Trophy{9});
  const Medal untouched{1, "keep", {}};
  struct Case {
    const char* label;
    std::string text;
    const char* logPart;
  };
  const Case cases[] = {
      {"another registered type", PlayerPrefs::GetString("TROPHY"), "is not the \"Medal\""},
      {"unknown tag", Record({{"type", "std::filesystem::path"}, {"fields", {{"level", 1}}}}), "unknown type tag"},
      {"no tag", Record({{"fields", {{"level", 1}}}}), "no type tag"},
      {"tag not text", Record({{"type", 5}, {"fields", {}}}), "no type tag"},
      {"fields of another shape", Record({{"type", "Medal"}, {"fields", {{"level", "three"}}}}), "cannot read"},
      {"missing fields", Record({{"type", "Medal"}, {"fields", {{"level", 2}}}}), "cannot read"},
      {"not JSON", eng::crypto::Base64Encode("{\"type\":"), "not a stored record"},
      {"a JSON array", Record(nlohmann::json::array({1, 2})), "not a stored record"},
      {"not Base64", "%%%%", "cannot read"},
      {"empty", "", "not a stored record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PlayerPrefs::SetString("MEDAL", c.text);
    eng::Log::Clear();
    // In the "missing fields" case the record holds level 2 but no name. A reader filling the
    // object directly would leave level at 2 before failing, so a level still at 1 shows that
    // nothing was half written.
    Medal m = untouched;
    EXPECT_FALSE(Serializable::Loaddata("MEDAL", m));
    EXPECT_EQ(m, untouched);
    EXPECT_TRUE(eng::Log::Contains(c.logPart)) << (eng::Log::Lines().empty() ? "" : eng::Log::Lines().back().text);
  }
  Medal m = untouched;
  EXPECT_FALSE(Serializable::Loaddata("NO_SUCH_KEY", m));
  EXPECT_TRUE(eng::Log::Contains("nothing stored under \"NO_SUCH_KEY\""));
  EXPECT_EQ(m, untouched);
}

TEST_F(SerializableTest, OnlyRegisteredTypesAreWrittenOrRead) {
  EXPECT_FALSE(Serializable::SaveData("X", NeverRegistered{1}));
  EXPECT_FALSE(PlayerPrefs::HasKey("X"));
  // Written by hand, since SaveData refuses this type; the load is thus tested on a well-formed
  // record.
  PlayerPrefs::SetString("X", Record({{"type", "NeverRegistered"}, {"fields", {{"x", 1}}}}));
  NeverRegistered n;
  EXPECT_FALSE(Serializable::Loaddata("X", n));
  EXPECT_EQ(n.x, 0);
  // A tag is one type's only.
  EXPECT_FALSE(Serializable::Register<NeverRegistered>("Medal"));
  // Repeating the same pair is accepted, but a second tag for an already registered type is not.
  EXPECT_TRUE(Serializable::Register<Medal>("Medal"));
  EXPECT_FALSE(Serializable::Register<Medal>("Medal2"));
}

}  // namespace
