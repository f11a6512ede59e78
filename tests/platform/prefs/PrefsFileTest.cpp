// The file's text: its layout, what it refuses, and that every value survives
// a trip through it.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "PrefsTestSupport.h"

namespace {

using eng::prefs::DecodeFile;
using eng::prefs::EncodeFile;
using eng::prefs::Value;
using eng::prefs::ValueMap;

// Floats compare by bits, except that any NaN matches any NaN: the file keeps
// "nan" without its payload.
bool SameValue(const Value& a, const Value& b) {
  // The held type is compared first, so an int 3 and a float 3.0f differ. It also means the
  // std::get<float> on b below cannot throw.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    // One NaN against an ordinary number is a mismatch, so both sides have to be NaN to pass.
    if (std::isnan(*fa) || std::isnan(fb)) return std::isnan(*fa) && std::isnan(fb);
    // Comparing with == would call -0.0f and 0.0f equal, and a minus sign lost in the file would
    // go unnoticed.
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

::testing::AssertionResult SameValues(const ValueMap& a, const ValueMap& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " keys vs " << b.size();
  // Entries are paired by position, which relies on both maps giving equal keys in the same order.
  // Only ia is checked against its end; the size check above keeps ib from running past its own.
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first) return ::testing::AssertionFailure() << "keys differ";
    if (!SameValue(ia->second, ib->second)) return ::testing::AssertionFailure() << "values of a key differ";
  }
  return ::testing::AssertionSuccess();
}

// The layout other tools and the end-to-end tests read.
TEST(PrefsFile, IsTypedJsonWithOneLinePerKey) {
  // The entries are listed out of order on purpose: the text must come out sorted by key, with
  // Name before Volume. 0.1f has to print as 0.1 and not as the longer decimal it really holds,
  // and 3.0f keeps its ".0" although the tag already says float.
  const ValueMap values = {
      {"BestScore", 120}, {"Volume", 0.1f}, {"Name", std::string("ペン \"1\"\n")}, {"Whole", 3.0f}};
  EXPECT_EQ(EncodeFile(values),
            "{\n"
            "  \"format\": 1,\n"
            "  \"values\": {\n"
            "    \"BestScore\": {\"int\": 120},\n"
            "    \"Name\": {\"string\": \"ペン \\\"1\\\"\\n\"},\n"
            "    \"Volume\": {\"float\": 0.1},\n"
            "    \"Whole\": {\"float\": 3.0}\n"
            "  }\n"
            "}\n");
  // With no entries the section closes on its own line, and "hexKeys" is left out because no key
  // needs it.
  EXPECT_EQ(EncodeFile({}), "{\n  \"format\": 1,\n  \"values\": {}\n}\n");
}

// A key and a value take different ways out. A key that is not UTF-8 moves to the "hexKeys"
// section and its value keeps the usual tag, while a value that is not UTF-8 stays under its key
// and changes its tag from "string" to "bytes".
TEST(PrefsFile, BytesThatAreNotUtf8GoOutAsHex) {
  // 0xC3 opens a two-byte sequence, but "(" is 0x28 and cannot continue one, so the value is
  // written as the hex c328.
  const ValueMap values = {{"\xff", 1}, {"raw", std::string("\xc3(")}};
  EXPECT_EQ(EncodeFile(values),
            "{\n"
            "  \"format\": 1,\n"
            "  \"values\": {\n"
            "    \"raw\": {\"bytes\": \"c328\"}\n"
            "  },\n"
            "  \"hexKeys\": {\n"
            "    \"ff\": {\"int\": 1}\n"
            "  }\n"
            "}\n");
}

TEST(PrefsFile, ReadsWhatAPersonMightWriteByHand) {
  const auto decoded = DecodeFile(
      R"({"format":1,"values":{"a":{"float":3},"b":{"float":"-inf"},"c":{"int":-2147483648},)"
      R"("d":{"bytes":"C328"},"e":{"string":"\u30da\u0000"}},"hexKeys":{}})");
  ASSERT_TRUE(decoded.ok) << decoded.error;
  // In UTF-8 ペ takes three bytes, so with the NUL the string is 4 bytes long. The length is given
  // because a plain literal would end at the NUL.
  EXPECT_TRUE(SameValues(decoded.values, {{"a", 3.0f},
                                          {"b", -std::numeric_limits<float>::infinity()},
                                          {"c", std::numeric_limits<int>::min()},
                                          {"d", std::string("\xc3\x28")},
                                          {"e", std::string("ペ\0", 4)}}));
}

