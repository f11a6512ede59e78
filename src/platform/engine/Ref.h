#pragma once
// A weak handle to a scene object or component. The scene owns its objects and
// an object its components; everyone else keeps a Ref, which reads as empty
// once its target has been destroyed (at the end of the frame in which it was
// asked to be), so a destroyed pen or closed dialog can never be touched.
//
// Refs are read many times a frame (every manager's Instance, every held
// object), so a read is a look at the target's count, not a lock: the game
// runs on one thread and the scene frees nothing in the middle of a frame, so
// a target that is there when read stays there for the rest of the frame.
#include <memory>
#include <type_traits>

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::weak_ptr<T> target) : target_(std::move(target)), raw_(target_.lock().get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.weak()), raw_(other.Get()) {}

  // The target, or nullptr once it is gone. Valid until the end of this frame.
  T* Get() const { return target_.expired() ? nullptr : raw_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return !target_.expired(); }
  bool IsEmpty() const { return target_.expired(); }
  void Reset() {
    target_.reset();
    raw_ = nullptr;
  }

  const std::weak_ptr<T>& weak() const { return target_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator!=(const Ref& a, const Ref& b) { return !(a == b); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.IsEmpty(); }
  friend bool operator!=(const Ref& a, std::nullptr_t) { return !a.IsEmpty(); }

 private:
  std::weak_ptr<T> target_;
  T* raw_ = nullptr;  // what target_ points at while it lives
};

}  // namespace eng
