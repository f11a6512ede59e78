#pragma once
// A text drawn in the scene: what a label, a count or a dialog line is.
// Its size follows the usual text-mesh rule: a glyph of p font pixels is
// p × characterSize × 0.1 world units (before the object's scale), so layout
// code can measure with GetLocalBounds() or glyph advances and get the same
// numbers with or without a window.
#include <memory>
#include <string>

#include "platform/engine/ColorTarget.h"
#include "platform/engine/TextTarget.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace eng::render {

class TextMesh : public Renderer, public ColorTarget, public TextTarget {
 public:
  static constexpr int kDefaultFontSize = 16;     // what font size 0 means
  static constexpr float kUnitsPerPixel = 0.1f;   // at character size 1

  const std::string& GetText() const override { return text_; }
  void SetText(const std::string& text) override;
  const std::string& text() const { return text_; }

  // The game's font unless another is set.
  Font* font() const;
  void SetFont(std::shared_ptr<Font> font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  int effectiveFontSize() const { return fontSize_ > 0 ? fontSize_ : kDefaultFontSize; }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  Anchor anchor() const { return anchor_; }
  void SetAnchor(Anchor anchor);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  bool richText() const { return richText_; }
  void SetRichText(bool on);

  glm::vec4 GetColor() const override { return color_; }
  void SetColor(const glm::vec4& rgba) override { color_ = rgba; }

  // The laid-out glyphs in font pixels (re-laid out after a change).
  const TextLayout& layout() const;
  // World units per font pixel before the object's scale.
  float unitsPerPixel() const { return characterSize_ * kUnitsPerPixel; }
  Bounds GetLocalBounds() const override;

  void Collect(DrawList& list) override;

 private:
  std::string text_;
  mutable std::shared_ptr<Font> font_;
  int fontSize_ = 0;
  float characterSize_ = 1.0f;
  float lineSpacing_ = 1.0f;
  Anchor anchor_ = Anchor::UpperLeft;
  TextAlignment alignment_ = TextAlignment::Left;
  bool richText_ = true;
  glm::vec4 color_{1.0f};
  mutable TextLayout layout_;
  mutable bool dirty_ = true;
  mutable int fontGeneration_ = -1;  // Font::Generation() when last laid out
};

}  // namespace eng::render
