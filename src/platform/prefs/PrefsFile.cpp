/*
 * Turns a map of typed values into JSON text and back. EncodeFile writes through the Append
 * helpers, and EncodedEntryBytes runs the same helpers on one entry, so the size the store keeps
 * count of follows the real output. On both paths IsValidUtf8 decides whether a key or string goes
 * out as text or as hex. DecodeFile hands the text to nlohmann's event parser, which calls
 * FileReader token by token; the reader stops at the first misplaced token, and its values reach
 * the caller only when the whole text was good. Error texts are phrased to follow the file's path
 * in the store's log line.
 */
#include "platform/prefs/PrefsFile.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace eng::prefs {
namespace {

using Json = nlohmann::json;

// ---- writing -------------------------------------------------------------

void AppendHex(std::string& out, std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // The loop variable is unsigned so that the shift gives 0 to 15: byte 0xC3 gives index 12, then
  // 3, and so "c3". DecodeHex relies on this order, high half first.
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
  }
}

// A JSON string literal of text that is already known to be valid UTF-8.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char ch : text) {
    // With a signed char, bytes from 0x80 up would be negative and fall under the 0x20 test below.
    // As unsigned they pass through unchanged, which keeps multi-byte characters whole.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

// Reads a number token the way DecodeFile will, so EncodeFloat can check that
// its short form comes back as the very same float.
std::optional<float> ReadBackFloat(const std::string& token) {
  // With exceptions off, a bad token gives a discarded value, which is not a number, so the caller
  // sees an empty result and not a throw.
  const Json parsed = Json::parse(token, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_number()) return std::nullopt;
  return static_cast<float>(parsed.get<double>());
}

// Compares bits because == would call 0.0 and -0.0 equal and let a lost sign go unnoticed.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void AppendFloat(std::string& out, float value) {
  // JSON has no number for NaN or the infinities, so they go out as strings, which
  // FileReader::string accepts under the float tag in exactly these spellings. The sign and
  // payload of a NaN are not kept.
  if (std::isnan(value)) {
    out += "\"nan\"";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "\"inf\"" : "\"-inf\"";
    return;
  }
  // The shortest text that names this float ("0.1" rather than
  // "0.10000000149011612"), kept only if reading it back through a double gives
  // the same bits; otherwise the exact double, which always does.
  std::string token = fmt::format("{}", value);
  // Marks a whole value as a float: 3 becomes "3.0". It matters for negative zero, since the
  // parser reads "-0" as the integer 0 and drops the sign, while "-0.0" keeps it.
  if (token.find_first_of(".eE") == std::string::npos) token += ".0";
  const std::optional<float> back = ReadBackFloat(token);
  if (!back || !SameBits(*back, value)) token = fmt::format("{}", static_cast<double>(value));
  out += token;
}

void AppendEntry(std::string& out, const Value& value) {
  if (const int* i = std::get_if<int>(&value)) {
    fmt::format_to(std::back_inserter(out), "{{\"int\": {}}}", *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    out += "{\"float\": ";
    AppendFloat(out, *f);
    out += '}';
  } else {
    const std::string& s = std::get<std::string>(value);
    // JSON text must be valid UTF-8, so other strings are stored as hex under their own tag. The
    // tag tells the reader whether to decode: the text "c3" and the single byte 0xC3 both show as
    // "c3" but differ in tag. An empty string counts as text.
    if (IsValidUtf8(s)) {
      out += "{\"string\": ";
      AppendQuoted(out, s);
    } else {
      out += "{\"bytes\": \"";
      AppendHex(out, s);
      out += '"';
    }
    out += '}';
  }
}

// ---- reading -------------------------------------------------------------

std::optional<std::string> DecodeHex(std::string_view hex) {
  // Two digits make one byte, so an odd length is refused. Empty input gives an empty string, not
  // a failure, and upper-case digits are accepted although AppendHex writes lower case.
  if (hex.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = nibble(hex[i]);
    const int lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>((hi << 4) | lo);
  }
  return out;
}

// A key as it may appear in a log line: control characters and bytes that are
// not UTF-8 escaped, long keys cut.
std::string Printable(std::string_view key) {
  constexpr std::size_t kMaxShown = 40;
  std::string out;
  const std::string_view shown = key.substr(0, kMaxShown);
  // The check runs on the cut text. If the cut at 40 bytes splits a multi-byte character, the
  // shown part is no longer valid UTF-8 and all its bytes from 0x80 up are escaped.
  const bool utf8 = IsValidUtf8(shown);
  for (char ch : shown) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && !utf8)) {
      fmt::format_to(std::back_inserter(out), "\\x{:02x}", static_cast<unsigned>(c));
    } else {
      out += ch;
    }
  }
  if (key.size() > kMaxShown) out += "...";
  return '"' + out + '"';
}

