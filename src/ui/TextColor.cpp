/*
 * Sets the colour once at Awake; an object without a ColorTarget is left as it is.
 */
#include "ui/TextColor.h"

#include "platform/engine/ColorTarget.h"
#include "platform/engine/GameObject.h"

void TextColor::Awake() {
  if (auto* target = gameObject().GetComponent<eng::ColorTarget>()) target->SetColor(mColor);
}
