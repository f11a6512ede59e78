#pragma once
// Shows or hides an object the caller holds only loosely: an object already
// gone (or never wired) is left alone.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

inline void SetActive(eng::GameObject* obj, bool active) {
  if (obj) obj->SetActive(active);
}

inline void SetActive(const eng::Ref<eng::GameObject>& obj, bool active) { SetActive(obj.Get(), active); }
