// The foods stand on the cutting board: each is one closed mesh painted by
// vertex colour (its cut faces get the food's inside colour), a convex mesh
// collider, a body without gravity until it is cut, its plate, and the slice
// handlers that push the pieces apart, sound the knife and count the slices. The result screen
// lists one row per guest with the guest's face, the two shares, stars and points.
#include "content/CutFoodTemplates.h"

#include <array>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "content/UiBuilder.h"
#include "content/foods/FoodModel.h"
#include "cutfood/ColliderPoints.h"
#include "cutfood/CutFoodBurstApartWhenSliced.h"
#include "cutfood/CutFoodScoreAgent.h"
#include "cutfood/CutFoodSoundWhenSliced.h"
#include "cutfood/CutFoodTarget.h"
#include "cutfood/FoodTable.h"
#include "cutfood/ResultBaseContent.h"
#include "cutfood/ResultManager.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Sprite.h"
#include "ui/SpriteController.h"

namespace content {
namespace {

using cutfood::TargetType;

// The plate each food is served on.
constexpr std::array<PresentationType, cutfood::TARGET_TYPE_COUNT> kPlates{
    PresentationType::WOOD_DISH_S,  // Avocado
    PresentationType::LONG_DISH,    // Banana
    PresentationType::BASKET,       // Cabbage
    PresentationType::DISH,         // Cake
    PresentationType::DISH,         // Egg
    PresentationType::LONG_DISH,    // FrenchBread
    PresentationType::WOOD_DISH_M,  // Ham
    PresentationType::WOOD_DISH_S,  // Kiwi
    PresentationType::WOOD_DISH_S,  // Lemon
    PresentationType::WOOD_DISH_S,  // Lime
    PresentationType::WOOD_DISH_S,  // Orange
    PresentationType::DISH,         // Toast
    PresentationType::WOOD_DISH_S,  // Tomato
    PresentationType::WOOD_DISH_L,  // WaterMelon
    PresentationType::DISH,         // Baumkuchen
    PresentationType::LONG_DISH,    // Carrot
    PresentationType::WOOD_DISH_M,  // Cheese
    PresentationType::LONG_DISH,    // Cucumber
    PresentationType::LONG_DISH,    // Eggplant
    PresentationType::LONG_DISH,    // GreenOnion
    PresentationType::BASKET,       // Onion
    PresentationType::BASKET,       // Pepper_Green
    PresentationType::WOOD_DISH_L,  // Pumpkin
    PresentationType::WOOD_DISH_M,  // RawMeat
    PresentationType::WOOD_DISH_L,  // WaterMelon_Yellow
    PresentationType::LONG_DISH,    // Zucchini
};

// A push that parts the pieces by a few centimetres a frame, not one that throws them.
constexpr float kBurstForce = 15.0f;

// Damping of a cut piece's motion, per second.
constexpr float kPieceDrag = 3.0f;

struct SharedFood {
  std::shared_ptr<eng::render::Mesh> mesh;
  glm::vec4 insideColor{1.0f};
};

// Each food's mesh is built once per run and shared by every copy.
const SharedFood& FoodOf(int kind) {
  static std::map<int, SharedFood> cache;
  SharedFood& food = cache[kind];
  if (!food.mesh) {
    content::foods::FoodModel model = content::foods::BuildFood(kind);
    food.mesh = std::make_shared<eng::render::Mesh>(std::move(model.mesh), model.name);
    food.insideColor = model.insideColor;
  }
  return food;
}

// White, so the vertex colours show as painted.
const std::shared_ptr<eng::render::Material>& FoodMaterial() {
  static const auto material = [] {
    auto m = std::make_shared<eng::render::Material>("food", eng::render::ShaderKind::Lit);
    m->color = glm::vec4(1.0f);
    return m;
  }();
  return material;
}

// Every food sounds the same knife; without sound (headless) there is no clip.
std::shared_ptr<eng::audio::AudioClip> SliceClip(eng::Engine& e) {
  auto* audio = eng::audio::AudioService::Of(e);
  return audio ? audio->LoadClip(kFoodSliceClip) : nullptr;
}

void BuildFood(eng::GameObject& root, int kind) {
  const SharedFood& food = FoodOf(kind);
  auto& renderer = root.AddComponent<eng::render::MeshRenderer>();
  renderer.mesh = food.mesh;
  renderer.SetSharedMaterial(FoodMaterial());
  auto& collider = root.AddComponent<eng::MeshCollider>();
  collider.SetConvex(true);
  collider.SetMesh(cutfood::ConvexColliderPoints(food.mesh->positions), {});
  auto& body = root.AddComponent<eng::Rigidbody>();
  body.SetMass(1.0f);
  // Stands still where it is put until cut: kinematic, so nothing it touches
  // at its spawn (the board under it) can nudge it into a drift.
  body.SetUseGravity(false);
  body.SetIsKinematic(true);
  // Its pieces part gently and come to rest, rather than sliding away.
  body.SetDrag(kPieceDrag);
  body.SetAngularDrag(kPieceDrag);
  auto& target = root.AddComponent<CutFoodTarget>();
  target.presentationType = kPlates[static_cast<std::size_t>(kind)];
  target.insideColor = food.insideColor;
  root.AddComponent<CutFoodBurstApartWhenSliced>().burstForce = kBurstForce;
  root.AddComponent<CutFoodScoreAgent>();
  root.AddComponent<CutFoodSoundWhenSliced>().clip = SliceClip(root.engine());
}

SpriteController& Wrapped(eng::render::Sprite& sprite) {
  return sprite.gameObject().AddComponent<SpriteController>();
}

void BuildResultRow(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& row = root.AddComponent<ResultBaseContent>();
  row.charaImage = Wrapped(ui::Picture("Chara", &root, "CutFoodUI", "guest_00", {-220.0f, 0.0f}, 3))
                       .SelfRef<SpriteController>();
  row.targetPercentText = ui::Label("Target", &root, "0%", {-110.0f, 0.0f}, 44).InterfaceRef<eng::TextTarget>();
  row.resultPercentText = ui::Label("Result", &root, "0%", {-10.0f, 0.0f}, 44, ui::kCoral).InterfaceRef<eng::TextTarget>();
  for (int i = 0; i < 3; ++i)
    row.rankStarsImage[static_cast<std::size_t>(i)] =
        Wrapped(ui::Picture("Star", &root, "CutFoodUI", "rank_star_none", {70.0f + 46.0f * static_cast<float>(i), 0.0f}, 3))
            .SelfRef<SpriteController>();
  row.getScore = ui::Label("Score", &root, "0", {240.0f, 0.0f}, 44).InterfaceRef<eng::TextTarget>();
}

void BuildResult(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& result = root.AddComponent<ResultManager>();
  auto& screen = ui::Node("ResultRoot", &root);
  ui::Panel("ResultPanel", &screen, "panel_window", {0.0f, 40.0f}, {680.0f, 1160.0f}, 0);
  ui::Label("Caption", &screen, "Result", {0.0f, 560.0f}, 64);
  ui::Label("Header", &screen, "asked    cut              points", {20.0f, 480.0f}, 32);
  auto& rows = ui::Node("Rows", &screen, {0.0f, 400.0f});
  auto& total = ui::Label("TotalScore", &screen, "0", {0.0f, -390.0f}, 90, ui::kCoral);
  eng::Ref<ResultManager> ref = result.SelfRef<ResultManager>();
  auto& next = ui::PictureButton("NextButton", &screen, "btn_next_English", {0.0f, -500.0f}, [ref] {
    if (auto* r = ref.Get()) r->ClickNextButton();
  });
  result.rootObj = screen.SelfRef();
  result.totalScore = total.InterfaceRef<eng::TextTarget>();
  result.nextButton = next.gameObject().SelfRef();
  result.baseContent = root.engine().resources().LoadTemplate(kCutFoodResultRowTemplate);
  result.contentsParent = rows.SelfRef();
  result.rowSpacing = 88.0f;
  for (int i = 0; i < kCutFoodGuestPictures; ++i) result.charaSpriteList.push_back(CutFoodGuestSprite(i));
}

}  // namespace

void WarmCutFoodMeshes() {
  for (int kind = 0; kind < cutfood::TARGET_TYPE_COUNT; ++kind) FoodOf(kind);
}

std::string CutFoodGuestSprite(int no) { return fmt::format("guest_{:02}", no); }

void RegisterCutFoodTemplates(eng::Engine& engine) {
  for (int kind = 0; kind < cutfood::TARGET_TYPE_COUNT; ++kind)
    engine.resources().RegisterTemplate(cutfood::FoodTemplateName(static_cast<TargetType>(kind)),
                                     [kind](eng::GameObject& root) { BuildFood(root, kind); });
  engine.resources().RegisterTemplate(kCutFoodResultRowTemplate, BuildResultRow);
  engine.resources().RegisterTemplate(kCutFoodResultTemplate, BuildResult);
}

}  // namespace content