// Builds the values straight from the parser's events, checking the shape as
// it goes; the first thing out of place stops the parse with a reason.
class FileReader final : public nlohmann::json_sax<Json> {
 public:
  // Filled entry by entry, so after a failed parse it may hold part of the file; DecodeFile takes
  // it only on success.
  ValueMap values;
  std::string error;
  bool finished = false;

  explicit FileReader(std::size_t textSize) : textSize_(textSize) {}

  bool null() override { return Unexpected("null"); }
  bool boolean(bool) override { return Unexpected("true/false"); }
  bool binary(binary_t&) override { return Unexpected("binary data"); }

  bool number_integer(number_integer_t v) override { return WholeNumber(v, static_cast<double>(v)); }
  // The parser reports non-negative whole numbers here and negative ones above. A value over the
  // signed 64-bit maximum is passed on as empty, since the cast would change it; the double still
  // serves a float entry.
  bool number_unsigned(number_unsigned_t v) override {
    const bool fits = v <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
    return WholeNumber(fits ? std::optional<std::int64_t>(static_cast<std::int64_t>(v)) : std::nullopt,
                       static_cast<double>(v));
  }

  bool number_float(number_float_t v, const string_t& token) override {
    if (at_ == At::FormatValue) return Fail("\"format\" is not a whole number");
    if (at_ != At::EntryValue) return Unexpected("a number");
    if (tag_ == Tag::Float) return StoreFloat(v);
    // The parser also hands over whole numbers too long for 64 bits this way.
    if (tag_ == Tag::Int && token.find_first_of(".eE") == std::string::npos) {
      return Fail(fmt::format("key {} holds an int out of range", Printable(key_)));
    }
    return WrongType("a number with a fraction");
  }

  bool string(string_t& s) override {
    if (at_ != At::EntryValue) return Unexpected("a string");
    switch (tag_) {
      case Tag::String: return Store(std::move(s));
      case Tag::Bytes: {
        std::optional<std::string> bytes = DecodeHex(s);
        if (!bytes) return Fail(fmt::format("the bytes of key {} are not hex", Printable(key_)));
        return Store(std::move(*bytes));
      }
      case Tag::Float:
        if (s == "nan") return Store(std::numeric_limits<float>::quiet_NaN());
        if (s == "inf") return Store(std::numeric_limits<float>::infinity());
        if (s == "-inf") return Store(-std::numeric_limits<float>::infinity());
        return WrongType("a string");
      case Tag::Int: return WrongType("a string");
    }
    return false;
  }

  bool start_object(std::size_t) override {
    switch (at_) {
      case At::Start: at_ = At::Top; return true;
      // Entries look the same in both sections; section_, set by TopMember, tells which state to
      // enter here and which to return to when an entry closes.
      case At::SectionValue: at_ = section_ == Section::Values ? At::Values : At::HexKeys; return true;
      case At::EntryObject: at_ = At::Entry; hasValue_ = false; return true;
      default: return Unexpected("an object");
    }
  }

  bool key(string_t& k) override {
    switch (at_) {
      case At::Top:
        if (k == "format") return TopMember(seenFormat_, At::FormatValue, Section::Values);
        if (k == "values") return TopMember(seenValues_, At::SectionValue, Section::Values);
        if (k == "hexKeys") return TopMember(seenHexKeys_, At::SectionValue, Section::HexKeys);
        return Fail(fmt::format("unknown member {} at the top", Printable(k)));
      case At::Values:
      case At::HexKeys: {
        if (at_ == At::HexKeys) {
          std::optional<std::string> bytes = DecodeHex(k);
          if (!bytes) return Fail(fmt::format("hex key {} is not hex", Printable(k)));
          key_ = std::move(*bytes);
        } else {
          key_ = std::move(k);
        }
        // Both sections fill one map, so this also catches a key given once as text and once as
        // hex: "a" under values and "61" under hexKeys are the same key.
        if (values.find(key_) != values.end()) return Fail(fmt::format("key {} appears twice", Printable(key_)));
        at_ = At::EntryObject;
        return true;
      }
      case At::Entry: {
        // Tested before the tag is read, so a second member is refused even if it repeats the
        // first one's type.
        if (hasValue_) return Fail(fmt::format("key {} has more than one value", Printable(key_)));
        if (k == "int") tag_ = Tag::Int;
        else if (k == "float") tag_ = Tag::Float;
        else if (k == "string") tag_ = Tag::String;
        else if (k == "bytes") tag_ = Tag::Bytes;
        else return Fail(fmt::format("key {} has an unknown type {}", Printable(key_), Printable(k)));
        at_ = At::EntryValue;
        return true;
      }
      default: return Unexpected("a member name");
    }
  }

