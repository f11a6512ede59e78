#include "content/models/HandMeshes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/PartBuilder.h"
#include "content/models/PenShapes.h"
#include "platform/engine/Log.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/Lathe.h"
#include "platform/geometry/Prism.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/geometry/Torus.h"
#include "platform/geometry/Tube.h"

namespace content::models {

using eng::Ball;
using eng::Lathe;
using eng::Prism;
using eng::RoundedBox;
using eng::SmoothPath;
using eng::StarOutline;
using eng::Torus;
using eng::Tube;
using eng::TubeEnd;
using eng::TubeOptions;
using eng::TubePoint;

namespace {

using namespace hand;
using eng::MeshData;

constexpr int kFingerSides = 16;

// A matrix that stands a shape's y axis along `dir` at `origin`.
glm::mat4 AlongDirection(const glm::vec3& origin, const glm::vec3& dir) {
  const glm::vec3 y = glm::normalize(dir);
  const glm::vec3 helper = std::abs(y.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 x = glm::normalize(glm::cross(y, helper));
  const glm::vec3 z = glm::cross(x, y);
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(x, 0.0f);
  m[1] = glm::vec4(y, 0.0f);
  m[2] = glm::vec4(z, 0.0f);
  m[3] = glm::vec4(origin, 1.0f);
  return m;
}

glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }

// A smooth path through the joints, radii tapering from `across`/`along`
// at the knuckle to `tipScale` of that at the tip (along: up and down the
// stack of fingers; across: towards and away from the pen).
std::vector<TubePoint> BonePath(const std::vector<glm::vec3>& joints, float along, float across, float tipScale) {
  std::vector<TubePoint> points;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(joints.size() - 1);
    const float s = 1.0f + (tipScale - 1.0f) * t;
    points.push_back({joints[i], along * s, across * s});
  }
  return SmoothPath(points, 6);
}

MeshData FingerTube(const std::vector<TubePoint>& path, float tipReach = 0.0f) {
  TubeOptions o;
  o.sides = kFingerSides;
  o.up = {0.0f, 1.0f, 0.0f};  // the wide way of a pouch runs up and down the hand
  // The knuckle end rounds off no further than the finger is thick, so a
  // wide pouch does not bulge back towards the pen.
  o.startCapLength = path.front().radiusV;
  o.endCapLength = tipReach;
  return Tube(path, o);
}

// The stretch of a path between two fractions of its length.
std::vector<TubePoint> Stretch(const std::vector<TubePoint>& path, float from, float to) {
  std::vector<float> at{0.0f};
  for (std::size_t i = 1; i < path.size(); ++i) at.push_back(at.back() + glm::length(path[i].at - path[i - 1].at));
  const float total = at.back();
  const auto sample = [&](float d) {
    for (std::size_t i = 1; i < path.size(); ++i)
      if (d <= at[i] || i + 1 == path.size()) {
        const float t = at[i] > at[i - 1] ? (d - at[i - 1]) / (at[i] - at[i - 1]) : 0.0f;
        const TubePoint& a = path[i - 1];
        const TubePoint& b = path[i];
        return TubePoint{a.at + (b.at - a.at) * t, a.radiusU + (b.radiusU - a.radiusU) * t,
                         a.radiusV + (b.radiusV - a.radiusV) * t};
      }
    return path.back();
  };
  std::vector<TubePoint> out{sample(from * total)};
  for (std::size_t i = 0; i < path.size(); ++i)
    if (at[i] > from * total && at[i] < to * total) out.push_back(path[i]);
  out.push_back(sample(to * total));
  return out;
}

// A ring of cloth or paint round a finger: the stretch, a little fatter.
MeshData Band(const std::vector<TubePoint>& path, float from, float to, float grow) {
  std::vector<TubePoint> s = Stretch(path, from, to);
  for (TubePoint& p : s) {
    p.radiusU *= grow;
    p.radiusV *= grow;
  }
  TubeOptions o;
  o.sides = kFingerSides;
  o.start = o.end = TubeEnd::Flat;
  return Tube(s, o);
}

// The palm block and the ball of the thumb.
void Palm(PartBuilder& out, const glm::vec4& color, float rounding, bool thenar = true) {
  out.Add("palm", color, RoundedBox(kPalmSize, rounding, 5), At(kPalmCentre));
  if (thenar)
    out.Add("palm", color, Ball(1.0f, 18, 12),
            glm::scale(At({0.21f, 0.07f, 0.16f}), {0.13f, 0.15f, 0.085f}));
}

// The wrist, leaving the palm towards +x, and a sleeve or cuff round it.
constexpr float kWristY = -0.01f, kWristZ = 0.235f;
constexpr float kWristHalfHeight = 0.185f, kWristHalfDepth = 0.085f;

MeshData AlongX(float from, float to, float halfHeight, float halfDepth, float endHalfHeight, float endHalfDepth,
            bool roundEnd) {
  TubeOptions o;
  o.sides = 24;
  o.up = {0.0f, 1.0f, 0.0f};
  o.start = TubeEnd::Flat;
  o.end = roundEnd ? TubeEnd::Round : TubeEnd::Flat;
  o.endCapLength = 0.05f;
  return Tube({{{from, kWristY, kWristZ}, halfHeight, halfDepth}, {{to, kWristY, kWristZ}, endHalfHeight, endHalfDepth}}, o);
}

void Wrist(PartBuilder& out, const glm::vec4& color) {
  out.Add("wrist", color, AlongX(0.34f, 0.62f, kWristHalfHeight, kWristHalfDepth, kWristHalfHeight * 0.95f,
                                 kWristHalfDepth, false));
}

// A point on the camera side of the wrist's surface.
glm::vec3 WristFront(float x, float y, float halfHeight, float halfDepth) {
  const float t = std::clamp((y - kWristY) / halfHeight, -0.95f, 0.95f);
  return {x, y, kWristZ - halfDepth * std::sqrt(1.0f - t * t)};
}

// A ring round the wrist at x, squashed front to back by `depthScale`.
glm::mat4 CuffRing(float x, float depthScale) {
  // The torus turns about z so its axis runs along x, the wrist's way.
  const glm::mat4 m = glm::rotate(At({x, kWristY, kWristZ}), glm::radians(90.0f), {0.0f, 0.0f, 1.0f});
  return glm::scale(m, {1.0f, 1.0f, depthScale});
}

// Four fingers and a thumb as tubes; returns the fingers' paths for stripes and rings.
struct Digits {
  std::vector<std::vector<TubePoint>> fingers;
  std::vector<TubePoint> thumb;
};

Digits FingersAndThumb(PartBuilder& out, const HandSkinLook& look, bool closed, float scale) {
  Digits d;
  for (int f = 0; f < kFingerCount; ++f) {
    const float r = kFingerRadius * scale * (f == kFingerCount - 1 ? 0.9f : 1.0f);
    d.fingers.push_back(BonePath(FingerJoints(f, closed, r), r, r, 0.86f));
    out.Add("fingers", look.fingers, FingerTube(d.fingers.back()));
  }
  const float t = kThumbRadius * scale;
  d.thumb = BonePath(ThumbJoints(closed), t, t, 0.85f);
  out.Add("thumb", look.thumb, FingerTube(d.thumb));
  return d;
}

void BareHand(PartBuilder& out, const HandSkinLook& look, bool closed) {
  Palm(out, look.palm, 0.07f);
  FingersAndThumb(out, look, closed, 1.0f);
  out.Add("wrist", look.palm, AlongX(0.34f, 0.56f, kWristHalfHeight, kWristHalfDepth, 0.17f, 0.08f, false));
  // A shirt cuff with a button.
  out.Add("cuff", look.cuff, AlongX(0.5f, 0.68f, 0.215f, 0.11f, 0.215f, 0.11f, false));
  out.Add("pattern", look.pattern, Ball(0.022f, 12, 8), At(WristFront(0.59f, 0.09f, 0.215f, 0.11f)));
}

void Glove(PartBuilder& out, const HandSkinLook& look, bool closed) {
  Palm(out, look.palm, 0.075f);
  FingersAndThumb(out, look, closed, 1.07f);
  Wrist(out, look.palm);
  // A flared cuff with a ring of trim at its mouth.
  out.Add("cuff", look.cuff, AlongX(0.42f, 0.68f, 0.2f, 0.1f, 0.24f, 0.14f, false));
  out.Add("pattern", look.pattern, Torus(0.23f, 0.022f, 40, 10), CuffRing(0.68f, 0.6f));
}

// The four fingers as one pouch, and the thumb.
std::vector<TubePoint> Pouch(PartBuilder& out, const glm::vec4& color, bool closed, float halfThickness,
                             float halfHeight, float tipReach, float lengthScale) {
  std::vector<TubePoint> path =
      BonePath(PouchJoints(closed, halfThickness, lengthScale), halfHeight, halfThickness, 0.92f);
  out.Add("fingers", color, FingerTube(path, tipReach));
  return path;
}

void Mitten(PartBuilder& out, const HandSkinLook& look, bool closed) {
  Palm(out, look.palm, 0.075f);
  Pouch(out, look.fingers, closed, 0.065f, 0.25f, 0.12f, closed ? 1.1f : 0.95f);
  out.Add("thumb", look.thumb, FingerTube(BonePath(ThumbJoints(closed), 0.08f, 0.08f, 0.85f)));
  Wrist(out, look.palm);
  // A fluffy cuff: three rolls round the wrist.
  for (int i = 0; i < 3; ++i)
    out.Add("cuff", look.cuff, Torus(0.205f, 0.05f, 40, 12), CuffRing(0.44f + 0.075f * static_cast<float>(i), 0.62f));
  // A snowflake on the palm.
  const glm::vec3 front(kPalmCentre.x + 0.08f, 0.0f, kPalmCentre.z - kPalmSize.z * 0.5f - 0.004f);
  out.Add("pattern", look.pattern, Prism(StarOutline(6, 0.1f, 0.035f), 0.012f), At(front));
}

// Straight metal bones between the joints, a dark ball at each joint and a
// rounded pad at the tip.
void RobotDigit(PartBuilder& out, const std::string& part, const glm::vec4& metal, const glm::vec4& joint,
                const std::vector<glm::vec3>& joints, float half) {
  for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
    const glm::vec3 a = joints[i], b = joints[i + 1];
    const float length = glm::length(b - a) - half * 0.9f;
    const float s = 1.0f - 0.08f * static_cast<float>(i);
    out.Add(part, metal, RoundedBox({half * 1.7f * s, length, half * 1.6f * s}, 0.018f, 2),
            AlongDirection((a + b) * 0.5f, b - a));
    out.Add("pattern", joint, Ball(half * 0.95f * s, 14, 8), At(a));
  }
  out.Add(part, metal, Ball(half * 0.8f, 14, 8), At(joints.back()));
}

