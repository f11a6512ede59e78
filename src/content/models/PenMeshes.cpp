/*
 * Builds one pen from its kind number: PenLook supplies the measurements and colours, the family's
 * shape function adds shells to a PartBuilder, and the finished parts are moved so that their
 * middle sits at the origin.
 */
#include "content/models/PenMeshes.h"

#include <fmt/format.h>

#include "content/models/PenShapes.h"
#include "platform/engine/Log.h"

namespace content::models {

ColoredParts BuildPenMesh(int kind) {
  // PenLook has the same fallback; correcting the number here first means a bad one is logged
  // once, under this function's name.
  if (!PenLook::IsKind(kind)) {
    eng::Log::Error(fmt::format("BuildPenMesh: no pen kind {} (kinds are 0 to {}); building kind 0", kind,
                                kPenKindCount - 1));
    kind = 0;
  }
  const PenLook look(kind);
  PartBuilder out;
  using F = PenFamily;
  // There is no default case, so a new family without a case here would yield no parts.
  switch (look.family) {
    case F::WoodPencil: pens::WoodPencil(out, look); break;
    case F::ColourPencil: pens::ColourPencil(out, look); break;
    case F::CarpenterPencil: pens::CarpenterPencil(out, look); break;
    case F::RainbowPencil: pens::RainbowPencil(out, look); break;
    case F::StickBallpoint: pens::StickBallpoint(out, look); break;
    case F::ClickBallpoint: pens::ClickBallpoint(out, look); break;
    case F::FountainPen: pens::FountainPen(out, look); break;
    case F::Marker: pens::Marker(out, look); break;
    case F::ChiselMarker: pens::ChiselMarker(out, look); break;
    case F::Highlighter: pens::Highlighter(out, look); break;
    case F::Crayon: pens::Crayon(out, look); break;
    case F::FeltTip: pens::FeltTip(out, look); break;
    case F::MechanicalPencil: pens::MechanicalPencil(out, look); break;
    case F::Quill: pens::Quill(out, look); break;
    case F::Chalk: pens::Chalk(out, look); break;
    case F::Paintbrush: pens::Paintbrush(out, look); break;
    case F::DipPen: pens::DipPen(out, look); break;
    case F::GelPen: pens::GelPen(out, look); break;
  }
  // Built point-down from y = 0; the game holds a pen by its middle.
  const eng::Bounds b = out.bounds();
  // Only y moves, so a clip on one side doesn't push the barrel off its axis. A 1.75 long pencil
  // spanning 0 to 1.75 ends up from -0.875 to 0.875.
  return out.Finish({0.0f, -b.center.y, 0.0f});
}

}  // namespace content::models
