#pragma once
// A method bound to a scene object or component, callable and comparable.
// The game uses these for state-machine steps, layer-close callbacks and
// button listeners, which are compared by identity (a layer asks "is my close
// method the top of the stack?"). The target is held weakly, like a Ref: once
// it has been destroyed the delegate reads as empty and calling it does
// nothing, so a closed dialog's callback can never touch freed memory.
// Cheap to copy, so a caller can copy one before calling it even if the call
// replaces it.
//
//   auto onClose = eng::Delegate<void(LayerCloseType)>::Bind<&Dialog::Close>(this, "Close");
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace eng {

namespace detail {
template <class M>
struct MethodClass;
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...)> {
  using type = C;
};
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...) const> {
  using type = const C;
};
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // Method of target, a Component or GameObject (anything the scene owns and
  // that can hand out a weak handle to itself). A target the scene does not
  // own gives an empty delegate. name: a string literal naming the method, for
  // debug logs.
  template <auto Method, class T>
  static Delegate Bind(T* target, const char* name = "") {
    using Class = typename detail::MethodClass<decltype(Method)>::type;
    static_assert(std::is_base_of_v<std::remove_const_t<Class>, std::remove_const_t<T>>,
                  "the method must belong to the target's class or one of its bases");
    static_assert(std::is_invocable_r_v<R, decltype(Method), Class*, Args...>,
                  "the method must match the delegate's signature");
    Delegate d;
    if (!target) return d;
    d.owner_ = target->weak_from_this();
    d.object_ = const_cast<void*>(static_cast<const void*>(static_cast<Class*>(target)));
    d.thunk_ = &Thunk<Method, Class>;
    d.name_ = name ? name : "";
    return d;
  }

  // A method was bound, whether or not its target is still alive.
  bool IsBound() const { return thunk_ != nullptr; }
  // False when unbound or when the target has been destroyed.
  explicit operator bool() const { return thunk_ != nullptr && !owner_.expired(); }

  // Calls the method, or does nothing (returning R{}) once the target is gone.
  // The target is kept alive for the length of the call.
  R operator()(Args... args) const {
    const std::shared_ptr<const void> alive = owner_.lock();
    if (!thunk_ || !alive) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return thunk_(object_, std::forward<Args>(args)...);
  }

  // Same method of the same live object. Empty delegates (unbound or with a
  // destroyed target) are equal to each other and to nothing else.
  bool operator==(const Delegate& other) const {
    const bool empty = !*this, otherEmpty = !other;
    if (empty || otherEmpty) return empty && otherEmpty;
    return thunk_ == other.thunk_ && object_ == other.object_;
  }
  bool operator!=(const Delegate& other) const { return !(*this == other); }

  std::string name() const { return name_; }

 private:
  using ThunkFn = R (*)(void*, Args...);

  template <auto Method, class Class>
  static R Thunk(void* object, Args... args) {
    return (static_cast<Class*>(object)->*Method)(std::forward<Args>(args)...);
  }

  ThunkFn thunk_ = nullptr;  // one per bound method, so it names the method
  void* object_ = nullptr;   // the target, used only while owner_ is alive
  std::weak_ptr<const void> owner_;
  const char* name_ = "";
};

}  // namespace eng
