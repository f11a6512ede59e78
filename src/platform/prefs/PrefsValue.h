#pragma once
// The values a preference can hold. Each key has one type at a time; setting a
// key with another type replaces it.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng::prefs {

using Value = std::variant<int, float, std::string>;

// Sorted by key, so a saved file lists its keys in a stable order and the
// lookups take string_views without building a std::string.
using ValueMap = std::map<std::string, Value, std::less<>>;

}  // namespace eng::prefs
