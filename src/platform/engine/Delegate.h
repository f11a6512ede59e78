#pragma once
// A method bound to an object, callable and comparable: two delegates are equal
// when they name the same method of the same object. The game uses these for
// state-machine steps and layer-close callbacks, which are compared by identity
// (a layer asks "is my close method the top of the stack?"). Cheap to copy, so
// a caller can copy one before calling it even if the call replaces it.
#include <cstring>
#include <type_traits>
#include <string>
#include <utility>

namespace eng {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // name: a string literal naming the method, for debug logs.
  template <class T, class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Delegate(U* object, R (T::*method)(Args...), const char* name = "")
      : target_(static_cast<T*>(object)), name_(name) {
    using Method = R (T::*)(Args...);
    static_assert(sizeof(Method) <= sizeof(methodBytes_), "member pointer too large");
    std::memcpy(methodBytes_, &method, sizeof(Method));
    methodSize_ = sizeof(Method);
    thunk_ = [](const Delegate& self, Args... args) -> R {
      Method m;
      std::memcpy(&m, self.methodBytes_, sizeof(Method));
      T* t = static_cast<T*>(const_cast<void*>(self.target_));
      return (t->*m)(std::forward<Args>(args)...);
    };
  }

  explicit operator bool() const { return thunk_ != nullptr; }
  R operator()(Args... args) const { return thunk_(*this, std::forward<Args>(args)...); }

  bool operator==(const Delegate& other) const {
    if (!thunk_ || !other.thunk_) return !thunk_ && !other.thunk_;
    return target_ == other.target_ && methodSize_ == other.methodSize_ &&
           std::memcmp(methodBytes_, other.methodBytes_, methodSize_) == 0;
  }
  bool operator!=(const Delegate& other) const { return !(*this == other); }

  const void* target() const { return target_; }
  std::string name() const { return name_ ? name_ : ""; }

 private:
  R (*thunk_)(const Delegate&, Args...) = nullptr;
  const void* target_ = nullptr;
  unsigned char methodBytes_[2 * sizeof(void*)] = {};
  std::size_t methodSize_ = 0;
  const char* name_ = "";
};

}  // namespace eng
