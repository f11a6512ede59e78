#pragma once
// Arrays and 3-D vectors kept in the preference store as one delimited text
// per key:
//
//   PlayerPrefsCustom::SetIntArray("SCORES", {1, -2, 3});   // stores "1|-2|3"
//   std::vector<int> s = PlayerPrefsCustom::GetIntArray("SCORES");
//   PlayerPrefsCustom::SetStringArray("NAMES", {"a", "", "b"});  // "a\n\nb"
//   glm::vec3 v = PlayerPrefsCustom::GetVector3("POS");
//
// Bool, int and float elements and vectors are joined with "|", strings with a
// separator of the caller's choice ("\n" by default), with nothing after the
// last element. The element count is not stored: it is the number of pieces
// between separators, empty pieces included, so a string that contains the
// separator comes back as several elements. An empty array is never stored
// (the setter gives false). Bools are "True"/"False" (read in any case), ints
// decimal, floats up to seven significant digits with an exponent for very
// large or small values, always with "." as the decimal point.
//
// A stored text that does not read as the array's type (an empty piece of a
// number array, "abc" in an int array, a number out of range) is refused as a
// whole: a warning line and the empty array (or, for the forms with defaults,
// the default array); GetVector3 then gives the zero vector.
//
// Nothing here saves the store to disk; that is the caller's business.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

class PlayerPrefsCustom {
 public:
  static constexpr char kNumberSeparator = '|';
  static constexpr char kDefaultStringSeparator = '\n';

  static bool SetVector3(std::string_view key, const glm::vec3& vector);
  // Fewer than three elements (a missing key included): the zero vector;
  // further elements are ignored.
  static glm::vec3 GetVector3(std::string_view key);

  static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
  static std::vector<bool> GetBoolArray(std::string_view key);
  // A missing key gives defaultSize copies of defaultValue (nothing is stored).
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

  static bool SetIntArray(std::string_view key, const std::vector<int>& intArray);
  static std::vector<int> GetIntArray(std::string_view key);
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);

  static bool SetFloatArray(std::string_view key, const std::vector<float>& floatArray);
  static std::vector<float> GetFloatArray(std::string_view key);
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);

  static bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& stringArray);
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
  static std::vector<std::string> GetStringArray(std::string_view key, char separator);
  static std::vector<std::string> GetStringArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key, char separator, const std::string& defaultValue,
                                                 int defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue,
                                                 int defaultSize);

  // The text forms on their own (what the store holds), for tests and tools.
  static std::string FormatFloat(float value);
  static std::vector<std::string> Split(std::string_view text, char separator);
  static std::optional<bool> ParseBool(std::string_view piece);
  static std::optional<int> ParseInt(std::string_view piece);
  static std::optional<float> ParseFloat(std::string_view piece);
  // Every piece of the text as that type, or nothing when one piece is bad.
  static std::optional<std::vector<bool>> ParseBoolArray(std::string_view text);
  static std::optional<std::vector<int>> ParseIntArray(std::string_view text);
  static std::optional<std::vector<float>> ParseFloatArray(std::string_view text);
};
