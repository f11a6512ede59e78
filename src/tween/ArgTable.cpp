/*
 * Builds and normalises the argument tables. Hash pairs a flat list into a table, and CleanArgs
 * turns its numbers into floats and its keys into lower case, so later lookups need one spelling
 * and one number type. Both store through Set, which keeps keys unique, and lookups walk the
 * entries in order.
 */
#include "tween/ArgTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"

namespace {

// Merges several lambdas into one visitor. Give each variant alternative its own handler: std::any
// converts implicitly from copyable values, so its handler could quietly take one that was left
// out.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The character goes through unsigned char because std::tolower is undefined for negative values,
// which bytes of non-ASCII text can be.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

// Meant for reading, not for parsing back: vectors are rounded, so (0.04, 2, 3) reads "(0.0, 2.0,
// 3.0)", and the type name of a boxed value depends on the compiler.
std::string ArgValue::ToText() const {
  return std::visit(
      Overloaded{
          [](std::monostate) { return std::string("null"); },
          [](bool b) { return std::string(b ? "True" : "False"); },
          [](int i) { return fmt::format("{}", i); },
          [](double d) { return fmt::format("{}", d); },
          [](float f) { return fmt::format("{}", f); },
          [](const std::string& s) { return s; },
          [](const glm::vec2& v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); },
          [](const glm::vec3& v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); },
          [](const glm::vec4& v) { return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z, v.w); },
          [](const std::vector<std::string>& list) { return fmt::format("{} texts", list.size()); },
          [](const Action&) { return std::string("action"); },
          [](const std::vector<Action>& list) { return fmt::format("{} actions", list.size()); },
          [](const eng::Ref<eng::GameObject>& o) { return o ? o->name() : std::string("null"); },
          [](const std::any& a) { return std::string(a.has_value() ? a.type().name() : "null"); },
      },
      value_);
}

// A replaced value keeps its key's old place. A new key may move the storage, so pointers from
// Find do not outlast it.
void ArgTable::Set(std::string key, ArgValue value) {
  if (ArgValue* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

const ArgValue* ArgTable::Find(std::string_view key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

ArgValue* ArgTable::Find(std::string_view key) {
  for (auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

std::optional<ArgTable> Hash(const std::vector<ArgValue>& args) {
  // An empty list passes and gives an empty table, not nullopt.
  if (args.size() % 2 != 0) {
    eng::Log::Error("Tween Error: Hash requires an even number of arguments!");
    return std::nullopt;
  }
  ArgTable table;
  table.reserve(args.size() / 2);
  // A skipped key takes its value with it: "a", 1, 5, 2, "a", 3 drops the pair 5, 2 and leaves one
  // entry, "a" = 3.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string* key = args[i].Get<std::string>();
    if (!key) {
      eng::Log::Warning("Hash: a key must be a text, not " + args[i].ToText());
      continue;
    }
    if (table.Contains(*key)) eng::Log::Warning("Hash: the key \"" + *key + "\" is given twice; the last value counts");
    table.Set(*key, args[i + 1]);
  }
  return table;
}

ArgTable CleanArgs(ArgTable& args) {
  // Runs before the copy so that both tables hold floats. Whole numbers beyond 16777216 may be
  // rounded; bools and enumerations stay as they are.
  for (auto& [key, value] : args) {
    if (const int* i = value.Get<int>())
      value = ArgValue(static_cast<float>(*i));
    else if (const double* d = value.Get<double>())
      value = ArgValue(static_cast<float>(*d));
  }
  ArgTable clean;
  clean.reserve(args.size());
  for (const auto& [key, value] : args) {
    std::string lower = Lower(key);
    if (clean.Contains(lower)) eng::Log::Warning("CleanArgs: \"" + key + "\" repeats a key but for its case");
    clean.Set(std::move(lower), value);
  }
  return clean;
}
