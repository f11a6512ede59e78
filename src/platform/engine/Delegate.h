#pragma once
// A method bound to an object, callable and comparable: two delegates are equal
// when they name the same method of the same object. The game uses these for
// state-machine steps and layer-close callbacks, which are compared by identity
// (a layer asks "is my close method the top of the stack?").
#include <cstring>
#include <functional>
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

  template <class T>
  Delegate(T* target, R (T::*method)(Args...), std::string name = {})
      : target_(target), name_(std::move(name)) {
    static_assert(sizeof(method) <= sizeof(methodBytes_), "member pointer too large");
    std::memcpy(methodBytes_, &method, sizeof(method));
    methodSize_ = sizeof(method);
    call_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
  }

  // A free callable with no identity of its own (compares equal only to itself by key).
  static Delegate FromFunction(std::function<R(Args...)> fn, const void* key, std::string name = {}) {
    Delegate d;
    d.call_ = std::move(fn);
    d.target_ = key;
    d.name_ = std::move(name);
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

  bool operator==(const Delegate& other) const {
    if (!call_ || !other.call_) return !call_ && !other.call_;
    return target_ == other.target_ && methodSize_ == other.methodSize_ &&
           std::memcmp(methodBytes_, other.methodBytes_, methodSize_) == 0;
  }
  bool operator!=(const Delegate& other) const { return !(*this == other); }

  const void* target() const { return target_; }
  const std::string& name() const { return name_; }

 private:
  std::function<R(Args...)> call_;
  const void* target_ = nullptr;
  unsigned char methodBytes_[2 * sizeof(void*)] = {};
  std::size_t methodSize_ = 0;
  std::string name_;
};

}  // namespace eng

// Binds a method of this object with its name, for logs that print the method.
#define ENG_METHOD(Class, Method) ::eng::Delegate<void()>(this, &Class::Method, #Method)
