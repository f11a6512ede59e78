// The foods stand on the cutting board: each is one closed mesh painted by
// vertex colour (its cut faces get the food's inside colour), a convex mesh
// collider, a body without gravity until it is cut, its plate, and the slice
// handlers that push the pieces apart, sound the knife and count the slices.
// The result screen lists one row per guest with the guest's face, what they
// asked, the cut, stars and points.
#include "content/CutFoodTemplates.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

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
#include "platform/engine/Camera.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "skins/ScrollBarManager.h"
#include "skins/ScrollManager.h"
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
  std::vector<glm::vec3> colliderPoints;  // of the whole food, the same for every copy
  glm::vec4 insideColor{1.0f};
};

// Each food's mesh (and its collider's points) is built once per run and
// shared by every copy.
const SharedFood& FoodOf(int kind) {
  static std::map<int, SharedFood> cache;
  SharedFood& food = cache[kind];
  if (!food.mesh) {
    content::foods::FoodModel model = content::foods::BuildFood(kind);
    food.mesh = std::make_shared<eng::render::Mesh>(std::move(model.mesh), model.name);
    food.colliderPoints = cutfood::ConvexColliderPoints(food.mesh->positions);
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

// Every food sounds the same knife; without sound there is no clip.
std::shared_ptr<eng::audio::AudioClip> SliceClip(eng::Engine& e) {
  auto* audio = eng::audio::AudioService::Of(e);
  return audio ? audio->LoadClip(kFoodSliceClip) : nullptr;
}

// The knife's clip, held for as long as the templates are: the audio service
// shares a clip only while something holds it, and between two foods (or two
// games) nothing else does, so each food would decode the file again. Asked
// for again while it is missing (the browser's clips may not have arrived).
using HeldClip = std::shared_ptr<std::shared_ptr<eng::audio::AudioClip>>;

void BuildFood(eng::GameObject& root, int kind, const HeldClip& clip) {
  const SharedFood& food = FoodOf(kind);
  auto& renderer = root.AddComponent<eng::render::MeshRenderer>();
  renderer.mesh = food.mesh;
  renderer.SetSharedMaterial(FoodMaterial());
  auto& collider = root.AddComponent<eng::MeshCollider>();
  collider.SetConvex(true);
  collider.SetMesh(food.colliderPoints, {});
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
  if (!*clip) *clip = SliceClip(root.engine());
  root.AddComponent<CutFoodSoundWhenSliced>().clip = *clip;
}

SpriteController& Wrapped(eng::render::Sprite& sprite) {
  return sprite.gameObject().AddComponent<SpriteController>();
}

// The result screen's columns, left to right, in design units from the
// panel's centre: the guest, what they asked, the cut, the stars, the points.
constexpr float kColGuest = -265.0f, kColAsked = -142.0f, kColCut = -8.0f, kColStars = 118.0f, kColPoints = 268.0f;
constexpr float kStarGap = 43.0f;
constexpr int kRowFont = 30;
// The list's window on the panel and the panel's own colour, with which the
// bands above and below the window hide the rows scrolled out of it.
constexpr float kListTop = 365.0f, kListHeight = 600.0f;
constexpr glm::vec4 kPanelFill{1.0f, 0.969f, 0.91f, 1.0f};

eng::Camera* UiCamera() {
  eng::GameObject* ui = eng::Engine::Current().Find("UICamera");
  auto* ppc = ui ? ui->GetComponent<eng::render::PixelPerfectCamera>() : nullptr;
  return ppc ? ppc->camera() : nullptr;
}

void BuildResultRow(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& row = root.AddComponent<ResultBaseContent>();
  ui::Panel("Stripe", &root, "white", {0.0f, 0.0f}, {640.0f, 90.0f}, 1).SetColor({0.96f, 0.89f, 0.76f, 1.0f});
  auto& face = ui::Picture("Chara", &root, "CutFoodGuests", "guest_00", {kColGuest, 0.0f}, 3);
  face.SetScale(glm::vec3(0.84f));
  row.charaImage = Wrapped(face).SelfRef<SpriteController>();
  row.targetPercentText = ui::Label("Target", &root, "0%", {kColAsked, 0.0f}, kRowFont).InterfaceRef<eng::TextTarget>();
  row.resultPercentText = ui::Label("Result", &root, "0%", {kColCut, 0.0f}, kRowFont, ui::kCoral).InterfaceRef<eng::TextTarget>();
  auto& stars = ui::Node("Stars", &root, {kColStars, 0.0f});
  row.rankStarsRoot = stars.SelfRef();
  for (int i = 0; i < 3; ++i) {
    auto& star = ui::Picture("Star", &stars, "CutFoodUI", "rank_star_none", {kStarGap * static_cast<float>(i - 1), 0.0f}, 3);
    star.SetScale(glm::vec3(0.45f));
    row.rankStarsImage[static_cast<std::size_t>(i)] = Wrapped(star).SelfRef<SpriteController>();
  }
  row.getScore = ui::Label("Score", &root, "0", {kColPoints, 0.0f}, kRowFont + 2).InterfaceRef<eng::TextTarget>();
}

// The panel sits below the HUD's points and upgrade button, which stay in
// view for the count-up. Rows scroll in their window when nine do not fit.
void BuildResult(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& result = root.AddComponent<ResultManager>();
  auto& screen = ui::Node("ResultRoot", &root);
  ui::Panel("ResultPanel", &screen, "panel_window", {0.0f, -62.0f}, {700.0f, 1176.0f}, 0);
  ui::Panel("TopBand", &screen, "white", {0.0f, kListTop + 66.0f}, {672.0f, 132.0f}, 6).SetColor(kPanelFill);
  ui::Panel("BottomBand", &screen, "white", {0.0f, kListTop - kListHeight - 200.0f}, {672.0f, 400.0f}, 6).SetColor(kPanelFill);
  ui::Japanese(ui::Label("Caption", &screen, "Result", {0.0f, 462.0f}, 60, ui::kInk, 8), "結果");
  struct Header {
    const char* english;
    const char* japanese;
    float x;
  };
  const std::array<Header, 5> headers{{{"guest", "お客さん", kColGuest},
                                       {"asked", "注文", kColAsked},
                                       {"cut", "カット", kColCut},
                                       {"grade", "評価", kColStars},
                                       {"points", "ポイント", kColPoints}}};
  for (const Header& h : headers)
    ui::Japanese(ui::Label("Header", &screen, h.english, {h.x, 392.0f}, 26, {0.45f, 0.42f, 0.4f, 1.0f}, 8), h.japanese);

  auto& view = ui::Node("RowsView", &screen, {0.0f, kListTop});
  auto& rows = ui::Node("Rows", &view);
  auto& scroll = view.AddComponent<ScrollManager>();
  scroll.scrollTypeVertical = SCROLL_TYPE::UP;
  scroll.scrollTypeHorizon = SCROLL_TYPE::NONE;
  scroll.scrollObj = rows.SelfRef();
  scroll.scrollTourchArea = ScrollTourchArea(0.0f, -kListHeight, -340.0f, 340.0f);
  scroll.effectiveNeedLength = {0.0f, 10.0f};
  scroll.scrollOverLength = {0.0f, 40.0f, 0.0f};
  if (eng::Camera* cam = UiCamera()) scroll.viewCamera = cam->SelfRef<eng::Camera>();

  // The scroll bar along the window's right edge.
  auto& barObj = ui::Node("RowsScrollBar", &screen, {333.0f, kListTop - kListHeight * 0.5f});
  auto& bar = barObj.AddComponent<ScrollBarManager>();
  auto& track = ui::Panel("Track", &barObj, "white", {0.0f, 0.0f}, {8.0f, kListHeight - 20.0f}, 7);
  track.SetColor({0.85f, 0.8f, 0.72f, 1.0f});
  auto& barStart = ui::Node("BarStart", &barObj, {0.0f, kListHeight * 0.5f - 50.0f});
  auto& barEnd = ui::Node("BarEnd", &barObj, {0.0f, -kListHeight * 0.5f + 50.0f});
  auto& knob = ui::Panel("Knob", &barObj, "btn_base_teal", {0.0f, kListHeight * 0.5f - 50.0f}, {18.0f, 80.0f}, 8);
  bar.scrollStartAnchor = barStart.SelfRef();
  bar.scrollEndAnchor = barEnd.SelfRef();
  bar.knob = knob.gameObject().SelfRef();
  bar.background = track.gameObject().SelfRef();
  bar.knobSize = {40.0f, 80.0f};
  bar.backgroundSize = {40.0f, kListHeight - 20.0f};
  if (eng::Camera* cam = UiCamera()) bar.viewCamera = cam->SelfRef<eng::Camera>();
  scroll.isScrollBar = true;
  scroll.scrollBarManager = bar.SelfRef<ScrollBarManager>();

  ui::Japanese(ui::Label("TotalCaption", &screen, "total", {0.0f, -282.0f}, 30, {0.45f, 0.42f, 0.4f, 1.0f}, 8), "合計");
  auto& total = ui::Label("TotalScore", &screen, "0", {0.0f, -346.0f}, 84, ui::kCoral, 8);
  eng::Ref<ResultManager> ref = result.SelfRef<ResultManager>();
  auto& next = ui::PictureButton("NextButton", &screen, ui::Face("btn_next").c_str(), {0.0f, -520.0f}, [ref] {
    if (auto* r = ref.Get()) r->ClickNextButton();
  }, 8);
  result.rootObj = screen.SelfRef();
  result.totalScore = total.InterfaceRef<eng::TextTarget>();
  result.nextButton = next.gameObject().SelfRef();
  result.baseContent = root.engine().resources().LoadTemplate(kCutFoodResultRowTemplate);
  result.contentsParent = rows.SelfRef();
  result.rowSpacing = 100.0f;
  result.maxRowSpacing = 150.0f;
  result.listHeight = kListHeight;
  result.scroll = scroll.SelfRef<ScrollManager>();
  result.scrollBarRoot = barObj.SelfRef();
  for (int i = 0; i < kCutFoodGuestPictures; ++i) result.charaSpriteList.push_back(CutFoodGuestSprite(i));
}

}  // namespace

void WarmCutFoodMeshes() {
  for (int kind = 0; kind < cutfood::TARGET_TYPE_COUNT; ++kind) FoodOf(kind);
}

std::string CutFoodGuestSprite(int no) { return fmt::format("guest_{:02}", no); }

void RegisterCutFoodTemplates(eng::Engine& engine) {
  const auto clip = std::make_shared<std::shared_ptr<eng::audio::AudioClip>>();
  for (int kind = 0; kind < cutfood::TARGET_TYPE_COUNT; ++kind)
    engine.resources().RegisterTemplate(cutfood::FoodTemplateName(static_cast<TargetType>(kind)),
                                     [kind, clip](eng::GameObject& root) { BuildFood(root, kind, clip); });
  engine.resources().RegisterTemplate(kCutFoodResultRowTemplate, BuildResultRow);
  engine.resources().RegisterTemplate(kCutFoodResultTemplate, BuildResult);
}

}  // namespace content
