/*
 * Assembles the cut-food screen's props in code, by hanging child objects under a root that the
 * caller owns. Guests are put together from rounded boxes and balls, while boards, knives and
 * decorations are instantiated from templates and given colliders or positions here. Meshes and
 * materials come from caches that live as long as the program, so equal shapes and colours are one
 * shared object. Two small components then move things each frame: one drops the confetti, the
 * other turns a guest's animator flags into a pose of its body.
 */
#include "content/CutFoodStandIns.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "content/CutFoodArtTemplates.h"
#include "content/UiBuilder.h"
#include "cutfood/TimedRemoval.h"
#include "platform/engine/Engine.h"
#include "platform/fx/Animator.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/tween/TweenService.h"

namespace content::cutfood_props {
namespace {

glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Looks the mesh up by its exact size and radius; a new key leaves an empty slot in the map, which
// is filled once through the reference. Callers with equal numbers get the same mesh, so editing
// one prop's mesh would change the others too.
std::shared_ptr<eng::render::Mesh> BoxMesh(const glm::vec3& size, float radius) {
  static std::map<std::array<float, 4>, std::shared_ptr<eng::render::Mesh>> cache;
  auto& m = cache[{size.x, size.y, size.z, radius}];
  if (!m) m = std::make_shared<eng::render::Mesh>(eng::RoundedBox(size, radius), "prop_box");
  return m;
}

std::shared_ptr<eng::render::Mesh> BallMesh(float radius) {
  static std::map<float, std::shared_ptr<eng::render::Mesh>> cache;
  auto& m = cache[radius];
  if (!m) m = std::make_shared<eng::render::Mesh>(eng::Ball(radius), "prop_ball");
  return m;
}

// Makes one coloured child of a prop. The position is local to the parent, so moving the parent
// carries its parts along.
eng::GameObject& Part(eng::GameObject& parent, const char* name, std::shared_ptr<eng::render::Mesh> mesh,
                      const glm::vec4& color, const glm::vec3& at) {
  auto& o = parent.engine().CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& r = o.AddComponent<eng::render::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.SetSharedMaterial(Paint(color));
  return o;
}

// The props are modelled at a small size and shown this much larger, to suit
// the foods (which stand about 0.7 tall).
constexpr float kPropScale = 2.5f;

// The first entry names its type so that the remaining ones can be plain braces in the array's
// initialiser.
constexpr std::array<glm::vec4, 8> kShirts{glm::vec4{0.93f, 0.36f, 0.36f, 1}, {0.35f, 0.6f, 0.95f, 1},
                                           {0.4f, 0.8f, 0.45f, 1},           {0.98f, 0.75f, 0.25f, 1},
                                           {0.7f, 0.45f, 0.9f, 1},           {0.25f, 0.75f, 0.75f, 1},
                                           {0.95f, 0.55f, 0.75f, 1},         {0.55f, 0.55f, 0.6f, 1}};
constexpr std::array<glm::vec4, 3> kSkins{glm::vec4{1.0f, 0.86f, 0.72f, 1}, {0.85f, 0.65f, 0.48f, 1},
                                          {0.55f, 0.38f, 0.27f, 1}};

// A paper bit of the confetti: falls and sways.
class ConfettiFall : public eng::Component {
 public:
  float speed = 500.0f;
  void Update() override {
    const float dt = engine().clock().deltaTime();
    glm::vec3 p = transform().localPosition();
    time += dt;
    p.y -= speed * dt;
    // The height is part of the phase, so bits at different heights sway out of step. It also
    // slows the sway: at speed 500 the phase moves by 6 - 5 = 1 radian a second, not 6.
    p.x += std::sin(time * 6.0f + p.y * 0.01f) * 60.0f * dt;
    transform().SetLocalPosition(p);
    transform().SetLocalEulerAngles({0.0f, 0.0f, time * 240.0f});
  }

