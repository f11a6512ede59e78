#pragma once
// Where the bones of the catching hand lie, open and closed. The hand is a
// right hand seen from its palm side: the wrist comes in from +x, the
// fingers point to -x with the index on top, the palm faces the camera (-z).
// A pen falls along the y axis through the origin: in front of the palm,
// behind the curled fingers. Open, the fingers and thumb stand apart like a
// C around that line; closed, they wrap round it as a fist. Nothing of the
// hand ever comes nearer the line than kGripClearRadius, so a pen up to that
// radius always passes or is held without poking through.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

namespace content::models::hand {

inline constexpr float kGripClearRadius = 0.135f;

// The palm block: centre and size, its front face a little behind the pen's line.
inline constexpr glm::vec3 kPalmCentre{0.07f, 0.0f, 0.225f};
inline constexpr glm::vec3 kPalmSize{0.58f, 0.52f, 0.15f};
// Where the wrist leaves the palm, towards +x.
inline constexpr float kWristStart = kPalmCentre.x + kPalmSize.x * 0.5f - 0.06f;

// Fingers 0..3: index, middle, ring, little finger.
inline constexpr int kFingerCount = 4;
inline constexpr float kFingerRadius = 0.058f;
inline constexpr float kThumbRadius = 0.076f;

// Knuckle, middle joints and fingertip of a finger whose cross-section
// reaches `halfThickness` towards and away from the pen.
std::vector<glm::vec3> FingerJoints(int finger, bool closed, float halfThickness = kFingerRadius);

// The four fingers as one pouch (mitten, boxing glove), along the middle of
// the hand, its bones `lengthScale` times the middle fingers'.
std::vector<glm::vec3> PouchJoints(bool closed, float halfThickness, float lengthScale = 1.0f);

// Base of the thumb in the palm, its two joints and its tip.
std::vector<glm::vec3> ThumbJoints(bool closed);

}  // namespace content::models::hand
