#pragma once
// A text and its character size by language: the English text and size when
// the game is in English, the text's own otherwise.
#include <string>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/render/TextMesh.h"

class TextMeshController : public ComponentExtension {
 public:
  // Scene settings. IS_ENGLISH_CHANGE is kept but does not gate the switch:
  // every enabled controller takes the English text in English.
  bool IS_ENGLISH_CHANGE = false;
  std::string ENGLISH_TEXT;
  float ENGLISH_SIZE = -1.0f;  // below 0: the text's own size

  // The text mesh, found on first use (when its text and size are recorded).
  eng::render::TextMesh* Instance();
  std::string Text();
  void SetText(const std::string& _text);

  void OnEnable() override;

  const std::string& TextDef() const { return textDef; }
  float SizeDef() const { return sizeDef; }

 private:
  eng::Ref<eng::render::TextMesh> textMesh;
  std::string textDef;
  float sizeDef = 0.0f;
};