void Robot(PartBuilder& out, const HandSkinLook& look, bool closed) {
  Palm(out, look.palm, 0.025f, false);
  const float half = 0.05f;
  // The bones' corners reach further than a round finger's side: the
  // joints are laid out for that, so they too stay clear of the pen.
  for (int f = 0; f < kFingerCount; ++f)
    RobotDigit(out, "fingers", look.fingers, look.pattern, FingerJoints(f, closed, half * 1.35f), half);
  RobotDigit(out, "thumb", look.thumb, look.pattern, ThumbJoints(closed), half * 1.1f);
  // A ribbed metal wrist.
  out.Add("wrist", look.cuff, AlongX(0.32f, 0.66f, 0.16f, 0.075f, 0.16f, 0.075f, false), glm::mat4(1.0f), 30.0f);
  for (int i = 0; i < 3; ++i)
    out.Add("cuff", look.pattern, AlongX(0.42f + 0.08f * static_cast<float>(i), 0.46f + 0.08f * static_cast<float>(i),
                                          0.175f, 0.09f, 0.175f, 0.09f, false));
  // The glowing palm light and four bolts.
  const float frontZ = kPalmCentre.z - kPalmSize.z * 0.5f;
  out.Add("detail", look.detail, Lathe({{0.085f, 0.0f}, {0.085f, 0.012f}, {0.06f, 0.02f}}, 28),
          glm::rotate(At({kPalmCentre.x + 0.04f, 0.0f, frontZ + 0.006f}), glm::radians(-90.0f), {1.0f, 0.0f, 0.0f}));
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 bolt(kPalmCentre.x + (i % 2 == 0 ? -0.22f : 0.24f), i < 2 ? 0.19f : -0.19f, frontZ);
    out.Add("pattern", look.pattern, Ball(0.022f, 10, 6), At(bolt));
  }
}

