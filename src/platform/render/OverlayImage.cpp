/*
 * Places a picture on its canvas and emits it as coloured triangles. Collect takes the rectangle
 * from ComputeRect, fits it to the picture's aspect if asked, scales it about the pivot and has
 * BuildFill cut it into triangles. Only then does it turn canvas units into screen pixels and
 * write the vertices into the draw list.
 */
#include "platform/render/OverlayImage.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace eng::render {

std::shared_ptr<OverlaySprite> OverlaySprite::FromTexture(std::shared_ptr<Texture> texture, std::string name,
                                                          glm::vec2 pivot) {
  auto s = std::make_shared<OverlaySprite>();
  s->name = std::move(name);
  // The size has to be read before the next statement moves the texture away. Without a texture
  // the rect stays empty.
  if (texture) s->rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  s->texture = std::move(texture);
  s->pivot = pivot;
  return s;
}

void OverlayImage::SetFillAmount(float amount) { fill.amount = std::clamp(amount, 0.0f, 1.0f); }

// The anchors span a box on the canvas and sizeDelta is added to that box's size. The same pivot
// fraction is taken in the box and in the result, and anchoredPosition separates the two points.
// On an 800x600 canvas the default fields give pivotAt (400, 300) and a 100x100 rectangle starting
// at (350, 250).
Rect OverlayImage::ComputeRect(const glm::vec2& canvas) const {
  const glm::vec2 aMin = anchorMin * canvas, aMax = anchorMax * canvas;
  const glm::vec2 size = (aMax - aMin) + sizeDelta;
  const glm::vec2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition;
  const glm::vec2 lo = pivotAt - size * pivot;
  return {lo.x, lo.y, size.x, size.y};
}

void OverlayImage::Collect(DrawList& list, const glm::vec2& canvas, float k, int sortingOrder) {
  glm::vec4 c = color_;
  if (material) c *= material->color;
  // Tested after the material's tint, so a material with zero alpha hides the picture too.
  if (c.a <= 0.0f) return;
  Rect r = ComputeRect(canvas);
  if (r.width <= 0.0f || r.height <= 0.0f) return;

  // The picture's area in its texture and its shape.
  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  glm::vec2 uvLo(0.0f), uvHi(1.0f);  // fractions from the lower-left corner
  if (tex && sprite->rect.width > 0.0f && sprite->rect.height > 0.0f) {
    const glm::vec2 ts(static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    uvLo = glm::vec2(sprite->rect.x, sprite->rect.y) / ts;
    uvHi = glm::vec2(sprite->rect.x + sprite->rect.width, sprite->rect.y + sprite->rect.height) / ts;
  }
  if (preserveAspect && tex) {
    const glm::vec2 pic = (uvHi - uvLo) * glm::vec2(static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    if (pic.x > 0.0f && pic.y > 0.0f) {
      // The smaller ratio keeps the whole picture inside: a 200x100 picture in a 100x100 rectangle
      // gets a fit of 0.5 and becomes 100x50, with its pivot point unmoved.
      const float fit = std::min(r.width / pic.x, r.height / pic.y);
      const glm::vec2 size = pic * fit;
      const glm::vec2 pivotAt = glm::vec2(r.x, r.y) + glm::vec2(r.width, r.height) * pivot;
      r = {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
    }
  }
  // The object's scale grows the rectangle around the pivot.
  const glm::vec3 s = transform().localScale();
  const glm::vec2 pivotAt = glm::vec2(r.x, r.y) + glm::vec2(r.width, r.height) * pivot;
  const glm::vec2 lo = pivotAt + (glm::vec2(r.x, r.y) - pivotAt) * glm::vec2(s);
  const glm::vec2 size = glm::vec2(r.width, r.height) * glm::vec2(s);

  FillSettings settings = fill;
  // A simple picture takes the same path as a filled one but ignores the component's own fill
  // settings.
  if (type == Type::Simple) settings = FillSettings{FillMethod::Horizontal, 0, 1.0f, true};
  const std::vector<FillTriangle> tris = BuildFill(settings, std::abs(size.x), std::abs(size.y));
  if (tris.empty()) return;
  const std::uint32_t packed = PackColor(c);
  // Each triangle goes in as a quad whose last corner repeats the third.
  SpriteVertex* v = list.AddQuads(tex, material ? material->blend == BlendMode::Opaque ? BlendMode::Alpha : material->blend
                                                : BlendMode::Alpha,
                                  Material::kQueueTransparent, sortingOrder, 0.0f, tris.size());
  // A negative scale makes size negative, so the absolute size and the smaller corner are used to
  // place the triangles.
  const glm::vec2 fullSize = glm::abs(size);
  const glm::vec2 origin = glm::min(lo, lo + size);
  for (const FillTriangle& t : tris) {
    for (int i = 0; i < 4; ++i) {
      const int j = i < 3 ? i : 2;
      const glm::vec2 frac = t.p[j] / fullSize;
      const glm::vec2 screen = (origin + t.p[j]) * k;
      // These fractions count up from the bottom while the vertex coordinate counts from the top,
      // hence the 1 - uv.y below.
      const glm::vec2 uv = uvLo + (uvHi - uvLo) * frac;
      *v++ = {glm::vec3(screen, 0.0f), {uv.x, 1.0f - uv.y}, packed};
    }
  }
}

}  // namespace eng::render
