/*
 * Builds a model the first time its kind is asked for and returns the same one from then on. The
 * functions that take a kind keep a static array with one optional slot per kind, and Checked
 * turns the number into a valid index first. Slots are never cleared or moved, so the returned
 * references last for the run.
 */
#include "content/cutfood_models/CutFoodModelCache.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "content/cutfood_models/DecorationModels.h"
#include "content/cutfood_models/TableModels.h"
#include "platform/engine/Log.h"

namespace content::cutfood_models {
namespace {

int Checked(const char* what, int kind, int count) {
  if (kind >= 0 && kind < count) return kind;
  eng::Log::Error(fmt::format("{}: no kind {} (kinds are 0 to {}); giving kind 0", what, kind, count - 1));
  return 0;
}

}  // namespace

const GuestModel& SharedGuest(int kind) {
  static std::array<std::optional<GuestModel>, kGuestKindCount> built;
  auto& slot = built[static_cast<std::size_t>(Checked("SharedGuest", kind, kGuestKindCount))];
  // Checked has logged a bad number by now, and the range test here keeps slot and model in step:
  // kind -1 fills slot 0 with guest 0.
  if (!slot) slot = BuildGuest(kind >= 0 && kind < kGuestKindCount ? kind : 0);
  return *slot;
}

const models::ColoredParts& SharedPlate(int kind) {
  static std::array<std::optional<models::ColoredParts>, kPlateKindCount> built;
  const int k = Checked("SharedPlate", kind, kPlateKindCount);
  auto& slot = built[static_cast<std::size_t>(k)];
  if (!slot) slot = BuildPlate(k);
  return *slot;
}

// There is a single board, so a plain static built at the first call replaces the slots.
const models::ColoredParts& SharedCuttingBoard() {
  static const models::ColoredParts board = BuildCuttingBoard();
  return board;
}

const models::ColoredParts& SharedKnife(int kind) {
  static std::array<std::optional<models::ColoredParts>, kKnifeKindCount> built;
  const int k = Checked("SharedKnife", kind, kKnifeKindCount);
  auto& slot = built[static_cast<std::size_t>(k)];
  if (!slot) slot = BuildKnife(k);
  return *slot;
}

const models::ColoredParts& SharedDecoration(int kind) {
  static std::array<std::optional<models::ColoredParts>, kDecorationKindCount> built;
  const int k = Checked("SharedDecoration", kind, kDecorationKindCount);
  auto& slot = built[static_cast<std::size_t>(k)];
  if (!slot) slot = BuildDecoration(k);
  return *slot;
}

}  // namespace content::cutfood_models