 private:
  float time = 0.0f;
};

// The guest's body shows the animator's flags: a bob while walking, hops
// when glad, a slump on a hard day, a slow breath while idling.
class GuestPose : public eng::Component {
 public:
  eng::Ref<eng::fx::Animator> animator;
  eng::Ref<eng::GameObject> body;
  void Update() override {
    auto* a = animator.Get();
    auto* b = body.Get();
    // Does nothing until both references are set, and stops if either object is gone.
    if (!a || !b) return;
    time += engine().clock().deltaTime();
    float y = 0.0f, lean = 0.0f;
    // The first flag that is set wins, so a walking guest bobs even when also glad. The absolute
    // sine gives one bounce every pi / 10, about 0.31 seconds. With no flag set, both values stay
    // 0 and the body returns to rest.
    if (a->GetBool("isWalking")) y = std::abs(std::sin(time * 10.0f)) * 0.04f;
    else if (a->GetBool("isGlad")) y = std::abs(std::sin(time * 8.0f)) * 0.15f;
    else if (a->GetBool("isHardDay")) lean = 25.0f;
    else if (a->GetBool("isIdling")) y = std::sin(time * 2.0f) * 0.008f;
    // Overwrites the body's position and tilt each frame, so a guest has to be placed by its root,
    // not its body.
    b->transform().SetLocalPosition({0.0f, y, 0.0f});
    b->transform().SetLocalEulerAngles({lean, 0.0f, 0.0f});
  }

