/*
 * Forwards a text only when it differs from the last one, sparing the row a new layout.
 */
#include "ui/SpriteNumberText.h"

#include "platform/engine/GameObject.h"
#include "ui/NumberSpriteManager.h"

void SpriteNumberText::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (auto* row = gameObject().GetComponent<NumberSpriteManager>()) row->SetNumber(text);
}
