#pragma once
// Makes a manager type scene-unique and reachable from anywhere as T::Instance().
//
//   class AudioManager : public SingletonCustom<AudioManager> { ... };
//   AudioManager::Instance()->SePlay(...);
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
    // The instance is remembered per process; with more than one engine the
    // one of the running engine counts.
    if (T* known = instance.Get();
        known && !known->IsDestroyQueued() && (!eng::Engine::HasCurrent() || &known->engine() == &eng::Engine::Current()))
      return known;
    instance.Reset();
    if (eng::Engine::HasCurrent()) {
      if (T* found = eng::Engine::Current().FindObjectOfType<T>()) instance = found->template SelfRef<T>();
    }
    T* now = instance.Get();
    if (!now) eng::Log::Error(TypeNameOf<T>() + "is nothing");
    return now;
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
  static inline eng::Ref<T> instance;
};
