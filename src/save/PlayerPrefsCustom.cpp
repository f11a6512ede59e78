/*
 * Turns lists of bools, ints, floats and strings into one joined text per key and back. Setters
 * end in StoreJoined, which takes a formatter for the element type. Getters of bools and numbers
 * go through Read, which fetches the text and has it split and parsed piece by piece. A failure
 * travels up as an empty optional until the public getter replaces it with an empty or default
 * list. String lists skip the parsing step, since any text is a valid string list.
 */
#include "save/PlayerPrefsCustom.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using eng::prefs::PlayerPrefs;

namespace {

// Moves the ends of the view without copying, so the result points into the caller's text and must
// not outlive it. Text made up of blanks alone comes back empty, which the parsers then refuse.
std::string_view TrimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, so the locale has no influence. The size test comes first because the
// loop indexes b by the length of a.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// An empty list is refused because it could not be read back: Split turns an empty text into one
// empty piece, not none. After a refusal the key still holds whatever it held before.
template <class T, class Format>
bool StoreJoined(std::string_view key, const std::vector<T>& values, char separator, Format format) {
  if (values.empty()) return false;
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The separator goes in front of each element but the first; one at the end would be read back
    // as an extra empty piece.
    if (i > 0) text += separator;
    text += format(values[i]);
  }
  PlayerPrefs::SetString(key, std::move(text));
  return true;
}

// One bad piece discards the elements already parsed, so a caller never gets a shortened list with
// shifted positions. For ints, "1||3" fails on its empty middle piece, and an empty text fails on
// its single empty piece.
template <class T, class Parse>
std::optional<std::vector<T>> ParseAll(std::string_view text, Parse parse) {
  std::vector<T> out;
  for (const std::string& piece : PlayerPrefsCustom::Split(text, PlayerPrefsCustom::kNumberSeparator)) {
    std::optional<T> v = parse(piece);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

// The stored array, or nothing when the key is missing or its text is bad
// (logged).
template <class T, class ParseArray>
std::optional<std::vector<T>> Read(std::string_view key, const char* typeName, ParseArray parseArray) {
  // A missing key is a normal case and stays silent; the warning below is for text that is present
  // but unreadable.
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::string text = PlayerPrefs::GetString(key);
  std::optional<std::vector<T>> values = parseArray(text);
  if (!values)
    eng::Log::Warning(fmt::format("PlayerPrefsCustom: \"{}\" does not hold a {} array, ignored", key, typeName));
  return values;
}

}  // namespace

// Seven digits do not restore every float exactly: 16777216 is written as 1.677722E+07 and reads
// back as 16777220.
std::string PlayerPrefsCustom::FormatFloat(float value) {
  // Seven significant digits, shortest form: 2.5, 1E+10, 1E-07.
  return fmt::format("{:.7G}", value);
}

// Gives one piece more than there are separators, so the result is never empty: "a||b" split at
// '|' gives "a", "" and "b".
std::vector<std::string> PlayerPrefsCustom::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // After a trailing separator start equals the text's size. That is still a valid position
      // for substr, which gives the empty last piece.
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Blanks around the word are allowed, so " TRUE " reads as true. Digits are refused, so a stored
// int list does not pass as bools.
std::optional<bool> PlayerPrefsCustom::ParseBool(std::string_view piece) {
  piece = TrimBlanks(piece);
  if (EqualsNoCase(piece, "True")) return true;
  if (EqualsNoCase(piece, "False")) return false;
  return std::nullopt;
}

std::optional<int> PlayerPrefsCustom::ParseInt(std::string_view piece) {
  piece = TrimBlanks(piece);
  // std::from_chars accepts a minus but no plus, so one leading plus is dropped: "+7" gives 7,
  // while "++7" is refused.
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty() || piece.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" yields 12 with end short of
  // the text and is refused. 2147483648 does not fit an int and is refused through ec.
  if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

std::optional<float> PlayerPrefsCustom::ParseFloat(std::string_view piece) {
  piece = TrimBlanks(piece);
  // The empty case must be caught here: strtof would consume nothing, end would equal the end of
  // the copy, and the piece would pass as 0. FormatFloat's own output is far shorter than 64
  // characters.
  if (piece.empty() || piece.size() > 64) return std::nullopt;
  // Only decimal forms (and INF / NAN, which FormatFloat writes): strtof would
  // also take hexadecimal text, which we never write.
  for (char c : piece)
    if (c == 'x' || c == 'X' || c == '(') return std::nullopt;
  const std::string copy(piece);  // strtof needs the terminating zero
  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  // strtof also stops at the first character it cannot use, so "2.5kg" is refused because end
  // falls short.
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Overflow reads as infinity, as a text form of a float beyond its range
  // would; underflow keeps the tiny or zero value strtof gives.
  return value;
}

std::optional<std::vector<bool>> PlayerPrefsCustom::ParseBoolArray(std::string_view text) {
  return ParseAll<bool>(text, ParseBool);
}
std::optional<std::vector<int>> PlayerPrefsCustom::ParseIntArray(std::string_view text) {
  return ParseAll<int>(text, ParseInt);
}
std::optional<std::vector<float>> PlayerPrefsCustom::ParseFloatArray(std::string_view text) {
  return ParseAll<float>(text, ParseFloat);
}

// Stored as a plain three-element float list, so GetFloatArray can read the same key. The list is
// never empty, so the result is true.
bool PlayerPrefsCustom::SetVector3(std::string_view key, const glm::vec3& vector) {
  return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

glm::vec3 PlayerPrefsCustom::GetVector3(std::string_view key) {
  const std::vector<float> v = GetFloatArray(key);
  if (v.size() < 3) return glm::vec3(0.0f);
  return {v[0], v[1], v[2]};
}

bool PlayerPrefsCustom::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
  // std::vector<bool> packs its elements and hands out proxies, not real bools. A copy as ints,
  // each 0 or 1, lets StoreJoined treat it like the other lists.
  std::vector<int> asInts(boolArray.begin(), boolArray.end());
  return StoreJoined(key, asInts, kNumberSeparator, [](int b) { return std::string(b ? "True" : "False"); });
}
std::vector<bool> PlayerPrefsCustom::GetBoolArray(std::string_view key) {
  return Read<bool>(key, "bool", ParseBoolArray).value_or(std::vector<bool>{});
}
std::vector<bool> PlayerPrefsCustom::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
  if (auto v = Read<bool>(key, "bool", ParseBoolArray)) return *v;
  // Reached for a missing key and for unreadable text alike. Without the max, a negative
  // defaultSize would become a huge number in the cast to size_t; the int and float forms do the
  // same.
  return std::vector<bool>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
}

bool PlayerPrefsCustom::SetIntArray(std::string_view key, const std::vector<int>& intArray) {
  return StoreJoined(key, intArray, kNumberSeparator, [](int v) { return std::to_string(v); });
}
std::vector<int> PlayerPrefsCustom::GetIntArray(std::string_view key) {
  return Read<int>(key, "int", ParseIntArray).value_or(std::vector<int>{});
}
std::vector<int> PlayerPrefsCustom::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  if (auto v = Read<int>(key, "int", ParseIntArray)) return *v;
  return std::vector<int>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
}

