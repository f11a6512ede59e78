/*
 * Fills an engine with a fixed picture that mixes lit 3-D meshes, toolkit sprites, rich text and a
 * radial overlay fill. Two cameras share the frame: one shows the meshes on a coloured background,
 * the other draws the UI layer over them in design units of 750 x 1334. The sprite collections are
 * loaded before they are looked up by name. The overlay canvas takes its scale from the screen
 * instead of from either camera.
 */
#include "TestScreen.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OverlayCanvas.h"
#include "platform/render/OverlayImage.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/ClippedSprite.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"

namespace r = eng::render;

namespace {

// Must differ from layer 0, which the 3-D camera shows, or the UI objects would appear in both
// views.
constexpr int kUiLayer = 5;

// The position is local, so it counts from the parent when one is given. Place and layer are set
// before the component is added.
template <class T>
T& Add(eng::Engine& engine, const char* name, glm::vec3 at, eng::GameObject* parent = nullptr) {
  auto& o = engine.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  o.SetLayer(kUiLayer);
  return o.AddComponent<T>();
}

// Each mesh gets a material of its own, so one colour cannot affect another object. No layer is
// set here: the object has to stay on layer 0 for the 3-D camera to see it.
r::MeshRenderer& AddMesh(eng::Engine& engine, const char* name, std::shared_ptr<r::Mesh> mesh, glm::vec4 color,
                         glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f)) {
  auto& o = engine.CreateObject(name);
  o.transform().SetPosition(at);
  o.transform().SetEulerAngles(euler);
  auto& mr = o.AddComponent<r::MeshRenderer>();
  mr.mesh = std::move(mesh);
  auto m = std::make_shared<r::Material>(name, r::ShaderKind::Lit);
  m->color = color;
  mr.SetSharedMaterial(m);
  return mr;
}

}  // namespace

