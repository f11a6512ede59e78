#pragma once
// String-keyed argument tables for tweens and dialogs, built from a flat list
// of alternating keys and values:
//
//   auto args = Hash("Time", 2, "delay", 0.5, "type", cTween::TYPE::POS);
//   ArgTable clean = CleanArgs(*args);   // keys lower case, numbers as float
//
// A table keeps its entries in the order they were given.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class ArgValue {
 public:
  using Action = std::function<void()>;
  // std::any holds everything else, enumerations among them.
  using Variant = std::variant<std::monostate, bool, int, double, float, std::string, glm::vec2, glm::vec3, glm::vec4,
                               std::vector<std::string>, Action, std::vector<Action>, eng::Ref<eng::GameObject>,
                               std::any>;

  ArgValue() = default;
  template <class T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  ArgValue(T value) : value_(value) {}
  ArgValue(int value) : value_(value) {}
  ArgValue(double value) : value_(value) {}
  ArgValue(float value) : value_(value) {}
  ArgValue(const char* text) : value_(std::string(text)) {}
  ArgValue(std::string text) : value_(std::move(text)) {}
  ArgValue(glm::vec2 v) : value_(v) {}
  ArgValue(glm::vec3 v) : value_(v) {}
  ArgValue(glm::vec4 v) : value_(v) {}
  ArgValue(std::vector<std::string> texts) : value_(std::move(texts)) {}
  ArgValue(Action action) : value_(std::move(action)) {}
  ArgValue(std::vector<Action> actions) : value_(std::move(actions)) {}
  ArgValue(eng::Ref<eng::GameObject> object) : value_(std::move(object)) {}
  template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  ArgValue(E value) : value_(std::any(value)) {}

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&value_);
  }
  // An enumeration (or other boxed value) of type T, if that is what it holds.
  template <class T>
  std::optional<T> GetAs() const {
    if (const auto* held = std::get_if<std::any>(&value_))
      if (const T* v = std::any_cast<T>(held)) return *v;
    return std::nullopt;
  }

  const Variant& variant() const { return value_; }
  Variant& variant() { return value_; }
  // The value as a log line shows it.
  std::string ToText() const;

 private:
  Variant value_;
};

class ArgTable {
 public:
  using Entry = std::pair<std::string, ArgValue>;

  // Replaces the value of an existing key.
  void Set(std::string key, ArgValue value);
  const ArgValue* Find(std::string_view key) const;
  ArgValue* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  void reserve(std::size_t n) { entries_.reserve(n); }

  std::vector<Entry>::iterator begin() { return entries_.begin(); }
  std::vector<Entry>::iterator end() { return entries_.end(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// Pairs a flat key, value, key, value... list. An odd-length list is refused
// with the error line "Tween Error: Hash requires an even number of arguments!".
// A key that is not a text is skipped with a warning; a key given twice keeps
// its last value.
std::optional<ArgTable> Hash(const std::vector<ArgValue>& args);
template <class... A, std::enable_if_t<!(std::is_same_v<std::decay_t<A>, std::vector<ArgValue>> || ...), int> = 0>
std::optional<ArgTable> Hash(A&&... args) {
  return Hash(std::vector<ArgValue>{ArgValue(std::forward<A>(args))...});
}

// Turns every int and double value of args into a float, in args itself, and
// returns a copy whose keys are lower case. Keys equal but for case keep the
// last value, with a warning.
ArgTable CleanArgs(ArgTable& args);