// Each case needs a refusal and a message that contains the given fragment. The wording around a
// fragment can change freely, but a text refused for another reason still fails the test.
TEST(PrefsFile, RefusesAnythingItWouldNotHaveWritten) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Text that merely stops too early is told apart from text that is wrong, so a save cut off
  // midway has its own message. The number cases sit just past the edge: 2147483648 is one above
  // the largest int, and 1e39 is beyond the largest float, about 3.4e38. Hex 61 is the letter a,
  // so a key repeated across the two sections counts as a duplicate just as one repeated within
  // "values" does.
  const Case cases[] = {
      {"", "is empty"},
      {"hello", "not valid JSON"},
      {"\x89PNG\r\n\x1a\n", "not valid JSON"},
      {R"({"format":1,"values":{}} {})", "not valid JSON"},
      {"{\"format\":1,\"values\":{\"a\":{\"string\":\"\xff\"}}}", "not valid JSON"},
      {R"({"format":1,"values":{"a":{"int":3})", "cut short"},
      {R"({"format":1,"val)", "cut short"},
      {"[1,2]", "holds an array instead of an object"},
      {"3", "holds a number instead of an object"},
      {R"({"values":{}})", "no \"format\""},
      {R"({"format":1})", "no \"values\""},
      {R"({"format":2,"values":{}})", "format 2 is newer"},
      {R"({"format":0,"values":{}})", "format number is not one we know"},
      {R"({"format":"1","values":{}})", "\"format\" is not a whole number"},
      {R"({"format":1,"values":[]})", "a section holds an array"},
      {R"({"format":1,"values":{},"extra":0})", "unknown member \"extra\""},
      {R"({"format":1,"format":1,"values":{}})", "appears twice"},
      {R"({"format":1,"values":{"a":3}})", "key \"a\" holds a number instead of an object"},
      {R"({"format":1,"values":{"a":{}}})", "key \"a\" has no value"},
      {R"({"format":1,"values":{"a":{"int":1,"float":2}}})", "more than one value"},
      {R"({"format":1,"values":{"a":{"bool":true}}})", "unknown type \"bool\""},
      {R"({"format":1,"values":{"a":{"int":1.5}}})", "tagged int but holds a number with a fraction"},
      {R"({"format":1,"values":{"a":{"int":"1"}}})", "tagged int but holds a string"},
      {R"({"format":1,"values":{"a":{"int":null}}})", "tagged int but holds null"},
      {R"({"format":1,"values":{"a":{"string":5}}})", "tagged string but holds a number"},
      {R"({"format":1,"values":{"a":{"float":"fast"}}})", "tagged float but holds a string"},
      {R"({"format":1,"values":{"a":{"int":2147483648}}})", "int out of range"},
      {R"({"format":1,"values":{"a":{"int":-99999999999999999999}}})", "int out of range"},
      {R"({"format":1,"values":{"a":{"float":1e39}}})", "float out of range"},
      {R"({"format":1,"values":{"a":{"int":1},"a":{"int":2}}})", "key \"a\" appears twice"},
      {R"({"format":1,"values":{"a":{"int":1}},"hexKeys":{"61":{"int":2}}})", "key \"a\" appears twice"},
      {R"({"format":1,"values":{},"hexKeys":{"6":{"int":2}}})", "is not hex"},
      {R"({"format":1,"values":{"a":{"bytes":"zz"}}})", "bytes of key \"a\" are not hex"},
  };
  for (const Case& c : cases) {
    // The checks in the loop do not stop at a failure, so the trace says which text a failure
    // belongs to.
    SCOPED_TRACE(c.text);
    const auto decoded = DecodeFile(c.text);
    EXPECT_FALSE(decoded.ok);
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
  }
}

// Values from every corner: raw bytes and UTF-8 text, any float bit pattern.
rc::Gen<std::string> AnyText() {
  // inRange leaves out its upper bound, so the last range ends at 0x10FFFF, the highest code
  // point. The gap from 0xD800 to 0xDFFF holds the surrogates, which have no valid UTF-8 form.
  // Giving ASCII a range of its own keeps one-byte characters common; drawn from one big range
  // they would be rare.
  const auto utf8 = rc::gen::map(rc::gen::container<std::vector<std::uint32_t>>(
                                     rc::gen::oneOf(rc::gen::inRange<std::uint32_t>(0, 0x80),
                                                    rc::gen::inRange<std::uint32_t>(0x80, 0xD800),
                                                    rc::gen::inRange<std::uint32_t>(0xE000, 0x110000))),
                                 [](const std::vector<std::uint32_t>& points) {
                                   std::string s;
                                   for (std::uint32_t cp : points) {
                                     // The code point's size decides how many bytes it takes: one
                                     // below 0x80, two below 0x800, three below 0x10000, four
                                     // above. The branches must stay in rising order, since each
                                     // tests only its upper bound.
                                     if (cp < 0x80) {
                                       s += static_cast<char>(cp);
                                     } else if (cp < 0x800) {
                                       s += static_cast<char>(0xC0 | (cp >> 6));
                                       s += static_cast<char>(0x80 | (cp & 0x3F));
                                     } else if (cp < 0x10000) {
                                       // The first byte carries the top bits and each later one
                                       // six more under the marker 0x80. For ペ, 0x30DA, that gives
                                       // 0xE0 | 0x3 = 0xE3, then 0x80 | 0x03 = 0x83, then 0x80 |
                                       // 0x1A = 0x9A.
                                       s += static_cast<char>(0xE0 | (cp >> 12));
                                       s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                                       s += static_cast<char>(0x80 | (cp & 0x3F));
                                     } else {
                                       s += static_cast<char>(0xF0 | (cp >> 18));
                                       s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                                       s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                                       s += static_cast<char>(0x80 | (cp & 0x3F));
                                     }
                                   }
                                   return s;
                                 });
  // Random bytes are seldom valid UTF-8 once there are a few of them, so this half drives the hex
  // forms of keys and values, and the other half the plain strings.
  const auto bytes = rc::gen::container<std::string>(rc::gen::arbitrary<char>());
  return rc::gen::oneOf(utf8, bytes);
}

