#pragma once
// The cut-food models built once per run and shared, like the pens and the
// hand: every guest, plate, knife and decoration object of a kind draws the
// same meshes. Meshes handed out here are shared: copy one before changing it.
// An unknown kind logs and gives kind 0.
#include "content/cutfood_models/GuestModels.h"
#include "content/models/ColoredPart.h"

namespace content::cutfood_models {

const GuestModel& SharedGuest(int kind);
const models::ColoredParts& SharedPlate(int kind);
const models::ColoredParts& SharedCuttingBoard();
const models::ColoredParts& SharedKnife(int kind);
const models::ColoredParts& SharedDecoration(int kind);

}  // namespace content::cutfood_models