  bool end_object() override {
    switch (at_) {
      case At::Entry:
        if (!hasValue_) return Fail(fmt::format("key {} has no value", Printable(key_)));
        at_ = section_ == Section::Values ? At::Values : At::HexKeys;
        return true;
      case At::Values:
      case At::HexKeys: at_ = At::Top; return true;
      case At::Top:
        // The top members may come in any order, so what is missing can only be known at the
        // closing brace. The hexKeys section is optional because EncodeFile leaves it out when no
        // key needs it.
        if (!seenFormat_) return Fail("there is no \"format\" member");
        if (!seenValues_) return Fail("there is no \"values\" member");
        at_ = At::Done;
        finished = true;
        return true;
      default: return Unexpected("the end of an object");
    }
  }

  bool start_array(std::size_t) override { return Unexpected("an array"); }
  bool end_array() override { return Unexpected("the end of an array"); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    if (!error.empty()) return false;  // our own stop, already explained
    if (position >= textSize_) {
      error = fmt::format("is cut short: the JSON ends too early at byte {}", textSize_);
    } else {
      error = fmt::format("is not valid JSON: {}", ex.what());
    }
    return false;
  }

 private:
  // Each state names what the reader is inside or waits for. For {"format": N, "values": {"a":
  // {"int": 1}}}, with N the known format, it goes Start, Top, FormatValue, Top, SectionValue,
  // Values, EntryObject, Entry, EntryValue, Entry, Values, Top, Done.
  enum class At { Start, Top, FormatValue, SectionValue, Values, HexKeys, EntryObject, Entry, EntryValue, Done };
  enum class Section { Values, HexKeys };
  // WrongType uses these as indexes into its kNames, so the two lists must keep the same order.
  enum class Tag { Int, Float, String, Bytes };

  // Returning false from an event makes the parser stop, so callers return this result directly.
  bool Fail(std::string why) {
    error = "has the wrong shape: " + std::move(why);
    return false;
  }

  // Words the error by what at_ was waiting for; `what` names the token that came instead.
  bool Unexpected(const char* what) {
    switch (at_) {
      case At::Start: return Fail(fmt::format("it holds {} instead of an object", what));
      case At::FormatValue: return Fail("\"format\" is not a whole number");
      case At::SectionValue: return Fail(fmt::format("a section holds {} instead of an object", what));
      case At::EntryObject: return Fail(fmt::format("key {} holds {} instead of an object", Printable(key_), what));
      case At::EntryValue: return WrongType(what);
      default: return Fail(fmt::format("{} where none belongs", what));
    }
  }

  bool WrongType(const char* what) {
    static constexpr const char* kNames[] = {"int", "float", "string", "bytes"};
    return Fail(fmt::format("key {} is tagged {} but holds {}", Printable(key_), kNames[static_cast<int>(tag_)], what));
  }

  bool TopMember(bool& seen, At next, Section section) {
    if (seen) return Fail("a top member appears twice");
    seen = true;
    at_ = next;
    section_ = section;
    return true;
  }

  // Whole numbers: the format number, an int, or a float written without a
  // fraction. `v` is empty when the number does not even fit 64 bits.
  bool WholeNumber(std::optional<std::int64_t> v, double asDouble) {
    if (at_ == At::FormatValue) {
      if (v && *v == kFileFormat) {
        at_ = At::Top;
        return true;
      }
      if (v && *v > kFileFormat) return Fail(fmt::format("format {} is newer than this game reads", *v));
      return Fail("the format number is not one we know");
    }
    if (at_ != At::EntryValue) return Unexpected("a number");
    if (tag_ == Tag::Float) return StoreFloat(asDouble);
    if (tag_ != Tag::Int) return WrongType("a number");
    // The range is checked while the number still has 64 bits. Cast first, 4294967296 would become
    // 0 in a 32-bit int and pass as a good value.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
      return Fail(fmt::format("key {} holds an int out of range", Printable(key_)));
    }
    return Store(static_cast<int>(*v));
  }

  bool StoreFloat(double v) {
    // Doubles from the float maximum up to half a step above it still round
    // to it (the file's shortest "3.4028235e+38" is such a double); beyond
    // that there is no finite float to become.
    constexpr double kRoundsToInfinity = 0x1.ffffffp+127;
    // The limit itself is refused: it lies halfway between the largest float and the next step,
    // and the tie rounds to infinity. Writing the test as a negated "less than" refuses NaN too.
    if (!(std::fabs(v) < kRoundsToInfinity)) {
      return Fail(fmt::format("key {} holds a float out of range", Printable(key_)));
    }
    return Store(static_cast<float>(v));
  }

  bool Store(Value v) {
    // The key is copied, not moved, because later messages about this entry still name it. emplace
    // would leave an existing value in place, but key() has already refused duplicates.
    values.emplace(key_, std::move(v));
    hasValue_ = true;
    at_ = At::Entry;
    return true;
  }

  std::size_t textSize_;
  At at_ = At::Start;
  Section section_ = Section::Values;
  Tag tag_ = Tag::Int;
  std::string key_;
  bool hasValue_ = false;
  bool seenFormat_ = false;
  bool seenValues_ = false;
  bool seenHexKeys_ = false;
};

}  // namespace

