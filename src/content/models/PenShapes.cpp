/*
 * Adds lathed sections and pocket clips to a PartBuilder for the pen families to share. Clip
 * assembles its pieces in a frame turned to face away from the barrel.
 */
#include "content/models/PenShapes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/geometry/Ball.h"
#include "platform/geometry/Lathe.h"
#include "platform/geometry/RoundedBox.h"

namespace content::models::pens {

using eng::Ball;
using eng::Lathe;
using eng::RoundedBox;

void Turned(PartBuilder& out, const std::string& part, const glm::vec4& color, const Profile& profile, int sides,
            float phaseDegrees) {
  out.Add(part, color, Lathe(profile, sides, phaseDegrees));
}

void Clip(PartBuilder& out, const glm::vec4& color, float barrelRadius, float top, float length, bool ballEnd) {
  const float a = glm::radians(kClipAngleDegrees);
  // The lathe's angles run from +x towards -z.
  const glm::vec3 outward(std::cos(a), 0.0f, -std::sin(a));
  // Up cross outward keeps the frame right-handed, so the pieces are rotated without being
  // mirrored and their faces still point outward.
  const glm::vec3 across = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), outward);
  const auto place = [&](float radial, float y) {
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(across, 0.0f);
    m[1] = glm::vec4(0.0f, 1.0f, 0.0f, 0.0f);
    m[2] = glm::vec4(outward, 0.0f);
    m[3] = glm::vec4(outward * radial + glm::vec3(0.0f, y, 0.0f), 1.0f);
    return m;
  };
  const float width = 0.032f, thick = 0.016f, gap = 0.012f;
  // Distance from the axis to the middle of the bar: for a barrel radius of 0.065, 0.065 + 0.012 +
  // 0.008 = 0.085.
  const float barAt = barrelRadius + gap + thick * 0.5f;
  out.Add("clip", color, RoundedBox({width, length, thick}, 0.006f, 2), place(barAt, top - length * 0.5f));
  // The root bridges the gap back into the barrel.
  const float rootDepth = gap + thick + barrelRadius * 0.3f;
  out.Add("clip", color, RoundedBox({width * 1.1f, 0.07f, rootDepth}, 0.008f, 2),
          place(barrelRadius + gap + thick - rootDepth * 0.5f, top - 0.035f));
  if (ballEnd) out.Add("clip", color, Ball(thick * 0.9f, 12, 8), place(barAt + 0.004f, top - length));
}

}  // namespace content::models::pens
