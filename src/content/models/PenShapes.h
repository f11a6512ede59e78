#pragma once
// The pieces pens are put together from, shared by the pen families: turned
// sections, rectangular sections, clips, balls. Pens are built with the
// writing end at y = 0 going up; BuildPenMesh centres them afterwards.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "content/models/PartBuilder.h"
#include "content/models/PenLook.h"

namespace content::models::pens {

using Profile = std::vector<glm::vec2>;  // (radius, y), bottom to top

// Round sections get this many sides; the eye takes them for circles.
inline constexpr int kRoundSides = 28;

// A turned section added to a part.
void Turned(PartBuilder& out, const std::string& part, const glm::vec4& color, const Profile& profile,
            int sides = kRoundSides, float phaseDegrees = 0.0f);

// Where a clip sits around the barrel: towards the camera, a little to the
// right, so it shows both in front and in the outline.
inline constexpr float kClipAngleDegrees = 65.0f;

// A pocket clip on a barrel of radius `barrelRadius`: a root at `top` and a
// bar reaching `length` down, optionally ending in a ball.
void Clip(PartBuilder& out, const glm::vec4& color, float barrelRadius, float top, float length, bool ballEnd = false);

// A pen's shape by family.
void WoodPencil(PartBuilder& out, const PenLook& look);
void ColourPencil(PartBuilder& out, const PenLook& look);
void CarpenterPencil(PartBuilder& out, const PenLook& look);
void RainbowPencil(PartBuilder& out, const PenLook& look);
void MechanicalPencil(PartBuilder& out, const PenLook& look);
void StickBallpoint(PartBuilder& out, const PenLook& look);
void ClickBallpoint(PartBuilder& out, const PenLook& look);
void FountainPen(PartBuilder& out, const PenLook& look);
void DipPen(PartBuilder& out, const PenLook& look);
void GelPen(PartBuilder& out, const PenLook& look);
void Marker(PartBuilder& out, const PenLook& look);
void ChiselMarker(PartBuilder& out, const PenLook& look);
void Highlighter(PartBuilder& out, const PenLook& look);
void FeltTip(PartBuilder& out, const PenLook& look);
void Crayon(PartBuilder& out, const PenLook& look);
void Chalk(PartBuilder& out, const PenLook& look);
void Paintbrush(PartBuilder& out, const PenLook& look);
void Quill(PartBuilder& out, const PenLook& look);

}  // namespace content::models::pens
