#pragma once
// Holds a text's drawn size constant whatever font size it uses: every frame
// the font size is raised to at least 12 and the character size set to
// 12.8 / font size × fontScale.
#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/render/TextMesh.h"

class FontScalable : public ComponentExtension {
 public:
  static constexpr int MIN_FONT_SIZE = 12;
  static constexpr float BASE_SIZE = 12.8f;

  float fontScale = 1.0f;

  void Start() override;
  void Update() override;

 private:
  eng::Ref<eng::render::TextMesh> tetxMesh;
};
