#pragma once
// A weak handle to a scene object or component. The scene owns its objects and
// an object its components; everyone else keeps a Ref, which reads as empty
// once its target has been destroyed (at the end of the frame in which it was
// asked to be), so a destroyed pen or closed dialog can never be touched.
#include <memory>
#include <type_traits>

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.weak()) {}

  // The target, or nullptr once it is gone. Valid until the end of this frame.
  T* Get() const { return target_.lock().get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return !target_.expired(); }
  bool IsEmpty() const { return target_.expired(); }
  void Reset() { target_.reset(); }

  const std::weak_ptr<T>& weak() const { return target_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator!=(const Ref& a, const Ref& b) { return !(a == b); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.IsEmpty(); }
  friend bool operator!=(const Ref& a, std::nullptr_t) { return !a.IsEmpty(); }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace eng