void Golden(PartBuilder& out, const HandSkinLook& look, bool closed) {
  Palm(out, look.palm, 0.075f);
  const Digits d = FingersAndThumb(out, look, closed, 1.05f);
  Wrist(out, look.palm);
  out.Add("cuff", look.cuff, AlongX(0.42f, 0.64f, 0.205f, 0.105f, 0.22f, 0.12f, false));
  out.Add("pattern", look.pattern, Torus(0.2f, 0.025f, 40, 10), CuffRing(0.42f, 0.55f));
  // A ring with a red gem near the knuckle of the ring finger; the gem
  // faces the camera on the open hand and looks out of the fist.
  const std::vector<TubePoint> ringStretch = Stretch(d.fingers[2], 0.03f, 0.07f);
  const glm::vec3 at = ringStretch.front().at, dir = glm::normalize(ringStretch.back().at - at);
  const float r = ringStretch.front().radiusU;
  out.Add("pattern", look.pattern, Torus(r + 0.008f, 0.012f, 28, 8), AlongDirection(at, dir));
  glm::vec3 facing = closed ? glm::vec3(at.x, 0.0f, at.z) : glm::vec3(0.0f, 0.0f, -1.0f);
  facing -= dir * glm::dot(facing, dir);
  facing = glm::length(facing) > 1e-4f ? glm::normalize(facing) : glm::vec3(0.0f, 1.0f, 0.0f);
  out.Add("detail", look.detail, Ball(0.03f, 14, 8), At(at + facing * (r + 0.022f)));
}

