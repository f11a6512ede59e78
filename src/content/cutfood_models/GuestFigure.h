#pragma once
// What every guest is built from: the figure's proportions and colours
// (legs, arms, torso), the six limb builders, and the faces, hats and
// accessories the kinds put on top. Each kind's builder (GuestKinds.h) fills
// the builders and returns the proportions it chose, so the limbs' pivots
// follow them.
#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "content/cutfood_models/GuestModels.h"
#include "content/models/PartBuilder.h"
#include "content/models/Rgb.h"

namespace content::cutfood_models {

struct Figure {
  float hipY = 0.9f;        // top of the legs
  float legRadius = 0.11f;
  float hipX = 0.16f;
  glm::vec3 torso{0.62f, 0.72f, 0.4f};
  float torsoRound = 0.16f;
  float shoulderX = 0.4f;
  float armLength = 0.62f;
  float armRadius = 0.085f;
  float headRadius = 0.3f;
  float neck = 0.06f;       // gap between torso top and head pivot
  glm::vec4 skin = models::Rgb(0xF2C6A0);
  glm::vec4 top = models::Rgb(0xE0E0E0);
  glm::vec4 bottom = models::Rgb(0x40404C);
  glm::vec4 shoes = models::Rgb(0x3A2A22);
  glm::vec4 hand{-1.0f};    // skin unless set
  bool roundHands = true;
  bool boxyLimbs = false;   // the robot's
  float shoulderY() const { return hipY + torso.y - 0.1f; }
  float neckY() const { return hipY + torso.y + neck; }
};

struct Builders {
  std::array<models::PartBuilder, kGuestLimbCount> limb;
  models::PartBuilder& operator[](GuestLimb l) { return limb[static_cast<std::size_t>(l)]; }
};

// Legs, arms and torso; kinds add their own parts.
void BuildFigure(Builders& b, const Figure& f);

// Faces on a head whose centre is `centreY` above the neck pivot.
void Eyes(models::PartBuilder& head, float r, float centreY, float apart = 0.36f, float size = 0.055f,
          glm::vec4 colour = models::Rgb(0x22222A));
void Smile(models::PartBuilder& head, float r, float centreY, glm::vec4 colour = models::Rgb(0x9A3A32));
void Cheeks(models::PartBuilder& head, float r, float centreY, glm::vec4 colour = models::Rgb(0xF29A94));
// A round head on the neck pivot with its eyes: its centre is r above the pivot.
void RoundHead(Builders& b, const Figure& f, glm::vec4 skin);
// A point on a round head's surface (centre r above the pivot), `dir` from its centre.
glm::vec3 OnHead(float r, const glm::vec3& dir, float out = 1.0f);

// A skirt or robe from the hips down to `hemY`, `hemRadius` wide at the hem.
void Skirt(Builders& b, const Figure& f, glm::vec4 colour, float hemY, float hemRadius);
// A flat-topped brimmed hat (top hat, cowboy hat) sitting on a round head.
void BrimmedHat(models::PartBuilder& head, float r, glm::vec4 colour, glm::vec4 band, float crownHeight, float brimRadius,
                float crownTaper = 1.0f);
// A pair of ears, eyes or patches, mirrored: `at` is the right one's place.
void Pair(models::PartBuilder& head, const char* part, glm::vec4 colour, const eng::MeshData& shape, const glm::vec3& at,
          const glm::vec3& turnDegrees = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f));

}  // namespace content::cutfood_models
