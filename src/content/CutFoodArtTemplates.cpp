// The cut-food art: models built once per run (the cut-food model cache) with
// one material per colour, shared by every copy; effects on the HUD layer
// sized in design units.
#include "content/CutFoodArtTemplates.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "content/UiBuilder.h"
#include "content/cutfood_models/CutFoodModelCache.h"
#include "content/cutfood_models/DecorationModels.h"
#include "content/cutfood_models/GuestPoser.h"
#include "content/cutfood_models/TableModels.h"
#include "content/models/Rgb.h"
#include "cutfood/effects/ConfettiBill.h"
#include "cutfood/effects/CutFoodBrokenLine.h"
#include "cutfood/effects/CutFoodGradeEffects.h"
#include "cutfood/effects/PopInScale.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"

namespace content {
namespace {

namespace cm = content::cutfood_models;
using models::Rgb;

// Both tables are indexed by grade, 0 the best and 3 the worst, and must stay in the same order.
// The names also become part of the grade effect template names and name the confetti showers.
constexpr std::array<const char*, 4> kGradeNames{"PERFECT", "EXCELLENT", "GOOD", "BAD"};
constexpr std::array<const char*, 4> kGradePictures{"grade_perfect", "grade_excellent", "grade_good", "grade_bad"};

// Gives equal colours the same material object, for guests, plates, knives and the rest alike.
// Changing the colour of a returned material would therefore recolour everything that shares it,
// while the cache went on handing it out under the old colour.
std::shared_ptr<eng::render::Material> MaterialFor(const glm::vec4& color) {
  static std::map<std::array<float, 4>, std::shared_ptr<eng::render::Material>> cache;
  // The lookup inserts an empty pointer for a new colour and returns a reference to it, so filling
  // m below also fills the cache.
  auto& m = cache[{color.r, color.g, color.b, color.a}];
  if (!m) {
    m = std::make_shared<eng::render::Material>("cutfood_model", eng::render::ShaderKind::Lit);
    m->color = color;
  }
  return m;
}

// Puts one renderer per coloured part on the same object, since each part has its own mesh and
// colour. The renderers are added to whatever the object already has, so a second call stacks a
// model on the first.
void AddParts(eng::GameObject& object, const models::ColoredParts& parts) {
  for (const models::ColoredPart& part : parts) {
    auto& renderer = object.AddComponent<eng::render::MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.SetSharedMaterial(MaterialFor(part.color));
  }
}

// A kind out of range becomes 0, not the nearest valid one: with a count of 4, both -1 and 7 give
// 0. The result can be used as an index as long as count is at least 1.
int Clamped(const char* what, int kind, int count) {
  if (kind >= 0 && kind < count) return kind;
  eng::Log::Error(fmt::format("{}: no kind {} (0 to {}); using 0", what, kind, count - 1));
  return 0;
}

// A burst of flat squares on the HUD layer: design units, so speeds in the hundreds.
eng::fx::ParticleSystem& Burst(eng::GameObject& parent, const char* name, glm::vec2 at, const glm::vec4& colour, int count,
                               float speed, float size, bool playOnEnable, float fall = 1.1f) {
  auto& o = ui::Node(name, &parent, at);
  auto& p = o.AddComponent<eng::fx::ParticleSystem>();
  p.burstCount = count;
  // Pieces start at between half and full speed, so 700 gives 350 to 700.
  p.startSpeedMin = speed * 0.5f;
  p.startSpeedMax = speed;
  p.lifetimeMin = 0.8f;
  p.lifetimeMax = 1.6f;
  p.startSize = size;
  p.endSize = size * 0.6f;
  p.startColor = colour;
  // The end colour keeps the same red, green and blue with zero alpha, so pieces fade out without
  // shifting hue.
  p.endColor = {colour.r, colour.g, colour.b, 0.0f};
  // Gravity grows with speed, so the time to the top of the flight depends on fall alone: a piece
  // going straight up at full speed peaks after 1 / fall seconds, about 0.9 s at 1.1 and 1.25 s at
  // 0.8. The height reached still grows with speed.
  p.gravity = {0.0f, -speed * fall, 0.0f};
  p.playOnEnable = playOnEnable;
  o.AddComponent<eng::render::ParticleRenderer>().sortingOrder = 20;
  return p;
}

void BuildBoard(eng::GameObject& root) { AddParts(root, cm::SharedCuttingBoard()); }

// Unlike the HUD bursts, this one sets no layer and uses small scene-sized values (size 0.08,
// speed up to 1.6), so it cannot go through Burst, whose numbers are in design units.
void BuildSparkle(eng::GameObject& root) {
  auto& p = root.AddComponent<eng::fx::ParticleSystem>();
  p.burstCount = 30;
  p.startSpeedMin = 0.6f;
  p.startSpeedMax = 1.6f;
  p.startSize = 0.08f;
  p.startColor = {1.0f, 0.95f, 0.5f, 1.0f};
  p.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  p.gravity = {0.0f, -1.5f, 0.0f};
  p.playOnEnable = true;
  root.AddComponent<eng::render::ParticleRenderer>();
}

void BuildDashPiece(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& dash = root.AddComponent<eng::render::SlicedSprite>();
  dash.SetSprite(eng::render::SpriteCollections::Find("CutFoodUI"), "dash_line");
  // The height comes from the piece class's own base size, so the sprite and the component agree
  // on the length of an unscaled dash.
  dash.SetDimensions({18.0f, CutFoodBrokenLinePiece::BASE_SPRITE_DIMENSIONS_Y});
  dash.sortingOrder = 8;
  root.AddComponent<CutFoodBrokenLinePiece>();
}

}  // namespace

std::string CutFoodGuestTemplate(int kind) { return fmt::format("CutFood_Guest_{}", kind); }
std::string CutFoodPlateTemplate(int kind) { return fmt::format("CutFood_Plate_{}", cm::PlateName(kind)); }
std::string CutFoodDecorationTemplate(int kind) { return fmt::format("CutFood_Decoration_{}", kind); }
std::string CutFoodGradeEffectTemplate(int grade) {
  return grade >= 0 && grade < 4 ? fmt::format("CutFood_GradeEffect_{}", kGradeNames[static_cast<std::size_t>(grade)]) : "";
}

// Builds root, then a Figure child, then one object per limb below it. The limb objects take their
// names from GuestPoser::LimbName, so renaming has to happen there.
void BuildCutFoodGuest(eng::GameObject& root, int kind) {
  kind = Clamped("BuildCutFoodGuest", kind, cm::kGuestKindCount);
  const cm::GuestModel& guest = cm::SharedGuest(kind);
  auto& animator = root.AddComponent<eng::fx::Animator>();
  animator.SetBool(cm::GuestPoser::kIdleFlag, true);
  auto& poser = root.AddComponent<cm::GuestPoser>();
  auto& figure = root.engine().CreateObject("Figure", &root);
  for (int i = 0; i < cm::kGuestLimbCount; ++i) {
    const auto& limb = guest.limbs[static_cast<std::size_t>(i)];
    auto& part = root.engine().CreateObject(cm::GuestPoser::LimbName(static_cast<cm::GuestLimb>(i)), &figure);
    part.transform().SetLocalPosition(limb.pivot);
    AddParts(part, limb.parts);
    // The poser keeps the same pivot that was just set as the limb's local position, as its rest
    // point; the two must stay equal.
    poser.pivots[static_cast<std::size_t>(i)] = limb.pivot;
  }
}

void BuildCutFoodPlate(eng::GameObject& root, int kind) {
  AddParts(root, cm::SharedPlate(Clamped("BuildCutFoodPlate", kind, cm::kPlateKindCount)));
}

// The alternative materials of a plate kind, three for each kind that has them. Kinds 3, 4 and 5
// share one list; kind 2 and unknown kinds give an empty list, so check the size before indexing.
// The lists are static, so the returned reference stays valid after the call.
const std::vector<std::shared_ptr<eng::render::Material>>& CutFoodPlateMaterials(int kind) {
  static const std::array<std::vector<std::shared_ptr<eng::render::Material>>, 3> looks{
      std::vector<std::shared_ptr<eng::render::Material>>{MaterialFor(Rgb(0xF8F6F0)), MaterialFor(Rgb(0xF6E8C8)), MaterialFor(Rgb(0xDDE8F4))},
      std::vector<std::shared_ptr<eng::render::Material>>{MaterialFor(Rgb(0xF4F0E4)), MaterialFor(Rgb(0xD8F0E4)), MaterialFor(Rgb(0xF8ECC0))},
      std::vector<std::shared_ptr<eng::render::Material>>{MaterialFor(Rgb(0xC89058)), MaterialFor(Rgb(0xE0B07A)), MaterialFor(Rgb(0x9A6A40))}};
  static const std::vector<std::shared_ptr<eng::render::Material>> none;
  switch (kind) {
    case 0: return looks[0];
    case 1: return looks[1];
    case 3: case 4: case 5: return looks[2];
    default: return none;
  }
}

// Builds the grade's word picture, which pops in, and a burst behind the grade's own effect
// component. The burst does not play on enable; the component is handed a reference to it instead.
void BuildCutFoodGradeEffect(eng::GameObject& root, int grade) {
  grade = Clamped("BuildCutFoodGradeEffect", grade, 4);
  root.SetLayer(ui::kUiLayer);
  auto& word = ui::Picture("Picture", &root, "CutFoodUI", kGradePictures[static_cast<std::size_t>(grade)], {0.0f, 0.0f}, 12);
  word.gameObject().AddComponent<PopInScale>();
  static const std::array<glm::vec4, 4> colours{Rgb(0xFFD400), Rgb(0xFF36F6), Rgb(0x00F600), Rgb(0x00C3FF)};
  const std::array<int, 4> counts{60, 40, 24, 12};
  const std::array<float, 4> speeds{700.0f, 550.0f, 420.0f, 180.0f};
  // Grade 0 gives 60 pieces at 350 to 700 units per second, grade 3 just 12 smaller ones at 90 to
  // 180.
  auto& burst = Burst(root, "Burst", {0.0f, 0.0f}, colours[static_cast<std::size_t>(grade)], counts[static_cast<std::size_t>(grade)],
                      speeds[static_cast<std::size_t>(grade)], grade == 3 ? 16.0f : 22.0f, false);
  eng::Ref<eng::fx::ParticleSystem> effect = burst.SelfRef<eng::fx::ParticleSystem>();
  switch (grade) {
    case 0: root.AddComponent<CutFoodPerfectEffect>().effect = effect; break;
    case 1: root.AddComponent<CutFoodNiceEffect>().effect = effect; break;
    case 2: root.AddComponent<CutFoodGoodEffect>().effect = effect; break;
    // Clamping above leaves grade 3 as the sole case that lands here.
    default: root.AddComponent<CutFoodBadEffect>().effect = effect; break;
  }
}

void BuildCutFoodConfetti(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& bill = root.AddComponent<ConfettiBill>();
  // Per grade: the colours thrown from both bottom corners, and how many.
  const std::array<std::vector<unsigned>, 4> palettes{std::vector<unsigned>{0xFFD400, 0xFF5D8F, 0x2EC4B6, 0x5AE07A, 0xFFFFFF},
                                                      std::vector<unsigned>{0xFF36F6, 0xB46CFF, 0xFFFFFF},
                                                      std::vector<unsigned>{0x00F600, 0xFFE870},
                                                      std::vector<unsigned>{0x00C3FF, 0x8AA0B8}};
  // Pieces per colour and per corner, so the total is colours x this x 2: grade 0 throws 5 x 30 x
  // 2 = 300 pieces, grade 3 throws 2 x 8 x 2 = 32.
  const std::array<int, 4> perColour{30, 26, 18, 8};
  // Thrown up from the bottom corners: the best grades reach the top of the screen.
  const std::array<float, 4> speeds{1900.0f, 1700.0f, 1400.0f, 800.0f};
  for (std::size_t g = 0; g < 4; ++g) {
    auto& shower = ui::Node(kGradeNames[g], &root);
    for (std::size_t c = 0; c < palettes[g].size(); ++c)
      for (int side = -1; side <= 1; side += 2)
        Burst(shower, "Pieces", {330.0f * static_cast<float>(side), -640.0f}, Rgb(palettes[g][c]), perColour[g], speeds[g], 18.0f, true,
              0.8f);
    // The bursts inside play on enable, so switching a shower on is what fires it.
    shower.SetActive(false);  // the result's grade shows one
    // The list is filled in grade order, so its index is the grade.
    bill.effectList.push_back(shower.SelfRef());
  }
}

// Loads the piece template by name and places a first piece under the line. If the template is not
// found, the line is left with neither a template nor a piece.
void BuildCutFoodDashedLine(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& line = root.AddComponent<CutFoodBrokenLine>();
  line.pieceTemplate = root.engine().resources().LoadTemplate(kCutFoodDashedLinePieceTemplate);
  if (!line.pieceTemplate) return;
  eng::GameObject* first = root.engine().Instantiate(*line.pieceTemplate, &root);
  // linePiece stays unset when the copy could not be made or lacks the piece component.
  if (auto* piece = first ? first->GetComponent<CutFoodBrokenLinePiece>() : nullptr)
    line.linePiece = piece->SelfRef<CutFoodBrokenLinePiece>();
}

// Registers a builder under the name the template-name functions give, so callers must ask through
// those same functions. The loop index is captured by value because a builder can run after its
// loop has ended.
void RegisterCutFoodArtTemplates(eng::Engine& engine) {
  auto& r = engine.resources();
  for (int k = 0; k < cm::kGuestKindCount; ++k) r.RegisterTemplate(CutFoodGuestTemplate(k), [k](eng::GameObject& o) { BuildCutFoodGuest(o, k); });
  for (int k = 0; k < cm::kPlateKindCount; ++k) r.RegisterTemplate(CutFoodPlateTemplate(k), [k](eng::GameObject& o) { BuildCutFoodPlate(o, k); });
  for (int k = 0; k < cm::kDecorationKindCount; ++k)
    r.RegisterTemplate(CutFoodDecorationTemplate(k), [k](eng::GameObject& o) { AddParts(o, cm::SharedDecoration(k)); });
  r.RegisterTemplate(kCutFoodBoardTemplate, BuildBoard);
  r.RegisterTemplate(kCutFoodKnifeSmallTemplate, [](eng::GameObject& o) { AddParts(o, cm::SharedKnife(0)); });
  r.RegisterTemplate(kCutFoodKnifeBigTemplate, [](eng::GameObject& o) { AddParts(o, cm::SharedKnife(1)); });
  r.RegisterTemplate(kCutFoodSparkleTemplate, BuildSparkle);
  for (int g = 0; g < 4; ++g) r.RegisterTemplate(CutFoodGradeEffectTemplate(g), [g](eng::GameObject& o) { BuildCutFoodGradeEffect(o, g); });
  r.RegisterTemplate(kCutFoodConfettiTemplate, BuildCutFoodConfetti);
  // BuildCutFoodDashedLine looks this template up by name, so it has to be registered before a
  // line is built.
  r.RegisterTemplate(kCutFoodDashedLinePieceTemplate, BuildDashPiece);
  r.RegisterTemplate(kCutFoodDashedLineTemplate, BuildCutFoodDashedLine);
}

}  // namespace content
