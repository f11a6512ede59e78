/*
 * Switches a text mesh between its own text and size and the English pair each time the object is
 * enabled. Both paths go through Instance, which must record the mesh's originals before OnEnable
 * or SetText overwrites them.
 */
#include "ui/TextMeshController.h"

#include "core/Define.h"
#include "platform/engine/GameObject.h"

eng::render::TextMesh* TextMeshController::Instance() {
  if (auto* t = textMesh.Get()) return t;
  auto* t = gameObject().GetComponent<eng::render::TextMesh>();
  if (!t) return nullptr;
  textMesh = t->SelfRef<eng::render::TextMesh>();
  textDef = t->text();
  sizeDef = t->characterSize();
  // A negative size means unset and takes the mesh's own size; 0 is kept as 0.
  if (ENGLISH_SIZE < 0.0f) ENGLISH_SIZE = sizeDef;
  return t;
}

std::string TextMeshController::Text() {
  auto* t = Instance();
  return t ? t->text() : std::string();
}

void TextMeshController::SetText(const std::string& _text) {
  if (auto* t = Instance()) t->SetText(_text);
}

void TextMeshController::OnEnable() {
  auto* t = Instance();
  if (!t) return;
  if (Define::IsEnglishLanguage()) {
    t->SetText(ENGLISH_TEXT);
    t->SetCharacterSize(ENGLISH_SIZE);
  } else {
    t->SetText(textDef);
    t->SetCharacterSize(sizeDef);
  }
}