// Checks the lead byte for the length, then each following byte. C3 A9 passes; C0 80 (overlong),
// ED A0 80 (a surrogate) and a lone C3 at the end fail. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  auto cont = [&](const unsigned char* q, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    // The bounds test comes first, so a character cut off at the end of the text is refused
    // without reading past it.
    return q < end && *q >= lo && *q <= hi;
  };
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      p += 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      if (!cont(p + 1)) return false;
      p += 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
      const unsigned char hi = c == 0xED ? 0x9F : 0xBF;  // no surrogates
      if (!cont(p + 1, lo, hi) || !cont(p + 2)) return false;
      p += 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;  // no overlong forms
      const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
      if (!cont(p + 1, lo, hi) || !cont(p + 2) || !cont(p + 3)) return false;
      p += 4;
    } else {
      // Reached by stray continuation bytes, by C0 and C1, which could only start overlong forms,
      // and by F5 and above, which lie beyond Unicode.
      return false;
    }
  }
  return true;
}

// Builds the entry and measures it, so escapes and hex are counted as they will be written. Key
// "a" with int 1 gives "a": {"int": 1}, 15 bytes, plus 6 for the separator and indent, 21 in all.
std::size_t EncodedEntryBytes(std::string_view key, const Value& value) {
  std::string out;
  if (IsValidUtf8(key)) {
    AppendQuoted(out, key);
  } else {
    out += '"';
    AppendHex(out, key);
    out += '"';
  }
  out += ": ";
  AppendEntry(out, value);
  return out.size() + 6;  // ",\n    " before it
}

std::string EncodeFile(const ValueMap& values) {
  std::string out;
  out.reserve(64 + values.size() * 40);
  fmt::format_to(std::back_inserter(out), "{{\n  \"format\": {},\n  \"values\": {{", kFileFormat);

  bool first = true;
  bool anyHexKey = false;
  for (const auto& [key, value] : values) {
    // Keys that are not UTF-8 wait for a section of their own. Mixed in here as hex, the key byte
    // 0xC3 could not be told from the text key "c3".
    if (!IsValidUtf8(key)) {
      anyHexKey = true;
      continue;
    }
    out += first ? "\n    " : ",\n    ";
    first = false;
    AppendQuoted(out, key);
    out += ": ";
    AppendEntry(out, value);
  }
  // With no text keys the object closes at once as {}; it is still written because the reader
  // requires a "values" member.
  out += first ? "}" : "\n  }";

  if (anyHexKey) {
    out += ",\n  \"hexKeys\": {";
    first = true;
    for (const auto& [key, value] : values) {
      if (IsValidUtf8(key)) continue;
      out += first ? "\n    \"" : ",\n    \"";
      first = false;
      AppendHex(out, key);
      out += "\": ";
      AppendEntry(out, value);
    }
    out += "\n  }";
  }
  out += "\n}\n";
  return out;
}

DecodeResult DecodeFile(std::string_view text) {
  DecodeResult result;
  if (text.empty()) {
    result.error = "is empty";
    return result;
  }
  FileReader reader(text.size());
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &reader);
  // Both tests are needed: finished is set at the outer closing brace, and text after that brace
  // still makes the parse fail.
  if (!parsed || !reader.finished) {
    result.error = reader.error.empty() ? "is not valid JSON" : reader.error;
    return result;
  }
  result.ok = true;
  result.values = std::move(reader.values);
  return result;
}

}  // namespace eng::prefs
