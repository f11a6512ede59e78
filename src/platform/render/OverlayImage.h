#pragma once
// A picture on an overlay canvas: placed by anchors (fractions of the canvas),
// a pivot, a position and a size change, like the usual UI rectangles; drawn
// whole or filled (horizontal, vertical, radial) with a colour. Its object's
// local scale grows it around its pivot. Without a picture it is a plain
// coloured rectangle.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/ColorTarget.h"
#include "platform/engine/Component.h"
#include "platform/render/DrawList.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace eng::render {

// A picture cut from a texture: its area in texture pixels (from the
// lower-left corner) and its pivot.
struct OverlaySprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect{0.0f, 0.0f, 0.0f, 0.0f};  // empty: the whole texture
  glm::vec2 pivot{0.5f};
  static std::shared_ptr<OverlaySprite> FromTexture(std::shared_ptr<Texture> texture, std::string name,
                                                    glm::vec2 pivot = glm::vec2(0.5f));
};

class OverlayImage : public Component, public ColorTarget {
 public:
  enum class Type { Simple, Filled };

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  std::shared_ptr<OverlaySprite> sprite;
  std::shared_ptr<Material> material;  // its colour tints; its named values are for transition effects
  Type type = Type::Simple;
  FillSettings fill;
  bool preserveAspect = false;

  glm::vec4 GetColor() const override { return color_; }
  void SetColor(const glm::vec4& rgba) override { color_ = rgba; }
  float fillAmount() const { return fill.amount; }
  void SetFillAmount(float amount);

  // Its rectangle in canvas units from the canvas's lower-left corner, before
  // the object's scale.
  Rect ComputeRect(const glm::vec2& canvasSize) const;

  void Collect(DrawList& list, const glm::vec2& canvasSize, float scaleFactor, int sortingOrder);

 private:
  glm::vec4 color_{1.0f};
};

}  // namespace eng::render