void Zebra(PartBuilder& out, const HandSkinLook& look, bool closed) {
  Palm(out, look.palm, 0.075f);
  const Digits d = FingersAndThumb(out, look, closed, 1.06f);
  Wrist(out, look.palm);
  out.Add("cuff", look.cuff, AlongX(0.42f, 0.66f, 0.205f, 0.105f, 0.215f, 0.115f, false));
  // Stripes round every finger and the thumb, and across the palm.
  for (const auto& finger : d.fingers) {
    out.Add("pattern", look.pattern, Band(finger, 0.3f, 0.38f, 1.07f));
    out.Add("pattern", look.pattern, Band(finger, 0.6f, 0.67f, 1.07f));
  }
  out.Add("pattern", look.pattern, Band(d.thumb, 0.42f, 0.5f, 1.07f));
  out.Add("pattern", look.pattern, Band(d.thumb, 0.7f, 0.77f, 1.07f));
  const float frontZ = kPalmCentre.z - kPalmSize.z * 0.5f - 0.006f;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 at(kPalmCentre.x - 0.14f + 0.16f * static_cast<float>(i), 0.0f, frontZ);
    out.Add("pattern", look.pattern, RoundedBox({0.05f, 0.42f - 0.06f * static_cast<float>(i), 0.014f}, 0.006f, 2),
            glm::rotate(At(at), glm::radians(-25.0f), {0.0f, 0.0f, 1.0f}));
  }
}