rc::Gen<Value> AnyValue() {
  // Building a float from 32 random bits can reach every pattern, including NaNs with a payload,
  // infinities and denormals. memcpy is the defined way to reinterpret the bits.
  const auto anyFloat = rc::gen::oneOf(rc::gen::arbitrary<float>(), rc::gen::map(rc::gen::arbitrary<std::uint32_t>(),
                                                                                  [](std::uint32_t bits) {
                                                                                    float f;
                                                                                    std::memcpy(&f, &bits, sizeof f);
                                                                                    return f;
                                                                                  }));
  // oneOf needs generators of one and the same type, so each is cast to Value first.
  return rc::gen::oneOf(rc::gen::cast<Value>(rc::gen::arbitrary<int>()), rc::gen::cast<Value>(anyFloat),
                        rc::gen::cast<Value>(AnyText()));
}

RC_GTEST_PROP(PrefsFile, EveryValueUnderEveryKeyComesBackExactly, ()) {
  // The generated list may name a key twice, while the map keeps a single entry for it. The
  // comparison is therefore made against the map and not the list.
  const auto entries = *rc::gen::container<std::vector<std::pair<std::string, Value>>>(
      rc::gen::pair(AnyText(), AnyValue()));
  const ValueMap values(entries.begin(), entries.end());
  const std::string text = EncodeFile(values);
  const auto decoded = DecodeFile(text);
  RC_ASSERT(decoded.ok);
  RC_ASSERT(SameValues(decoded.values, values));
  // Encoding the decoded values must give the same text byte for byte, so loading and saving never
  // alters a file by itself. A NaN passes too, because its payload is not in the text either time.
  RC_ASSERT(EncodeFile(decoded.values) == text);
}

// The same through a real file, with the values most likely to go wrong.
TEST(PrefsFile, AStoreSavedAndLoadedAgainHoldsTheSameValues) {
  prefs_test::TempDir dir;
  eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(dir.path());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // These are the edges of each type and of the text form: the smallest denormal, a third that has
  // no finite decimal, and strings with a NUL inside, whose lengths are given so that they are not
  // cut there. The bytes 0xC0 0xAF look like a two-byte character but are an overlong form, which
  // UTF-8 forbids.
  const ValueMap values = {
      {"int max", std::numeric_limits<int>::max()},
      {"int min", std::numeric_limits<int>::min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float tiny", std::numeric_limits<float>::denorm_min()},
      {"minus zero", -0.0f},
      {"third", 1.0f / 3.0f},
      {"nan", nan},
      {"inf", inf},
      {"-inf", -inf},
      {"", std::string("empty key")},
      {std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"\xff\x00\x01", std::string("\xc0\xaf")},
      {"ペン", std::string("本数_4\t\"quoted\"\\")},
  };
  for (const auto& [key, value] : values) {
    // A C++17 lambda cannot capture a structured binding by name, so k is made a reference to the
    // key.
    std::visit([&, &k = key](const auto& v) {
      using T = std::decay_t<decltype(v)>;
      // The setter is picked at compile time from the type held, so the values enter through the
      // store's own interface and not through the map.
      if constexpr (std::is_same_v<T, int>) saved.SetInt(k, v);
      else if constexpr (std::is_same_v<T, float>) saved.SetFloat(k, v);
      else saved.SetString(k, v);
    }, value);
  }
  ASSERT_TRUE(saved.Save());

  // This store gets the full path where the first got only the folder, which also pins down the
  // file name that InFolder chooses.
  eng::prefs::PreferenceStore loaded(dir / "prefs.json");
  EXPECT_EQ(loaded.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_TRUE(SameValues(loaded.Values(), values));
  // The temporary file must be gone once a save has succeeded.
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

}  // namespace