bool PlayerPrefsCustom::SetFloatArray(std::string_view key, const std::vector<float>& floatArray) {
  return StoreJoined(key, floatArray, kNumberSeparator, FormatFloat);
}
std::vector<float> PlayerPrefsCustom::GetFloatArray(std::string_view key) {
  return Read<float>(key, "float", ParseFloatArray).value_or(std::vector<float>{});
}
std::vector<float> PlayerPrefsCustom::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
  if (auto v = Read<float>(key, "float", ParseFloatArray)) return *v;
  return std::vector<float>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
}

// Elements are written as they are, without escaping. A list holding one empty string is stored as
// an empty text and comes back as one empty string.
bool PlayerPrefsCustom::SetStringArray(std::string_view key, char separator,
                                       const std::vector<std::string>& stringArray) {
  return StoreJoined(key, stringArray, separator, [](const std::string& s) { return s; });
}
bool PlayerPrefsCustom::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
  return SetStringArray(key, kDefaultStringSeparator, stringArray);
}
// Needs the separator the list was stored with; another one gives different pieces and no warning.
// A missing key gives no elements, but a key holding an empty text gives one empty string.
std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key, char separator) {
  if (!PlayerPrefs::HasKey(key)) return {};
  return Split(PlayerPrefs::GetString(key), separator);
}
std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key) {
  return GetStringArray(key, kDefaultStringSeparator);
}
std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key, char separator,
                                                           const std::string& defaultValue, int defaultSize) {
  // The default list stands in for a missing key only, since no stored text counts as bad here.
  if (!PlayerPrefs::HasKey(key)) return std::vector<std::string>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
  return Split(PlayerPrefs::GetString(key), separator);
}
std::vector<std::string> PlayerPrefsCustom::GetStringArray(std::string_view key, const std::string& defaultValue,
                                                           int defaultSize) {
  return GetStringArray(key, kDefaultStringSeparator, defaultValue, defaultSize);
}
