// The cut-food screen: a kitchen counter seen from the cook's side, the
// cutting board in the middle with the food on it, the guests walking in
// behind it from the right and out to the left, and the HUD over it all
// (request, stage bar, time gauge, points, upgrade button, the swipe's
// markers, the cut's share labels, stars and grade effects). The result
// screen comes from its own template.
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "content/CutFoodArtTemplates.h"
#include "content/CutFoodProps.h"
#include "content/cutfood_models/DecorationModels.h"
#include "content/cutfood_models/GuestModels.h"
#include "cutfood/effects/ConfettiBill.h"
#include "cutfood/effects/CutFoodBrokenLine.h"
#include "cutfood/effects/CutPointsPopup.h"
#include "content/CutFoodTemplates.h"
#include "content/UiBuilder.h"
#include "cutfood/CutFoodControllerManager.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodPlayer.h"
#include "cutfood/CutFoodPlayerManager.h"
#include "cutfood/CutFoodTargetManager.h"
#include "cutfood/CutFoodTargetSlicer.h"
#include "cutfood/CutFoodUiManager.h"
#include "cutfood/GuestCharacter.h"
#include "cutfood/WorldCameraFit.h"
#include "screens/Scene_CutFood.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/fx/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "ui/SpriteController.h"
#include "ui/TutorialAnimation.h"

