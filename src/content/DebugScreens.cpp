// The debug switch's objects and the playground: a field of thin walls and
// outline colliders that the virtual stick rolls a ball through, with damped
// pucks, a pulsing target that bursts into sparks when crossed, the frame-rate
// displays and a row for each toolkit piece that can be tried here.
#include "content/DebugScreens.h"

#include <vector>

#include <glm/glm.hpp>

#include "content/UiBuilder.h"
#include "core/DebugManager.h"
#include "diagnostics/playground/PlaygroundRows.h"
#include "diagnostics/playground/PlaygroundScript.h"
#include "diagnostics/playground/PlaygroundSparks.h"
#include "diagnostics/tools/AddStress.h"
#include "diagnostics/tools/DebugTool.h"
#include "diagnostics/tools/FpsMonitor.h"
#include "diagnostics/tools/GizmoManager.h"
#include "diagnostics/tools/ScreenShotScript.h"
#include "input/ControllerManager.h"
#include "input/InputFieldCustom.h"
#include "mathutil/DontGoThroughThings.h"
#include "mathutil/PolygonCollider3d.h"
#include "mathutil/RigidDecay.h"
#include "mathutil/ScalingProduction.h"
#include "platform/engine/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "save/DailyConfirmkManager.h"

namespace content {
namespace {

// Half of the 750 by 1334 area the layout is measured in, with the origin at its centre; corners
// are reached by adding or subtracting these.
constexpr float kHalfW = 375.0f, kHalfH = 667.0f;
constexpr glm::vec4 kTeal{0.18f, 0.70f, 0.64f, 1.0f};
constexpr float kFieldDepth = 100.0f;  // walls reach well past the plane the ball rolls in

// Keeps a body in the field's plane: it can move in x and y and spin about z, nothing else. The
// body is returned so that callers can set its mass or keep a reference.
eng::Rigidbody& FlatBody(eng::GameObject& o, float drag) {
  auto& body = o.AddComponent<eng::Rigidbody>();
  body.SetUseGravity(false);
  body.SetDrag(drag);
  body.SetConstraints(eng::RigidbodyConstraints::FreezePositionZ | eng::RigidbodyConstraints::FreezeRotationX |
                      eng::RigidbodyConstraints::FreezeRotationY);
  return body;
}

// A wall: a thin bar of ink with a box collider of its size.
void Wall(eng::GameObject& field, const char* name, glm::vec2 at, glm::vec2 size) {
  auto& panel = ui::Panel(name, &field, "white", at, size, 2);
  panel.SetColor(ui::kInk);
  // The box is centred on the bar, so it reaches 50 to each side of the plane.
  panel.gameObject().AddComponent<eng::BoxCollider>(glm::vec3(size, kFieldDepth));
}

// An outline turned into a prism collider, drawn with the same mesh.
void Outline(eng::GameObject& field, const char* name, glm::vec2 at, std::vector<glm::vec3> points,
             const glm::vec4& color) {
  // The renderer gets only a material here and no mesh; the points go to the collider component.
  // Each outline has a material of its own, so recolouring one leaves the others alone.
  auto& o = ui::Node(name, &field, at);
  auto& shown = o.AddComponent<eng::render::MeshRenderer>();
  auto material = std::make_shared<eng::render::Material>("Outline", eng::render::ShaderKind::Unlit);
  material->color = color;
  shown.SetSharedMaterial(material);
  auto& poly = o.AddComponent<PolygonCollider3d>();
  poly.vertexPos = std::move(points);
  poly.depth = 60.0f;
  poly.isCreateOnAwake = true;
}

// Lists tips * 2 corners anticlockwise from the top, alternating the outer and inner radius,
// without repeating the first to close the shape. With radii 60 and 26 and 5 tips the step is 36
// degrees: the first corner is (0, 60), the second about (-15.3, 21.0). The L-shaped outline below
// is listed clockwise, so the collider receives both directions.
std::vector<glm::vec3> Star(float outer, float inner, int tips) {
  std::vector<glm::vec3> p;
  for (int i = 0; i < tips * 2; ++i) {
    const float a = 1.5707963f + 3.1415927f * static_cast<float>(i) / static_cast<float>(tips);
    const float r = i % 2 ? inner : outer;
    p.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
  }
  return p;
}

// Handed to the spark components as a callback. The effect must already have a particle system,
// since the pointer is used unchecked, and each call adds a renderer, so dress an effect once.
// Both end colours have alpha 0, which makes the sparks fade out.
void DressSparks(eng::GameObject& effect, bool big) {
  auto& system = *effect.GetComponent<eng::fx::ParticleSystem>();
  system.startColor = big ? glm::vec4(1.0f, 0.85f, 0.3f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
  system.endColor = big ? glm::vec4(1.0f, 0.36f, 0.56f, 0.0f) : glm::vec4(0.88f, 0.47f, 0.18f, 0.0f);
  auto& drawn = effect.AddComponent<eng::render::ParticleRenderer>();
  // Above the field's pictures, which go up to 6, and below the frame-rate box at 40.
  drawn.sortingOrder = 30;
}

// Builds the pieces first and connects them by references afterwards, so the script that ties
// ball, stick and texts together is added near the end. The numbers are local to each parent: the
// field's children count from its centre, not from the screen's.
void BuildPlayground(eng::GameObject& root) {
  eng::Engine& e = eng::Engine::Current();
  root.SetLayer(ui::kUiLayer);
  // Far larger than the 750 by 1334 layout, so that a view of other proportions still shows the
  // background colour at its edges.
  auto& background = ui::Panel("Background", &root, "white", {0.0f, 0.0f}, {2400.0f, 3200.0f}, -100);
  background.SetColor(ui::kCream);
  background.transform().SetLocalPosition({0.0f, 0.0f, 80.0f});
  ui::Label("Heading", &root, "PLAYGROUND", {-40.0f, 625.0f}, 40, ui::kInk);

  // The frame-rate box in the top-left corner.
  auto& fps = ui::Node("FpsMonitor", &root);
  auto& monitor = fps.AddComponent<FpsMonitor>();
  // Panels are placed by their centre, so half the box's size is added to the margins measured
  // from the top-left corner. The label uses the same point.
  const glm::vec2 box{-kHalfW + FpsMonitor::MARGIN_X + FpsMonitor::GUI_WIDTH * 0.5f,
                      kHalfH - FpsMonitor::MARGIN_Y - FpsMonitor::GUI_HEIGHT * 0.5f};
  ui::Panel("FpsBox", &fps, "white", box, {FpsMonitor::GUI_WIDTH, FpsMonitor::GUI_HEIGHT}, 40).SetColor(ui::kInk);
  auto& fpsLabel = ui::Label("FpsLabel", &fps, "fps : -", box, FpsMonitor::FONT_SIZE, ui::kCream, 41);
  monitor.label = fpsLabel.InterfaceRef<eng::TextTarget>();

  // The field.
  auto& field = ui::Node("Field", &root, {0.0f, 70.0f});
  // Centred at y 70, the field runs from -330 to 470 on the screen, which leaves the strip below
  // it for the status line, the name field and the stick.
  const float fw = 700.0f, fh = 800.0f, t = 10.0f;
  // The walls are centred on the field's edges, so with a thickness of 10 their inner faces lie 5
  // inside: 345 from the centre at the sides.
  Wall(field, "WallTop", {0.0f, fh * 0.5f}, {fw, t});
  Wall(field, "WallBottom", {0.0f, -fh * 0.5f}, {fw, t});
  Wall(field, "WallLeft", {-fw * 0.5f, 0.0f}, {t, fh});
  Wall(field, "WallRight", {fw * 0.5f, 0.0f}, {t, fh});
  Wall(field, "ThinWallA", {120.0f, 160.0f}, {6.0f, 260.0f});   // thin: a dash passes it in one step
  Wall(field, "ThinWallB", {-150.0f, -160.0f}, {300.0f, 6.0f});
  Wall(field, "ThinWallC", {200.0f, -250.0f}, {6.0f, 180.0f});
  Outline(field, "OutlineEll", {-230.0f, 200.0f}, {{0, 0, 0}, {0, 140, 0}, {40, 140, 0}, {40, 40, 0}, {140, 40, 0}, {140, 0, 0}},
          ui::kCoral);
  Outline(field, "OutlineStar", {-40.0f, 260.0f}, Star(60.0f, 26.0f, 5), kTeal);
  auto& guide = field.AddComponent<GizmoManager>();
  guide.gsType(GizmoManager::GizmoType::WIRE_CUBE);
  // 12 larger on each side than the field, which leaves a gap of 7 to the walls' outer faces.
  guide.SetVec2({fw + 24.0f, fh + 24.0f, 2.0f});
  guide.SetColor({1.0f, 0.36f, 0.56f, 0.5f});
  guide.lineWidth = 2.0f;

  // The pulsing target: crossing it bursts into sparks.
  auto& target = ui::Node("Target", &field, {250.0f, 300.0f});
  // A trigger, so the ball rolls through it instead of bouncing off.
  target.AddComponent<eng::SphereCollider>(36.0f).SetIsTrigger(true);
  auto& ring = ui::Picture("TargetRing", &target, "MainUI", "stick_back", {0.0f, 0.0f}, 3);
  ring.SetScale(glm::vec3(0.36f));
  // The pulse is on the picture, not on the target, so the collider keeps its radius of 36 while
  // the ring changes size.
  auto& pulse = ring.gameObject().AddComponent<ScalingProduction>();
  pulse.mScalingSpeed = 3.1415927f;
  pulse.mScalingSize = {0.25f, 0.25f, 0.0f};
  auto& targetSparks = target.AddComponent<PlaygroundSparks>();
  targetSparks.burstOnTrigger = true;
  targetSparks.effectParent = root.SelfRef();
  targetSparks.dressEffect = DressSparks;

  // Damped pucks for the ball to knock about.
  const glm::vec2 pucks[] = {{-120.0f, 60.0f}, {60.0f, -115.0f}, {-250.0f, -280.0f}};
  for (const glm::vec2 at : pucks) {
    auto& puck = ui::Node("Puck", &field, at);
    puck.AddComponent<eng::SphereCollider>(22.0f);
    // No drag on the body itself, because the decay component added next does the slowing.
    FlatBody(puck, 0.0f).SetMass(0.4f);
    auto& decay = puck.AddComponent<RigidDecay>();
    decay.DECAY_VELOCITY = 1.25f;
    ui::Picture("PuckLook", &puck, "MainUI", "puck", {0.0f, 0.0f}, 4).SetScale(glm::vec3(0.55f));
  }

  // The ball.
  auto& ballObj = ui::Node("Ball", &field, {0.0f, -40.0f});
  ballObj.AddComponent<eng::SphereCollider>(28.0f);
  auto& ball = FlatBody(ballObj, 1.2f);
  // Goes with the thin walls above, which are only 6 across and which a dash can pass in a single
  // step.
  ballObj.AddComponent<DontGoThroughThings>();
  auto& sparks = ballObj.AddComponent<PlaygroundSparks>();
  // The effects are parented to the root, not to the ball, so sparks do not roll along with it.
  sparks.effectParent = root.SelfRef();
  sparks.dressEffect = DressSparks;
  ui::Picture("BallLook", &ballObj, "MainUI", "ball", {0.0f, 0.0f}, 6).SetScale(glm::vec3(0.7f));

  // The virtual stick and action button.
  auto& pad = ui::Node("Controller", &root);
  auto& controller = pad.AddComponent<ControllerManager>();
  auto& stickRoot = ui::Node("StickRoot", &pad);
  auto& back = ui::Picture("StickBack", &stickRoot, "MainUI", "stick_back", {-230.0f, -535.0f}, 10);
  back.SetScale(glm::vec3(0.9f));
  // A child of the stick's back, so its position is an offset from the back's centre and it takes
  // on the back's scale of 0.9.
  auto& knob = ui::Picture("StickKnob", &back.gameObject(), "MainUI", "stick_knob", {0.0f, 0.0f}, 11);
  // Smaller z is nearer the viewer, as the background at 80 shows, so this lifts the knob just in
  // front of the back.
  knob.transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
  auto& button = ui::Picture("ActionButton", &stickRoot, "MainUI", "btn_action", {230.0f, -535.0f}, 10);
  auto& buttonText = ui::Label("ActionText", &button.gameObject(), "", {0.0f, 0.0f}, 30, ui::kCream, 12);
  controller.rootObj = stickRoot.SelfRef();
  controller.stickObj[0].back = back.gameObject().SelfRef();
  controller.stickObj[0].stick = knob.gameObject().SelfRef();
  controller.stickObj[0].button = button.gameObject().SelfRef();
  controller.stickObj[0].btnText = buttonText.InterfaceRef<eng::TextTarget>();
  // Has to follow the assignments above, as the first entry needs its text reference before it can
  // be given a caption. The label starts empty for that reason.
  controller.SetBtnText(0, true);

  auto& status = ui::Label("Status", &root, "", {0.0f, -352.0f}, 22, ui::kInk);

  // The daily check, the cipher and the name field.
  root.AddComponent<DailyConfirmkManager>();
  auto& rows = root.AddComponent<PlaygroundRows>();
  rows.dailyText = ui::Label("DailyText", &root, "daily: -", {-70.0f, 578.0f}, 22, ui::kInk).InterfaceRef<eng::TextTarget>();
  rows.cipherText = ui::Label("CipherText", &root, "cipher: -", {-70.0f, 532.0f}, 20, ui::kInk).InterfaceRef<eng::TextTarget>();
  ui::Panel("NameBox", &root, "white", {-150.0f, -392.0f}, {280.0f, 44.0f}, 20).SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  ui::Label("NameCaption", &root, "name", {-328.0f, -392.0f}, 20, ui::kInk);
  auto& nameText = ui::Label("NameText", &root, "", {-150.0f, -392.0f}, 24, ui::kInk, 21);
  auto& nameField = nameText.gameObject().AddComponent<InputFieldCustom>();
  // The same size and centre as the box drawn behind the text; change both together, or touches
  // will not match what is seen.
  nameField.touchArea = {280.0f, 44.0f, 1.0f};
  nameField.characterLimit = 12;
  nameField.inputText = nameText.SelfRef<eng::render::TextMesh>();
  rows.nameField = nameField.SelfRef<InputFieldCustom>();
  rows.nameSavedText =
      ui::Label("NameSaved", &root, "", {175.0f, -392.0f}, 20, ui::kInk).InterfaceRef<eng::TextTarget>();
  ui::Label("Hint", &root, "stick: roll   ACTION: dash   back: title", {0.0f, -625.0f}, 22, ui::kInk);

  // Added after the controller, ball and status text, whose references it takes over here.
  auto& script = root.AddComponent<PlaygroundScript>();
  script.controller = controller.SelfRef<ControllerManager>();
  script.ball = ball.SelfRef<eng::Rigidbody>();
  script.statusText = status.InterfaceRef<eng::TextTarget>();
  // The CPU load switch.
  script.stress = root.AddComponent<AddStress>().SelfRef<AddStress>();
  auto& load = ui::Panel("LoadButton", &root, "btn_base_gray", {290.0f, 550.0f}, {130.0f, 54.0f}, 20);
  auto& loadLabel = ui::Label("LoadText", &load.gameObject(), "LOAD: off", {0.0f, 2.0f}, 22, ui::kInk, 21);
  script.loadText = loadLabel.InterfaceRef<eng::TextTarget>();
  eng::Ref<PlaygroundScript> self = script.SelfRef<PlaygroundScript>();
  // The listener holds a reference that can be checked, not a plain pointer, so a click after the
  // script is gone does nothing.
  load.gameObject().AddComponent<eng::render::Button>().clickListeners.push_back([self] {
    if (auto* s = self.Get()) s->ClickLoadButton();
  });
  // Inside this statement the name refers to the camera's object, not to the builder namespace. If
  // the object or its component is not found, the script's camera is simply left unset.
  if (eng::GameObject* ui = e.Find("UICamera"))
    if (auto* ppc = ui->GetComponent<eng::render::PixelPerfectCamera>()) script.uiCamera = ppc->camera()->SelfRef<eng::Camera>();
}

}  // namespace

// The manager and its label are made on every call, as root objects with no parent. The screenshot
// script and the corner displays follow only when the debug switch is on.
void BuildDebugTools(eng::Engine& e) {
  auto& debug = ui::Node("DebugManager", nullptr);
  debug.AddComponent<DebugManager>();
  ui::Label("DebugText", &debug, "DEBUG MODE", {0.0f, -kHalfH + 18.0f}, 20, ui::kCoral, 900);
  if (!DebugManager::IsDebug()) return;
  debug.AddComponent<ScreenShotScript>();
  auto& corner = ui::Node("DebugTool", nullptr);
  auto& tool = corner.AddComponent<DebugTool>();
  tool.mDebugTool = true;
  // This tool takes the labels' objects, unlike the playground's monitor, which takes a text
  // reference. The two lines sit 16 and 38 below the top edge, at y 651 and 629.
  tool.mFPS = ui::Label("DebugFps", &corner, "FPS : -", {175.0f, kHalfH - 16.0f}, 20, ui::kInk, 900).gameObject().SelfRef();
  tool.mDebugText =
      ui::Label("DebugToolText", &corner, "", {175.0f, kHalfH - 38.0f}, 16, ui::kInk, 900).gameObject().SelfRef();
  (void)e;
}

// Only stores the builder under its name; the playground's objects come into being when the
// template is instantiated. The builder receives just the root, which is why it asks for the
// current engine itself.
void RegisterPlayground(eng::Engine& engine) { engine.resources().RegisterTemplate(kPlaygroundTemplate, BuildPlayground); }

}  // namespace content
