#pragma once
// Makes a manager type scene-unique and reachable from anywhere as T::Instance().
//
//   class AudioManager : public SingletonCustom<AudioManager> { ... };
//   AudioManager::Instance()->SePlay(...);
//
// The one way to reach a manager:
//   T::Instance()  the instance, for code that needs it: with none, the error
//                  line "<Type>is nothing" and nullptr.
//   T::Live()      the instance while its object is active and it is enabled,
//                  else nullptr, quietly: for code that runs while screens
//                  come and go (a piece leaving as its manager goes).
// Both remember the instance; a search, when needed, is the engine's type
// index (no walk of the scene), so either may be called every frame.
//
// A second live object of the type destroys itself when it is enabled; the
// first stays the instance. Types that override OnEnable or OnDestroy call
// this base's versions.
#include "core/ComponentExtension.h"
#include "core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

template <class T>
class SingletonCustom : public ComponentExtension {
 public:
  // The live instance: found in the loaded scenes when not yet known. With
  // none, the error line "<Type>is nothing" and nullptr.
  static T* Instance() {
    if (T* known = Known()) return known;
    instance.Reset();
    T* now = Search();
    if (!now) eng::Log::Error(TypeNameOf<T>() + "is nothing");
    return now;
  }

  static T* Live() {
    T* t = Known();
    if (!t || !t->gameObject().activeInHierarchy() || !t->enabled()) t = Search();
    return t;
  }

  // True when this is the instance; otherwise this object is destroyed.
  bool CheckInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    engine().Destroy(&gameObject());
    return false;
  }

  // Called whenever the component is enabled.
  virtual void Resume() {}

  void OnEnable() override {
    CheckInstance();
    Resume();
  }

  void OnDestroy() override { instance.Reset(); }

 private:
  // The remembered instance, while it is not going. It is remembered per
  // process; with more than one engine the one of the running engine counts.
  static T* Known() {
    T* known = instance.Get();
    if (known && !known->IsDestroyQueued() &&
        (!eng::Engine::HasCurrent() || &known->engine() == &eng::Engine::Current()))
      return known;
    return nullptr;
  }
  // The first active and enabled one in the running engine, remembered.
  static T* Search() {
    T* found = eng::Engine::HasCurrent() ? eng::Engine::Current().FindObjectOfType<T>() : nullptr;
    if (found) instance = found->template SelfRef<T>();
    return found;
  }

  static inline eng::Ref<T> instance;
};