namespace content {
namespace {

namespace props = cutfood_props;

// A guest who walks to the counter: the guest's figure with its animator, and the walk.
std::string ServedGuestTemplateName(int kind) { return fmt::format("CutFood_ServedGuest_{}", kind); }
constexpr int kGuestKinds = cutfood_models::kGuestKindCount;

void BuildServedGuest(eng::GameObject& root, int kind) {
  BuildCutFoodGuest(root, kind);
  auto* animator = root.GetComponent<eng::fx::Animator>();
  root.AddComponent<GuestCharacter>().animator = animator ? animator->SelfRef<eng::fx::Animator>() : eng::Ref<eng::fx::Animator>();
}

// The world: camera, light, board, plates, food parent, knife, guests' anchor.
void BuildWorld(eng::Engine& e, eng::GameObject& root, CutFoodPlayerManager& players, CutFoodTargetManager& targets,
                CutFoodPlayer*& playerOut) {
  auto& camObj = e.CreateObject("WorldCamera", &root);
  camObj.SetTag("MainCamera");
  // High over the cook's side of the counter: the whole board below, the
  // guest behind it, room above for the HUD.
  camObj.transform().SetLocalPosition({0.0f, 5.7f, -5.3f});
  camObj.transform().SetLocalEulerAngles({36.0f, 0.0f, 0.0f});
  auto& cam = camObj.AddComponent<eng::Camera>();
  auto& fit = camObj.AddComponent<WorldCameraFit>();
  fit.baseFieldOfView = 50.0f;
  cam.fieldOfView = fit.baseFieldOfView;
  cam.nearClipPlane = 0.1f;
  cam.farClipPlane = 30.0f;
  cam.backgroundColor = ui::kCream;
  cam.cullingMask = eng::Layers::Mask(0);
  players.worldCamera = {cam.SelfRef<eng::Camera>()};

  auto& sun = e.CreateObject("Sun", &root);
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<eng::render::DirectionalLight>().intensity = 0.9f;

  auto& board = e.CreateObject("CuttingBoard", &root);
  props::BuildCuttingBoard(board);
  players.cuttingBoard = board.SelfRef();
  for (int i = 0; i < 6; ++i) {
    const auto kind = static_cast<PresentationType>(i);
    auto& plate = e.CreateObject(fmt::format("Plate{}", i).c_str(), &root);
    props::BuildPlate(plate, kind);
    plate.SetActive(false);
    players.presentationObj[static_cast<std::size_t>(i)] = plate.SelfRef();
  }
  players.dishMaterials = CutFoodPlateMaterials(static_cast<int>(PresentationType::DISH));
  players.longDishMaterials = CutFoodPlateMaterials(static_cast<int>(PresentationType::LONG_DISH));
  players.woodDishMaterials = CutFoodPlateMaterials(static_cast<int>(PresentationType::WOOD_DISH_S));

  auto& foodParent = e.CreateObject("FoodParent", &root);
  targets.targetParent = {foodParent.SelfRef()};

  auto& decorations = e.CreateObject("Decorations", &root);
  for (int i = 0; i < cutfood_models::kDecorationKindCount; ++i) {
    auto& d = e.CreateObject(fmt::format("Decoration{}", i).c_str(), &decorations);
    props::BuildDecoration(d, i);
    d.SetActive(false);
    players.decorationObj.push_back(d.SelfRef());
  }
  players.corationObj = e.resources().LoadTemplate(kCutFoodSparkleTemplate);

  auto& guests = e.CreateObject("GuestAnchor", &root);
  // The guests' walk (in at x 5, served at 0.3, out to -5) is laid out in
  // this anchor's units, scaled to the foods.
  guests.transform().SetLocalPosition({0.0f, 0.0f, 1.6f});
  players.charaCreateAnchor = guests.SelfRef();
  for (int k = 0; k < kGuestKinds; ++k) players.guestTemplates.push_back(e.resources().LoadTemplate(ServedGuestTemplateName(k)));

  // The knife player stands at the board's top; its knife drops onto the food.
  auto& playerObj = e.CreateObject("KnifePlayer", &root);
  auto& player = playerObj.AddComponent<CutFoodPlayer>();
  auto& slicer = playerObj.AddComponent<CutFoodTargetSlicer>();
  slicer.camera = cam.SelfRef<eng::Camera>();
  player.slicer = slicer.SelfRef<CutFoodTargetSlicer>();
  player.worldCamera = cam.SelfRef<eng::Camera>();
  auto& knife = e.CreateObject("KnifeAnchor", &playerObj);
  knife.transform().SetLocalPosition({0.0f, CutFoodPlayer::KNIFE_OFFSET_Y, 0.0f});
  auto& small = e.CreateObject("SmallKnife", &knife);
  props::BuildKnife(small, false);
  small.SetActive(false);
  auto& big = e.CreateObject("BigKnife", &knife);
  props::BuildKnife(big, true);
  big.SetActive(false);
  player.knifeTypeObjs = {small.SelfRef(), big.SelfRef()};
  // The knife's push after a cut: an upright slab along the blade's line on
  // the board, the blade's length long, from inside the board to above the
  // tallest food, that opens to its thickness and so parts what lies along
  // the cut sideways. It stands apart from the moving knife, which would
  // press what lies under it down into the board.
  auto& push = e.CreateObject("KnifePush", &playerObj);
  auto& collider = push.AddComponent<eng::BoxCollider>();
  collider.SetSize({0.3f, 1.2f, 1.0f});
  collider.SetCenter({0.0f, 0.5f, 0.0f});
  collider.SetEnabled(false);
  player.knifeCollider = collider.SelfRef<eng::BoxCollider>();
  player.knifeAnchor = knife.SelfRef();
  knife.SetActive(false);
  players.player = {player.SelfRef<CutFoodPlayer>()};
  playerOut = &player;
}

void BuildHud(eng::Engine& e, eng::GameObject& root, CutFoodUiManager& hud, CutFoodPlayer& player) {
  auto& hudRoot = ui::Node("CutFoodHud", &root);
  if (auto* ui = e.Find("UICamera"))
    if (auto* ppc = ui->GetComponent<eng::render::PixelPerfectCamera>()) hud.hudCamera = ppc->camera()->SelfRef<eng::Camera>();

  // Points and the upgrade button along the top.
  ui::Japanese(ui::Label("PointsCaption", &hudRoot, "points", {-250.0f, 640.0f}, 26), "ポイント");
  hud.scoreText = ui::Label("ScoreText", &hudRoot, "0", {-250.0f, 600.0f}, 48, ui::kCoral).SelfRef<eng::render::TextMesh>();
  hud.addScoreText = ui::Label("AddScoreText", &hudRoot, "+0", {-250.0f, 540.0f}, 40, glm::vec4(1.0f), 8).SelfRef<eng::render::TextMesh>();
  // The upgrade button says what it buys and for how much: the next level and its price.
  ui::Japanese(ui::Label("UpgradeCaption", &hudRoot, "upgrade", {255.0f, 640.0f}, 26), "強化");
  auto& upgrade = ui::Panel("UpgradeButton", &hudRoot, "btn_base_teal", {255.0f, 578.0f}, {210.0f, 90.0f}, 5);
  auto& upgradeButton = upgrade.gameObject().AddComponent<eng::render::Button>();
  upgradeButton.SetHitArea({0.0f, 0.0f}, {210.0f, 90.0f});
  eng::Ref<CutFoodUiManager> self = hud.SelfRef<CutFoodUiManager>();
  upgradeButton.clickListeners.push_back([self] {
    if (auto* u = self.Get()) u->ClickUpgradeBtn();
  });
  hud.upgradePointLevel = ui::Label("UpgradeLevel", &upgrade.gameObject(), "Lv.1", {0.0f, 18.0f}, 28, glm::vec4(1.0f), 7).SelfRef<eng::render::TextMesh>();
  hud.upgradePointText = ui::Label("UpgradePoint", &upgrade.gameObject(), "1000", {CutFoodUiManager::kUpgradePriceX, -16.0f}, 32, glm::vec4(1.0f), 7).SelfRef<eng::render::TextMesh>();
  hud.upgradePointUnit =
      ui::Japanese(ui::Label("UpgradePointUnit", &upgrade.gameObject(), "pts", {66.0f, -18.0f}, 22, glm::vec4(1.0f), 7), "pt")
          .gameObject()
          .SelfRef();
  hud.upgradeButton = upgrade.gameObject().SelfRef();

  // The stage bar: the best count, one mark per guest, the next count; over
  // it, which guest of how many is being served.
  hud.guestCountText = ui::Label("GuestCount", &hudRoot, "guest 1 of 9", {0.0f, 540.0f}, 26).SelfRef<eng::render::TextMesh>();
  auto& stage = ui::Node("StageBar", &hudRoot, {-150.0f, 500.0f});
  hud.stageRoot = stage.SelfRef();
  auto& line = ui::Panel("StageLine", &stage, "white", {150.0f, 0.0f}, {300.0f, 35.0f}, 2);
  line.SetColor({0.85f, 0.8f, 0.72f, 1.0f});
  hud.stageLine = line.SelfRef<eng::render::SlicedSprite>();
  auto& lvHolder = ui::Node("NowLevel", &stage, {-40.0f, 0.0f});
  hud.stageText[0] = ui::Label("NowLevelText", &lvHolder, "0", {0.0f, 0.0f}, 34).SelfRef<eng::render::TextMesh>();
  auto& nextHolder = ui::Node("NextLevel", &stage, {264.8f, 0.0f});
  hud.nextLevelHolder = nextHolder.SelfRef();
  hud.stageText[1] = ui::Label("NextLevelText", &nextHolder, "1", {40.0f, 0.0f}, 34).SelfRef<eng::render::TextMesh>();
  for (int i = 0; i < 9; ++i) {
    auto& mark = ui::Panel(fmt::format("StageMark{}", i).c_str(), &stage, "white", {CutFoodUiManager::kStageMarkFirstX + CutFoodUiManager::kStageMarkStep * static_cast<float>(i), 0.0f},
                           {24.0f, 24.0f}, 3);
    hud.stageSprite.push_back(mark.SelfRef<eng::render::BaseSprite>());
  }

  // The time gauge: penalty (orange) under the remaining time (blue) under
  // the time before the fresh bonus (green); each bar grows from the left.
  auto& gauge = ui::Node("TimeGauge", &hudRoot, {0.0f, 440.0f});
  ui::Panel("GaugeBack", &gauge, "white", {0.0f, 0.0f}, {416.0f, 30.0f}, 1).SetColor({0.3f, 0.3f, 0.35f, 1.0f});
  auto bar = [&](const char* name, glm::vec4 color, int order) {
    auto& holder = ui::Node(name, &gauge, {-200.0f, 0.0f});
    ui::Panel("Fill", &holder, "white", {200.0f, 0.0f}, {400.0f, 20.0f}, order).SetColor(color);
    return holder.SelfRef();
  };
  hud.gaugeOrange = bar("Orange", {1.0f, 0.55f, 0.1f, 1.0f}, 2);
  hud.gaugeBlue = bar("Blue", {0.2f, 0.6f, 1.0f, 1.0f}, 3);
  hud.gaugeGreen = bar("Green", {0.3f, 0.85f, 0.35f, 1.0f}, 4);
  // A clock before the gauge and the seconds left after it.
  auto& clock = ui::Picture("GaugeClock", &gauge, "CutFoodUI", "time_gauge_icon", {-246.0f, 0.0f}, 5);
  clock.SetScale(glm::vec3(0.6f));
  hud.timeText = ui::Label("TimeText", &gauge, "130 s", {262.0f, 0.0f}, 28).SelfRef<eng::render::TextMesh>();
  hud.timeGaugeRoot = gauge.SelfRef();

  // The request, in a bubble beside the guest's head (its width follows the text).
  auto& request = ui::Node("TargetRequest", &hudRoot, {-40.0f, 150.0f});
  auto& requestBack = ui::Panel("RequestBack", &request, "panel_window", {-150.0f, 0.0f}, {300.0f, 96.0f}, 4);
  hud.targetRequestBack = requestBack.SelfRef<eng::render::SlicedSprite>();
  hud.requestMinWidth = 180.0f;
  hud.requestPadding = 60.0f;
  hud.targetRequestText = ui::Label("RequestText", &request, "50%", {-150.0f, 4.0f}, 36, ui::kInk, 6).SelfRef<eng::render::TextMesh>();
  hud.targetRequestRoot = request.SelfRef();

  // The result of a cut, above and beside the guest's head, never over the face.
  auto& error = ui::Node("ErrorPer", &hudRoot, {235.0f, 140.0f});
  hud.errorPerText = ui::Label("ErrorText", &error, "+0%", {0.0f, 0.0f}, 64, ui::kCoral, 12).SelfRef<eng::render::TextMesh>();
  hud.errorPerRoot = error.SelfRef();
  auto& stars = ui::Node("RankStars", &hudRoot, {0.0f, 262.0f});
  for (int i = 0; i < 3; ++i) {
    auto& s = ui::Picture("Star", &stars, "CutFoodUI", "rank_star_none", {-95.0f + 95.0f * static_cast<float>(i), 0.0f}, 12);
    hud.rankStar[static_cast<std::size_t>(i)] = s.gameObject().AddComponent<SpriteController>().SelfRef<SpriteController>();
  }
  hud.rankStarRoot = stars.SelfRef();
  auto& popup = ui::Node("CutPoints", &hudRoot);
  auto& popupText = ui::Label("CutPointsText", &popup, "+0", {0.0f, -95.0f}, 56, ui::kCoral, 13);
  auto& popupRise = popup.AddComponent<CutPointsPopup>();
  popupRise.text = popupText.SelfRef<eng::render::TextMesh>();
  popupRise.color = ui::kCoral;
  hud.pointsPopup = popupRise.SelfRef<CutPointsPopup>();
  hud.resultEffectAnchor = {ui::Node("ResultEffectAnchor", &hudRoot, {0.0f, 350.0f}).SelfRef()};
  for (int g = 0; g < 4; ++g) hud.gradeEffects[static_cast<std::size_t>(g)] = e.resources().LoadTemplate(CutFoodGradeEffectTemplate(g));
  hud.confetti = e.resources().LoadTemplate(kCutFoodConfettiTemplate);
  hud.confettiParent = hudRoot.SelfRef();

  // The two pieces' shares.
  auto& shares = ui::Node("EachFoodPercent", &hudRoot);
  for (int i = 0; i < 2; ++i)
    hud.eachFoodPercent[static_cast<std::size_t>(i)] =
        ui::Label(fmt::format("Share{}", i).c_str(), &shares, "0%", {0.0f, 0.0f}, 60, ui::kInk, 14).SelfRef<eng::render::TextMesh>();
  hud.eachFoodPercentRoot = shares.SelfRef();

  // The swipe's markers live in touch coordinates: this node's origin is the
  // screen's bottom-left corner.
  auto& touchSpace = ui::Node("CutPointAnchor", &hudRoot, {-375.0f, -667.0f});
  auto marker = [&](const char* name) -> eng::GameObject& {
    auto& m = ui::Node(name, &touchSpace);
    ui::Panel("Dot", &m, "btn_base_gray", {0.0f, 0.0f}, {44.0f, 44.0f}, 20);
    return m;
  };
  eng::GameObject& start = marker("StartPoint");
  eng::GameObject& end = marker("EndPoint");
  player.startPoint = start.SelfRef();
  player.endPoint = end.SelfRef();
  player.startPointLeftBottom = {100.0f, 560.0f, 0.0f};
  player.startPointRightTop = {650.0f, 760.0f, 0.0f};
  player.endPointLeftBottom = {100.0f, 160.0f, 0.0f};
  player.endPointRightTop = {650.0f, 360.0f, 0.0f};
  // The dashed line runs from where the finger went down to where it is.
  eng::GameObject* lineObj = e.Instantiate(kCutFoodDashedLineTemplate, &touchSpace);
  if (auto* dashed = lineObj ? lineObj->GetComponent<CutFoodBrokenLine>() : nullptr) {
    dashed->startAnchor = end.SelfRef();
    dashed->endAnchor = start.SelfRef();
    player.brokenLine = lineObj->SelfRef();
  }
  hud.cutPointAnchor = touchSpace.SelfRef();

  // The hint for a first game: a pointing finger whose tip slides down
  // across the food, and the words under the board.
  auto& tutorialObj = ui::Node("Tutorial", &hudRoot);
  auto& tutorial = tutorialObj.AddComponent<TutorialAnimation>();
  auto& tutorialRoot = ui::Node("TutorialRoot", &tutorialObj, {0.0f, -60.0f});
  auto& finger = ui::Node("Finger", &tutorialRoot, {17.0f, 0.0f});
  ui::Picture("FingerPicture", &finger, "CutFoodUI", "tutorial_finger", {12.0f, -62.0f}, 25);  // the tip on the node
  auto& text = ui::Japanese(
      ui::Label("TutorialText", &tutorialRoot, "Swipe across the food to cut it!", {0.0f, -530.0f}, 32, ui::kInk, 25),
      "食べ物をスワイプして切ろう！");
  tutorial.rootObj = tutorialRoot.SelfRef();
  tutorial.fingerObj = finger.SelfRef();
  tutorial.text = text.SelfRef<eng::render::TextMesh>();
  hud.tutorial = tutorial.SelfRef<TutorialAnimation>();
}

void BuildCutFoodScreen(eng::GameObject& root) {
  eng::Engine& e = root.engine();
  // Built while the fade's loading picture shows.
  WarmCutFoodMeshes();
  root.AddComponent<Scene_CutFood>();
  root.AddComponent<CutFoodGameManager>();
  auto& targets = root.AddComponent<CutFoodTargetManager>();
  auto& players = root.AddComponent<CutFoodPlayerManager>();
  auto& hud = root.AddComponent<CutFoodUiManager>();
  root.AddComponent<CutFoodControllerManager>();
  CutFoodPlayer* player = nullptr;
  BuildWorld(e, root, players, targets, player);
  BuildHud(e, root, hud, *player);
  e.Instantiate(kCutFoodResultTemplate, &root);
}

}  // namespace

void RegisterCutFoodScreen(eng::Engine& engine) {
  for (int k = 0; k < kGuestKinds; ++k)
    engine.resources().RegisterTemplate(ServedGuestTemplateName(k), [k](eng::GameObject& root) { BuildServedGuest(root, k); });
  engine.resources().RegisterTemplate("Scene_CutFood", BuildCutFoodScreen);
}

}  // namespace content
