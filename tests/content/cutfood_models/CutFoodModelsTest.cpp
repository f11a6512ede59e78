// The cut-food models: every part of every guest, plate, board, knife and
// decoration is closed and faces outwards, each model is of the size the
// counter needs, the guests differ from each other, and the cache hands out
// one build per run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <fmt/format.h>

#include "MeshChecks.h"
#include "content/cutfood_models/CutFoodModelCache.h"
#include "content/cutfood_models/DecorationModels.h"
#include "content/cutfood_models/GuestModels.h"
#include "content/cutfood_models/GuestPose.h"
#include "content/cutfood_models/TableModels.h"
#include "platform/engine/Log.h"
#include "platform/geometry/MeshClosure.h"

namespace {

using namespace content::cutfood_models;
using content::models::ColoredParts;
using eng::shape_checks::ShapeProblems;

// The checks shared by all the models. An empty list fails first, because the loop below would
// pass over it without checking anything. The trace adds the part's name to each failure.
void ExpectClosedParts(const ColoredParts& parts) {
  ASSERT_FALSE(parts.empty());
  std::set<std::string> names;
  for (const auto& p : parts) {
    SCOPED_TRACE(p.mesh->name);
    // insert reports false for a name already in the set, which catches two parts called the same.
    EXPECT_TRUE(names.insert(p.mesh->name).second) << "one part per name";
    EXPECT_TRUE(eng::CheckClosure(*p.mesh).closed());
    EXPECT_EQ(ShapeProblems(*p.mesh), "");
    EXPECT_EQ(p.mesh->normals.size(), p.mesh->positions.size());
    EXPECT_EQ(p.color.a, 1.0f);
  }
}

// Gives the box round all parts, moved by shift. It starts as a point at the first part's centre
// and not at the origin, which would otherwise be counted in and stretch the box of a model
// standing elsewhere. The list must not be empty, since its front is read.
eng::Bounds BoundsOf(const ColoredParts& parts, const glm::vec3& shift = glm::vec3(0.0f)) {
  eng::Bounds b{parts.front().mesh->GetBounds().center + shift, glm::vec3(0.0f)};
  for (const auto& p : parts) {
    b.Encapsulate(p.mesh->GetBounds().min() + shift);
    b.Encapsulate(p.mesh->GetBounds().max() + shift);
  }
  return b;
}

TEST(CutFoodGuests, EveryLimbOfEveryGuestIsClosedAndTheFiguresStandOnTheFloor) {
  std::set<std::string> looks;
  for (int kind = 0; kind < kGuestKindCount; ++kind) {
    SCOPED_TRACE(GuestName(kind));
    const GuestModel guest = BuildGuest(kind);
    EXPECT_EQ(guest.name, GuestName(kind));
    // Collects the part names and colours, to two decimals, of all limbs. Two guests with the same
    // string would look alike, and the insert below then fails.
    std::string look;
    float lowest = 1e9f;
    for (int limb = 0; limb < kGuestLimbCount; ++limb) {
      SCOPED_TRACE(limb);
      const GuestLimbModel& l = guest.limbs[static_cast<std::size_t>(limb)];
      ExpectClosedParts(l.parts);
      // Limb meshes are built about their own joint, so the pivot is added to place them in the
      // figure before the lowest point is taken.
      const eng::Bounds b = BoundsOf(l.parts, l.pivot);
      lowest = std::min(lowest, b.min().y);
      for (const auto& p : l.parts) look += fmt::format("{}:{:.2f}{:.2f}{:.2f};", p.mesh->name, p.color.r, p.color.g, p.color.b);
    }
    EXPECT_TRUE(looks.insert(look).second) << "each guest looks its own";
    // Feet on the floor, and a head between a child's and a tall chef's.
    EXPECT_NEAR(lowest, 0.0f, 0.02f);
    EXPECT_GT(guest.height, 1.4f);
    EXPECT_LT(guest.height, 3.0f);
  }
}

TEST(CutFoodTableModels, PlatesBoardAndKnivesAreClosedAndFitTheFoods) {
  for (int kind = 0; kind < kPlateKindCount; ++kind) {
    SCOPED_TRACE(PlateName(kind));
    const ColoredParts plate = BuildPlate(kind);
    ExpectClosedParts(plate);
    const eng::Bounds b = BoundsOf(plate);
    EXPECT_NEAR(b.min().y, 0.0f, 1e-3f);
    EXPECT_LT(b.size().y, 0.6f);
    // The longer side counts, so an oblong plate may lie along x or z.
    EXPECT_GE(std::max(b.size().x, b.size().z), 1.8f) << "a food 2 across fits";
  }
  const ColoredParts board = BuildCuttingBoard();
  ExpectClosedParts(board);
  EXPECT_GT(BoundsOf(board).size().x, 3.0f);
  // Holds one length per knife kind, so it has to grow with kKnifeKindCount.
  float lengths[2];
  for (int kind = 0; kind < kKnifeKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const ColoredParts knife = BuildKnife(kind);
    ExpectClosedParts(knife);
    const eng::Bounds b = BoundsOf(knife);
    // Edge on y = 0, lying along z, centred on its middle.
    EXPECT_NEAR(b.min().y, 0.0f, 1e-3f);
    EXPECT_NEAR(b.center.z, 0.0f, 1e-3f);
    // Shows that the knife lies down along z: a blade 0.5 high has to be more than 2 long.
    EXPECT_GT(b.size().z, 4.0f * b.size().y);
    lengths[kind] = b.size().z;
  }
  // With a small knife 2 long, the big one must be longer than 2.8.
  EXPECT_GT(lengths[1], lengths[0] * 1.4f) << "the big knife is clearly bigger";
}

TEST(CutFoodDecorations, EveryDecorationIsClosedAndStandsOnTheFloor) {
  for (int kind = 0; kind < kDecorationKindCount; ++kind) {
    SCOPED_TRACE(DecorationName(kind));
    const ColoredParts d = BuildDecoration(kind);
    ExpectClosedParts(d);
    const eng::Bounds b = BoundsOf(d);
    // The tolerance is wider than for the plates, 0.02 against 0.001.
    EXPECT_NEAR(b.min().y, 0.0f, 0.02f);
    EXPECT_LT(b.size().y, 1.6f);
  }
}

// Compares addresses and mesh pointers, not contents: a second build would have equal points but
// live elsewhere, so only one kept copy can pass.
TEST(CutFoodModelCache, BuildsOncePerRunAndGivesKindZeroForUnknownKinds) {
  EXPECT_EQ(&SharedGuest(3), &SharedGuest(3));
  EXPECT_EQ(SharedPlate(2).front().mesh, SharedPlate(2).front().mesh);
  EXPECT_EQ(&SharedCuttingBoard(), &SharedCuttingBoard());
  EXPECT_NE(SharedKnife(0).front().mesh, SharedKnife(1).front().mesh);
  // Taken after the valid requests, so that just the two unknown kinds below, 99 and -1, can add
  // the lines the last check looks for.
  const std::size_t before = eng::Log::Lines().size();
  EXPECT_EQ(&SharedGuest(99), &SharedGuest(0));
  EXPECT_EQ(&SharedDecoration(-1), &SharedDecoration(0));
  EXPECT_GT(eng::Log::Lines().size(), before);
}

TEST(CutFoodGuestPoses, FlagsPickTheMoodAndEachMoodMovesTheLimbsItShould) {
  struct Case {
    bool idling, walking, glad, hardDay;
    GuestMood mood;
  };
  // The cases with two flags fix the order of precedence: walking beats idling, and a hard day
  // beats both walking and glad. With no flag set the mood is Idle.
  for (const Case& c : {Case{false, false, false, false, GuestMood::Idle}, Case{true, false, false, false, GuestMood::Idle},
                        Case{false, true, false, false, GuestMood::Walking}, Case{true, true, false, false, GuestMood::Walking},
                        Case{false, false, true, false, GuestMood::Glad}, Case{false, true, false, true, GuestMood::HardDay},
                        Case{false, false, true, true, GuestMood::HardDay}})
    EXPECT_EQ(MoodFromFlags(c.idling, c.walking, c.glad, c.hardDay), c.mood);
  // Walking swings the legs opposite ways and changes over a stride.
  const GuestPose a = PoseAt(GuestMood::Walking, 0.15f), b = PoseAt(GuestMood::Walking, 0.45f);
  // The product is negative only when one leg is turned forwards and the other back; 20 and -20
  // give -400. It also fails if either leg is at zero.
  EXPECT_LT(a[GuestLimb::LeftLeg].turnDegrees.x * a[GuestLimb::RightLeg].turnDegrees.x, 0.0f);
  EXPECT_NE(a[GuestLimb::LeftLeg].turnDegrees.x, b[GuestLimb::LeftLeg].turnDegrees.x);
  // Glad raises both arms above the shoulders; a hard day drops the shoulders and the head.
  const GuestPose glad = PoseAt(GuestMood::Glad, 0.3f);
  // An arm hanging down is level after a turn of 90 degrees, so any more lifts it above the
  // shoulder. The signs differ because the arms mirror each other.
  EXPECT_LT(glad[GuestLimb::LeftArm].turnDegrees.z, -90.0f);
  EXPECT_GT(glad[GuestLimb::RightArm].turnDegrees.z, 90.0f);
  const GuestPose sad = PoseAt(GuestMood::HardDay, 1.0f);
  EXPECT_LT(sad[GuestLimb::LeftArm].offset.y, -0.05f);
  EXPECT_LT(sad[GuestLimb::RightArm].offset.y, -0.05f);
  EXPECT_GT(sad[GuestLimb::Head].turnDegrees.x, 10.0f);
}

}  // namespace
