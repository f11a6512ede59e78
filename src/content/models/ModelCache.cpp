#include "content/models/ModelCache.h"

#include <array>
#include <optional>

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
  auto& slot = built[static_cast<std::size_t>(skin * 2 + (closed ? 1 : 0))];
  if (!slot) slot = BuildHandMesh(closed, skin);
  return *slot;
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
