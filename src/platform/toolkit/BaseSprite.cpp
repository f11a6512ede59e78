/*
 * Holds the sprite chosen from a collection and turns it into coloured quads for the draw list.
 * Every successful change of sprite ends in OnSpriteChanged, where a subclass can refresh what it
 * derives from the sprite, while a failed SetSprite changes nothing. Collect gets local rectangles
 * from the subclass's BuildPieces and moves their corners to world space. It does not apply
 * scale_, so the pieces must already include it.
 */
#include "platform/toolkit/BaseSprite.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace eng::render {

void BaseSprite::SetCollection(std::shared_ptr<SpriteCollection> collection, int spriteId) {
  collection_ = std::move(collection);
  // An invalid index falls back to sprite 0, or to -1 when the collection is null or empty.
  spriteId_ = collection_ && collection_->IsValidId(spriteId) ? spriteId : (collection_ && collection_->count() ? 0 : -1);
  OnSpriteChanged();
}

bool BaseSprite::SetSprite(int spriteId) {
  if (!collection_ || !collection_->IsValidId(spriteId)) {
    Log::Warning(fmt::format("Sprite: no sprite {} in collection \"{}\"", spriteId,
                             collection_ ? collection_->name() : std::string()));
    return false;
  }
  spriteId_ = spriteId;
  OnSpriteChanged();
  return true;
}

bool BaseSprite::SetSprite(const std::string& spriteName) {
  const int id = collection_ ? collection_->GetSpriteIdByName(spriteName) : -1;
  if (id < 0) {
    Log::Warning(fmt::format("Sprite: no sprite \"{}\" in collection \"{}\"", spriteName,
                             collection_ ? collection_->name() : std::string()));
    return false;
  }
  spriteId_ = id;
  OnSpriteChanged();
  return true;
}

bool BaseSprite::SetSprite(std::shared_ptr<SpriteCollection> collection, const std::string& spriteName) {
  const int id = collection ? collection->GetSpriteIdByName(spriteName) : -1;
  if (id < 0) {
    Log::Warning(fmt::format("Sprite: no sprite \"{}\" in collection \"{}\"", spriteName,
                             collection ? collection->name() : std::string()));
    return false;
  }
  // Moved only after the lookup and the warning, which both still need the parameter.
  collection_ = std::move(collection);
  spriteId_ = id;
  OnSpriteChanged();
  return true;
}

const SpriteDefinition* BaseSprite::CurrentSprite() const {
  return collection_ ? collection_->GetDefinition(spriteId_) : nullptr;
}

std::string BaseSprite::CurrentSpriteName() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->name : std::string();
}

// Corners (5, 2) and (-3, 8) give a minimum of (-3, 2) and a maximum of (5, 8), with no depth.
Bounds BaseSprite::RectBounds(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return Bounds::FromMinMax({lo, 0.0f}, {hi, 0.0f});
}

void BaseSprite::Collect(DrawList& list) {
  // CurrentSprite comes first: when it is not null, collection_ is not null either, and the last
  // test relies on that.
  if (!CurrentSprite() || color_.a <= 0.0f || collection_->textureAwaited()) return;
  constexpr int kMaxPieces = 9;
  Piece pieces[kMaxPieces];
  // BuildPieces must not return more than the capacity it is given, because n is trusted as the
  // bound for reading pieces.
  const int n = BuildPieces(pieces, kMaxPieces);
  if (n <= 0) return;
  const glm::mat4 m = transform().localToWorldMatrix();
  // Column 3 of the matrix is the object's origin, so all pieces share one depth and sort
  // together.
  const float depth = list.DepthOf(glm::vec3(m[3]));
  SpriteVertex* v = list.AddQuads(collection_->texture().get(), blend, Material::kQueueTransparent, sortingOrder,
                                  depth, static_cast<std::size_t>(n));
  const std::uint32_t c = PackColor(color_);
  for (int i = 0; i < n; ++i, v += 4) {
    const Piece& p = pieces[i];
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Corners run bottom left, bottom right, top right, top left. The lower edge takes the uv of
    // the picture's bottom. lo and hi are not sorted, so a piece with lo.x above hi.x is drawn
    // mirrored.
    v[0] = {at(p.lo.x, p.lo.y), {p.uvTopLeft.x, p.uvBottomRight.y}, c};
    v[1] = {at(p.hi.x, p.lo.y), {p.uvBottomRight.x, p.uvBottomRight.y}, c};
    v[2] = {at(p.hi.x, p.hi.y), {p.uvBottomRight.x, p.uvTopLeft.y}, c};
    v[3] = {at(p.lo.x, p.hi.y), {p.uvTopLeft.x, p.uvTopLeft.y}, c};
  }
}

}  // namespace eng::render
