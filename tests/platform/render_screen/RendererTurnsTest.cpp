// Meshes and textures live longer than a renderer: the game keeps the hand
// and pen meshes for the whole process, and a benchmark or a restarted window
// makes a new renderer (with a new GL context) for the same resources. Each
// renderer in turn must draw them from its own GPU objects, not the names the
// previous one left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

namespace {

namespace r = eng::render;

// A red box filling the middle of a white screen, the box and its material
// shared by every round as the game's mesh cache shares the hand.
struct SharedModel {
  std::shared_ptr<r::Mesh> mesh = r::primitives::Box({2.0f, 2.0f, 2.0f});
  std::shared_ptr<r::Material> material = std::make_shared<r::Material>("hand", r::ShaderKind::Unlit);
  SharedModel() { material->color = {1.0f, 0.0f, 0.0f, 1.0f}; }
};

// One renderer's life: a window, a frame with the model, the pixel in the
// middle of the screen.
std::vector<std::uint8_t> DrawOnce(const SharedModel& model) {
  r::WindowOptions options;
  options.designWidth = 64;
  options.designHeight = 64;
  options.fitToDesktop = false;
  options.resizable = false;
  options.hidden = true;
  auto window = r::Window::Open(options);
  if (!window) return {};
  eng::Engine engine(1);
  auto& gl = engine.AddService<r::GlRenderer>(*window);
  if (!gl.ok()) return {};
  window->SyncScreen(engine.screen());
  auto& camObj = engine.CreateObject("Camera");
  camObj.transform().SetPosition({0.0f, 0.0f, -6.0f});
  auto& cam = camObj.AddComponent<eng::Camera>();
  cam.backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
  auto& hand = engine.CreateObject("Hand");
  auto& mr = hand.AddComponent<r::MeshRenderer>();
  mr.mesh = model.mesh;
  mr.SetSharedMaterial(model.material);
  engine.Step(1.0f / 60.0f);
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!gl.ReadPixels(rgba, w, h) || w <= 0 || h <= 0) return {};
  const std::size_t at = (static_cast<std::size_t>(h / 2) * static_cast<std::size_t>(w) + static_cast<std::size_t>(w / 2)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

TEST(RendererTurnsTest, EachRendererInTurnDrawsTheSharedMeshes) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const SharedModel model;
  for (int round = 1; round <= 3; ++round) {
    const std::vector<std::uint8_t> middle = DrawOnce(model);
    ASSERT_EQ(middle.size(), 3u) << "no GL window in round " << round;
    EXPECT_GT(middle[0], 200) << "round " << round;
    EXPECT_LT(middle[1], 60) << "round " << round << ": the box is missing";
    EXPECT_LT(middle[2], 60) << "round " << round << ": the box is missing";
  }
}

}  // namespace