 private:
  float time = 0.0f;
};

}  // namespace

// The cache is keyed by the four colour values at creation. Setting another colour on a returned
// material would recolour the props sharing it, and later requests for the old colour would get
// the changed one.
std::shared_ptr<eng::render::Material> Paint(const glm::vec4& color) {
  static std::map<std::array<float, 4>, std::shared_ptr<eng::render::Material>> cache;
  auto& m = cache[{color.r, color.g, color.b, color.a}];
  if (!m) {
    m = std::make_shared<eng::render::Material>("prop", eng::render::ShaderKind::Lit);
    m->color = color;
  }
  return m;
}

eng::GameObject& BuildGuestFigure(eng::GameObject& root, int kind, eng::fx::Animator& animator) {
  const glm::vec4 shirt = kShirts[static_cast<std::size_t>(kind) % kShirts.size()];
  // The 8 is the number of shirts: the skin changes after a full round of them, giving 8 x 3 = 24
  // different guests. Kind 10 gets shirt 2 and skin 1. Adding a shirt means changing this 8 as
  // well.
  const glm::vec4 skin = kSkins[static_cast<std::size_t>(kind / 8) % kSkins.size()];
  auto& body = root.engine().CreateObject("Body", &root);
  Part(body, "Torso", BoxMesh({0.34f, 0.42f, 0.22f}, 0.08f), shirt, {0.0f, 0.42f, 0.0f});
  Part(body, "Head", BallMesh(0.15f), skin, {0.0f, 0.78f, 0.0f});
  // The eyes lie 0.15 from the head's centre, which is the head's radius, so they half stand out
  // of it.
  Part(body, "EyeL", BallMesh(0.02f), Rgb(40, 40, 50), {-0.05f, 0.8f, 0.14f});
  Part(body, "EyeR", BallMesh(0.02f), Rgb(40, 40, 50), {0.05f, 0.8f, 0.14f});
  Part(body, "LegL", BoxMesh({0.1f, 0.22f, 0.1f}, 0.04f), Rgb(60, 70, 100), {-0.08f, 0.11f, 0.0f});
  Part(body, "LegR", BoxMesh({0.1f, 0.22f, 0.1f}, 0.04f), Rgb(60, 70, 100), {0.08f, 0.11f, 0.0f});
  // The pose component sits on the root and moves only the child, leaving the root's own position
  // free for whoever walks the guest about.
  auto& pose = root.AddComponent<GuestPose>();
  pose.animator = animator.SelfRef<eng::fx::Animator>();
  pose.body = body.SelfRef();
  return body;
}

void BuildPlate(eng::GameObject& root, PresentationType kind) {
  BuildCutFoodPlate(root, static_cast<int>(kind));
  // Pieces served on it land on its top.
  auto& top = root.engine().CreateObject("PlateTop", &root);
  top.transform().SetLocalPosition({0.0f, 0.04f, 0.0f});
  // Centred at 0.04 and 0.08 high, the box reaches from the root's origin up to 0.08. It is the
  // same for each kind of plate.
  top.AddComponent<eng::BoxCollider>().SetSize({1.8f, 0.08f, 1.8f});
}

// A basket has no alternative looks, so callers must cope with an empty list. Kinds without a case
// of their own get the three browns.
std::vector<std::shared_ptr<eng::render::Material>> PlateLooks(PresentationType kind) {
  switch (kind) {
    case PresentationType::DISH: return {Paint(Rgb(245, 245, 240)), Paint(Rgb(210, 230, 250)), Paint(Rgb(250, 220, 220))};
    case PresentationType::LONG_DISH: return {Paint(Rgb(245, 245, 240)), Paint(Rgb(220, 240, 220))};
    case PresentationType::BASKET: return {};
    default: return {Paint(Rgb(200, 150, 100)), Paint(Rgb(170, 120, 75)), Paint(Rgb(215, 175, 120))};
  }
}

void BuildCuttingBoard(eng::GameObject& root) {
  // The board's top (0.16 above its base) is the counter's working height 0.
  auto& board = *root.engine().Instantiate(kCutFoodBoardTemplate, &root);
  board.transform().SetLocalPosition({0.0f, -0.16f, 0.0f});
  auto& top = root.engine().CreateObject("BoardTop", &root);
  // A box 0.16 high centred at -0.08 puts its upper face exactly at 0.
  top.transform().SetLocalPosition({0.0f, -0.08f, 0.0f});
  top.AddComponent<eng::BoxCollider>().SetSize({3.4f, 0.16f, 2.3f});
  // The counter under the board keeps a falling piece in sight; it is not
  // drawn (the wall's colour stands for it).
  auto& counter = root.engine().CreateObject("Counter", &root);
  // The upper face is at -0.26 + 0.1 = -0.16, level with the board's base.
  counter.transform().SetLocalPosition({0.0f, -0.26f, 0.5f});
  counter.AddComponent<eng::BoxCollider>().SetSize({8.0f, 0.2f, 5.0f});
}

void BuildKnife(eng::GameObject& root, bool big) {
  root.engine().Instantiate(big ? kCutFoodKnifeBigTemplate : kCutFoodKnifeSmallTemplate, &root);
}

void BuildDecoration(eng::GameObject& root, int index) {
  // Along the back of the counter, left and right of the board by turns.
  const float side = index % 2 == 0 ? -1.0f : 1.0f;
  // Moves the root itself. Each pair of indices steps 0.55 further out, and the depth cycles
  // through three values: index 0 is at x -2.1, index 1 at 2.1, and index 3 at 2.65 with depth
  // 0.9.
  root.transform().SetLocalPosition({side * (2.1f + 0.55f * static_cast<float>(index / 2)), -0.16f,
                                     0.9f + 0.15f * static_cast<float>(index % 3)});
  root.engine().Instantiate(CutFoodDecorationTemplate(index), &root);
}

void BuildGradeEffect(eng::GameObject& root, CutResultList grade) {
  static constexpr const char* kWords[] = {"PERFECT!", "EXCELLENT!", "GOOD", "BAD..."};
  static const std::array<glm::vec4, 4> kColors{Rgb(255, 190, 0), Rgb(255, 54, 246), Rgb(0, 200, 0), Rgb(0, 160, 230)};
  root.SetLayer(ui::kUiLayer);
  const auto g = static_cast<std::size_t>(grade);
  // The grade indexes both tables, so its values must run from 0 to 3 in the tables' order, best
  // first.
  ui::Label("Word", &root, kWords[g], {0.0f, 0.0f}, 96, kColors[g], 30);
  root.transform().SetLocalScale(glm::vec3(0.6f));
}

void BuildConfetti(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  root.AddComponent<TimedRemoval>().lifetime = 2.0f;
  static const std::array<glm::vec4, 5> kBits{Rgb(255, 90, 120), Rgb(255, 200, 0), Rgb(80, 200, 255), Rgb(120, 220, 90),
                                             Rgb(200, 120, 255)};
  // One child per grade: more and livelier paper for a better cut.
  const int counts[4] = {28, 16, 8, 0};
  // The last grade has no paper, but its node is still made, so there are four children. Its inner
  // loop never runs, which keeps the zero count out of the remainder and division below.
  for (int g = 0; g < 4; ++g) {
    auto& set = ui::Node(("Grade" + std::to_string(g)).c_str(), &root);
    for (int i = 0; i < counts[g]; ++i) {
      // Stepping by 37 scatters neighbours while giving each bit its own column, as 37 shares no
      // factor with 28, 16 or 8. Of 28 bits, the first three take columns 0, 9 and 18. A new count
      // must not be a multiple of 37.
      const float x = -330.0f + 660.0f * static_cast<float>((i * 37) % counts[g]) / static_cast<float>(counts[g]);
      auto& bit = ui::Panel("Bit", &set, "white", {x, 700.0f + 40.0f * static_cast<float>(i % 5)}, {14.0f, 22.0f}, 40);
      bit.SetColor(kBits[static_cast<std::size_t>(i) % kBits.size()]);
      // Five start heights against seven speeds repeat as a pair only after 35 bits, so no two in
      // a set fall alike.
      bit.gameObject().AddComponent<ConfettiFall>().speed = 500.0f + 30.0f * static_cast<float>(i % 7);
    }
  }
}

}  // namespace content::cutfood_props