void Boxing(PartBuilder& out, const HandSkinLook& look, bool closed) {
  // A padded block for the palm, the fingers as one fat pouch, a fat thumb.
  const glm::vec3 size(0.66f, 0.62f, 0.26f);
  const glm::vec3 centre(kPalmCentre.x + 0.02f, 0.0f, kGripClearRadius + 0.02f + size.z * 0.5f);
  out.Add("palm", look.palm, RoundedBox(size, 0.12f, 6), At(centre));
  // Padding makes the pouch thick: it needs more length to reach round the pen.
  Pouch(out, look.fingers, closed, 0.1f, 0.3f, 0.15f, closed ? 1.25f : 0.8f);
  out.Add("thumb", look.thumb, FingerTube(BonePath(ThumbJoints(closed), 0.085f, 0.085f, 0.88f)));
  // The long cuff, laced up the front.
  out.Add("cuff", look.cuff, AlongX(0.36f, 0.7f, 0.25f, 0.16f, 0.22f, 0.14f, false));
  for (int i = 0; i < 3; ++i) {
    const float x = 0.46f + 0.09f * static_cast<float>(i);
    const glm::vec3 at = WristFront(x, kWristY, 0.25f - 0.01f * static_cast<float>(i), 0.16f - 0.004f * static_cast<float>(i));
    for (float turn : {40.0f, -40.0f})
      out.Add("pattern", look.pattern, RoundedBox({0.022f, 0.2f, 0.02f}, 0.008f, 2),
              glm::rotate(At(at), glm::radians(turn), {0.0f, 0.0f, 1.0f}));
  }
}

void Wizard(PartBuilder& out, const HandSkinLook& look, bool closed) {
  Palm(out, look.palm, 0.075f);
  FingersAndThumb(out, look, closed, 1.04f);
  Wrist(out, look.palm);
  // A wide sleeve, widest at its mouth by the hand, with a golden hem and stars.
  const float mouth = 0.38f, end = 0.72f;
  out.Add("cuff", look.cuff, AlongX(mouth, end, 0.3f, 0.18f, 0.22f, 0.13f, false));
  out.Add("pattern", look.pattern, Torus(0.3f, 0.022f, 44, 10), CuffRing(mouth, 0.6f));
  const glm::vec3 stars[] = {{0.48f, 0.12f, 0.05f}, {0.6f, -0.1f, 0.04f}, {0.67f, 0.12f, 0.032f}, {0.5f, -0.19f, 0.03f}};
  for (const glm::vec3& s : stars) {
    const float t = (s.x - mouth) / (end - mouth);
    const float halfHeight = 0.3f + (0.22f - 0.3f) * t, halfDepth = 0.18f + (0.13f - 0.18f) * t;
    out.Add("pattern", look.pattern, Prism(StarOutline(5, s.z, s.z * 0.45f), 0.012f),
            At(WristFront(s.x, s.y, halfHeight, halfDepth) + glm::vec3(0.0f, 0.0f, 0.004f)));
  }
}

}  // namespace

ColoredParts BuildHandMesh(bool closed, int skin) {
  if (!HandSkinLook::IsSkin(skin)) {
    eng::Log::Error(fmt::format("BuildHandMesh: no skin {} (skins are 0 to {}); building skin 0", skin,
                                kHandSkinCount - 1));
    skin = 0;
  }
  const HandSkinLook look(skin);
  PartBuilder out;
  switch (look.style) {
    case HandStyle::Bare: BareHand(out, look, closed); break;
    case HandStyle::Glove: Glove(out, look, closed); break;
    case HandStyle::Mitten: Mitten(out, look, closed); break;
    case HandStyle::Robot: Robot(out, look, closed); break;
    case HandStyle::Golden: Golden(out, look, closed); break;
    case HandStyle::Zebra: Zebra(out, look, closed); break;
    case HandStyle::Boxing: Boxing(out, look, closed); break;
    case HandStyle::Wizard: Wizard(out, look, closed); break;
  }
  return out.Finish();
}

}  // namespace content::models
