/*
 * Reads the debug switch once, in Awake, so a later change of the switch is not followed here.
 */
#include "diagnostics/tools/DebugObject.h"

#include "core/DebugManager.h"
#include "platform/engine/GameObject.h"

void DebugObject::Awake() {
  const bool on = DebugManager::IsDebug();
  if (!on) {
    glm::vec3 p = transform().localPosition();
    p.y = HIDDEN_Y;
    transform().SetLocalPosition(p);
  }
  gameObject().SetActive(on);
}
