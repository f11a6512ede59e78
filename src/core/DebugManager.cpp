/*
 * Registers one live component in a static reference and, on each Update, shows or hides its debug
 * text to match the static DEBUG switch.
 */
#include "core/DebugManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

DebugManager* DebugManager::Instance() {
  DebugManager* known = instance.Get();
  // An instance queued for destruction, or owned by an engine other than the current one, counts
  // as absent, so a new one can register.
  if (known && !known->IsDestroyQueued() && (!eng::Engine::HasCurrent() || &known->engine() == &eng::Engine::Current()))
    return known;
  return nullptr;
}

bool DebugManager::IsDebug(int _type) {
  if (_type == MAX) return DEBUG;
  DebugManager* self = Instance();
  if (!DEBUG || !self || _type < 0 || _type >= static_cast<int>(self->mDebugFlg.size())) return false;
  return self->mDebugFlg[static_cast<std::size_t>(_type)];
}

void DebugManager::Awake() {
  if (DebugManager* other = Instance(); other && other != this) {
    engine().Destroy(&gameObject());
    return;
  }
  instance = SelfRef<DebugManager>();
  if (!gameObject().parent()) engine().DontDestroyOnLoad(&gameObject());
  if (mDebugText.IsEmpty())
    if (eng::GameObject* text = gameObject().Find("DebugText")) mDebugText = text->SelfRef();
}

void DebugManager::Update() {
  if (eng::GameObject* text = mDebugText.Get(); text && text->activeSelf() != DEBUG) text->SetActive(DEBUG);
}

void DebugManager::OnDestroy() {
  // A duplicate being destroyed must not clear the survivor's registration.
  if (instance.Get() == this) instance.Reset();
}