// The folder must provide the collections MainUI and Numbers with the sprite names used below.
void BuildTestScreen(eng::Engine& engine, const std::string& spritesDir) {
  r::SpriteCollections::LoadFolder(spritesDir);
  auto ui = r::SpriteCollections::Find("MainUI");
  auto numbers = r::SpriteCollections::Find("Numbers");

  // The 3-D scene behind.
  auto& cam3d = engine.CreateObject("Camera3D");
  cam3d.transform().SetPosition({0.0f, 0.0f, -14.0f});
  auto& c3 = cam3d.AddComponent<eng::Camera>();
  c3.fieldOfView = 40.0f;
  c3.backgroundColor = {0.96f, 0.93f, 0.86f, 1.0f};
  c3.cullingMask = eng::Layers::Mask(0);
  auto& sun = engine.CreateObject("Sun");
  sun.transform().SetEulerAngles({40.0f, 30.0f, 0.0f});
  sun.AddComponent<r::DirectionalLight>().intensity = 0.8f;
  AddMesh(engine, "ball", r::primitives::Sphere(0.8f, 32, 24), {0.18f, 0.77f, 0.71f, 1.0f}, {-1.5f, 1.3f, 0.0f});
  AddMesh(engine, "crate", r::primitives::Box({1.1f, 1.1f, 1.1f}), {1.0f, 0.54f, 0.24f, 1.0f}, {1.45f, 1.2f, 0.5f},
          {20.0f, 35.0f, 0.0f});
  // The tip is moved up by 1.2, half the shaft's 2.4, and shares its radius of 0.16, so the two
  // join without a step. As one mesh they take one material and turn together by 70 degrees.
  auto pen = r::primitives::Cylinder(0.16f, 2.4f, 24);
  pen->Append(*r::primitives::Cone(0.16f, 0.4f, 24), glm::translate(glm::mat4(1.0f), {0.0f, 1.2f, 0.0f}));
  AddMesh(engine, "pen", pen, {1.0f, 0.36f, 0.56f, 1.0f}, {0.0f, 0.4f, -0.5f}, {0.0f, 0.0f, 70.0f});

  // The 2-D screen in front, in design units.
  auto& cam2d = engine.CreateObject("Camera2D");
  cam2d.transform().SetPosition({0.0f, 0.0f, -100.0f});
  cam2d.SetTag("MainCamera");
  auto& ppc = cam2d.AddComponent<r::PixelPerfectCamera>();
  ppc.SetNativeResolution(750.0f, 1334.0f);
  eng::Camera& c2 = *ppc.camera();
  // The higher depth draws this camera second. Clearing only the depth buffer keeps the 3-D
  // picture, yet stops its depths from hiding the UI.
  c2.depth = 1.0f;
  c2.clearFlags = eng::Camera::Clear::DepthOnly;
  c2.cullingMask = eng::Layers::Mask(kUiLayer);

  auto& title = Add<r::Sprite>(engine, "Title", {0.0f, 460.0f, 0.0f});
  title.SetSprite(ui, "title_logo_English");

  // The camera looks towards +z from -100, so a larger z is farther away: at 10 the panel lies
  // behind the texts, gauge and buttons placed on it.
  auto& panel = Add<r::SlicedSprite>(engine, "Panel", {0.0f, -330.0f, 10.0f});
  panel.SetSprite(ui, "panel_window");
  panel.SetDimensions({640.0f, 560.0f});

  auto& heading = Add<r::TextMesh>(engine, "Heading", {0.0f, -90.0f, 5.0f});
  heading.SetFontSize(44);
  // A character size of 1 gives 0.1 units per font pixel, so 10 makes one font pixel one design
  // unit, and font sizes read directly in design units.
  heading.SetCharacterSize(10.0f);
  heading.SetAnchor(r::Anchor::UpperCenter);
  heading.SetAlignment(r::TextAlignment::Center);
  heading.SetColor({0.14f, 0.19f, 0.31f, 1.0f});
  heading.SetText("Catch <color=#FF5D8FFF>every</color> pen!\n<size=28>tap when it is in the hand</size>");

  // At z 4 the frame is nearer than the bar at 5, so its border covers the bar's edges.
  auto& gaugeFrame = Add<r::SlicedSprite>(engine, "GaugeFrame", {0.0f, -260.0f, 4.0f});
  gaugeFrame.SetSprite(ui, "gauge_frame");
  gaugeFrame.SetDimensions({440.0f, 60.0f});
  auto& gauge = Add<r::ClippedSprite>(engine, "Gauge", {0.0f, -260.0f, 5.0f});
  gauge.SetSprite(ui, "gauge_bar");
  // The clip rectangle is in shares of the sprite: the left 62 percent of the bar stays, at full
  // height.
  gauge.SetClipRect({0.0f, 0.0f, 0.62f, 1.0f});

  auto& best = Add<r::Sprite>(engine, "Best", {-170.0f, -360.0f, 5.0f});
  best.SetSprite(ui, "label_best_English");
  const char* digits[] = {"1", "2", "8"};
  for (int i = 0; i < 3; ++i) {
    // The digits stand 70 units apart, at x 30, 100 and 170.
    auto& d = Add<r::Sprite>(engine, "Digit", {30.0f + 70.0f * static_cast<float>(i), -360.0f, 5.0f});
    d.SetSprite(numbers, digits[i]);
    d.SetScale(glm::vec3(0.9f));
  }

  auto& play = Add<r::Sprite>(engine, "Play", {-120.0f, -500.0f, 5.0f});
  play.SetSprite(ui, "btn_play_English");
  play.SetScale(glm::vec3(0.8f));
  auto& skin = Add<r::Sprite>(engine, "Skin", {150.0f, -500.0f, 5.0f});
  skin.SetSprite(ui, "btn_skin_English");
  auto& option = Add<r::Sprite>(engine, "Option", {300.0f, 590.0f, 5.0f});
  option.SetSprite(ui, "btn_option");
  auto& close = Add<r::Sprite>(engine, "Close", {300.0f, -70.0f, 2.0f});
  close.SetSprite(ui, "btn_close");
  // The partly transparent colour makes the picture depend on blending with what lies behind the
  // button.
  close.SetColor({1.0f, 1.0f, 1.0f, 0.6f});

  auto& caption = Add<r::TextMesh>(engine, "Caption", {-350.0f, -640.0f, 5.0f});
  caption.SetFontSize(24);
  caption.SetCharacterSize(10.0f);
  // The design screen reaches 375 to the left and 667 down from its centre, so this corner sits 25
  // units in and 27 up.
  caption.SetAnchor(r::Anchor::LowerLeft);
  caption.SetColor({0.14f, 0.19f, 0.31f, 1.0f});
  caption.SetText("Wave <size=40><color=#2EC4B6>3</color></size>  total 1,024");

  // A radial fill on the overlay, as the transitions use.
  auto& canvasObj = engine.CreateObject("Canvas");
  auto& canvas = canvasObj.AddComponent<r::OverlayCanvas>();
  canvas.sortingOrder = 10;
  // On a 375 x 667 screen both sides are half the reference, so the factor is 0.5 and the 110-unit
  // dial covers 55 pixels.
  canvas.scaleMode = r::OverlayCanvas::ScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {750.0f, 1334.0f};
  canvas.matchWidthOrHeight = 0.0f;
  auto& dial = engine.CreateObject("Dial", &canvasObj).AddComponent<r::OverlayImage>();
  // With both anchors on one corner, sizeDelta is the dial's whole size. The pivot is the same
  // corner, so the offset of 30 and -30 is the gap to the screen's edges.
  dial.anchorMin = dial.anchorMax = {0.0f, 1.0f};
  dial.pivot = {0.0f, 1.0f};
  dial.anchoredPosition = {30.0f, -30.0f};
  dial.sizeDelta = {110.0f, 110.0f};
  dial.type = r::OverlayImage::Type::Filled;
  // An amount of 0.7 sweeps 252 of 360 degrees, so the fill's slanted edge is part of the picture.
  dial.fill = {r::FillMethod::Radial360, 2, 0.7f, true};
  dial.SetColor({0.23f, 0.29f, 0.45f, 0.9f});
}
