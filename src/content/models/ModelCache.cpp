/*
 * Builds pen, hand and character models on first request and keeps them in static arrays inside
 * the functions, one slot per variant. Each parts accessor logs an out-of-range number and uses 0
 * instead, then fills the slot if it is empty and returns a reference into it. SharedCharacterMesh
 * adds a second stage with its own cache, merging the character's parts into one vertex-coloured
 * mesh.
 */
#include "content/models/ModelCache.h"

#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "content/models/CharacterMeshes.h"
#include "content/models/HandMeshes.h"
#include "content/models/PenMeshes.h"
#include "platform/engine/Log.h"

namespace content::models {

const ColoredParts& SharedPenParts(int kind) {
  static std::array<std::optional<ColoredParts>, kPenKindCount> built;
  if (!PenLook::IsKind(kind)) {
    eng::Log::Error(fmt::format("SharedPenParts: no pen kind {} (kinds are 0 to {}); giving kind 0", kind,
                                kPenKindCount - 1));
    kind = 0;
  }
  // The array never moves and a filled slot is never replaced, so the returned reference stays
  // good for later calls.
  auto& slot = built[static_cast<std::size_t>(kind)];
  if (!slot) slot = BuildPenMesh(kind);
  return *slot;
}

const ColoredParts& SharedHandParts(bool closed, int skin) {
  static std::array<std::optional<ColoredParts>, kHandSkinCount * 2> built;
  if (!HandSkinLook::IsSkin(skin)) {
    eng::Log::Error(fmt::format("SharedHandParts: no skin {} (skins are 0 to {}); giving skin 0", skin,
                                kHandSkinCount - 1));
    skin = 0;
  }
  // Two slots per skin, open hand first: skin 1 closed lands in slot 1 * 2 + 1 = 3.
  auto& slot = built[static_cast<std::size_t>(skin * 2 + (closed ? 1 : 0))];
  if (!slot) slot = BuildHandMesh(closed, skin);
  return *slot;
}

namespace {

// The parts as one mesh with a colour per vertex.
std::shared_ptr<eng::render::Mesh> Painted(const ColoredParts& parts, const std::string& name) {
  eng::MeshData all;
  for (const ColoredPart& part : parts) {
    const eng::MeshData& m = *part.mesh;
    // Taken before this part's vertices go in, because its indices count from its own first
    // vertex. With 100 vertices already merged, its index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(all.positions.size());
    all.positions.insert(all.positions.end(), m.positions.begin(), m.positions.end());
    all.normals.insert(all.normals.end(), m.normals.begin(), m.normals.end());
    all.colors.insert(all.colors.end(), m.positions.size(), part.color);
    for (const std::uint32_t i : m.indices) all.indices.push_back(base + i);
  }
  return std::make_shared<eng::render::Mesh>(std::move(all), name);
}

}  // namespace

std::shared_ptr<eng::render::Mesh> SharedCharacterMesh(int skin) {
  static std::array<std::shared_ptr<eng::render::Mesh>, kCharacterCount> built;
  // Gets the number unchanged so that SharedCharacterParts logs a bad one; the next line repeats
  // the fallback to 0 so that the slot matches the parts received.
  const ColoredParts& parts = SharedCharacterParts(skin);
  if (!HandSkinLook::IsSkin(skin)) skin = 0;
  auto& slot = built[static_cast<std::size_t>(skin)];
  if (!slot) slot = Painted(parts, fmt::format("character_{}", skin));
  return slot;
}

const ColoredParts& SharedCharacterParts(int skin) {
  static std::array<std::optional<ColoredParts>, kCharacterCount> built;
  if (!HandSkinLook::IsSkin(skin)) {
    eng::Log::Error(fmt::format("SharedCharacterParts: no skin {} (skins are 0 to {}); giving skin 0", skin,
                                kCharacterCount - 1));
    skin = 0;
  }
  auto& slot = built[static_cast<std::size_t>(skin)];
  if (!slot) slot = BuildCharacterMesh(skin);
  return *slot;
}

}  // namespace content::models
