// Figures of the renderer, under SDL's offscreen driver on Mesa's software GL
// (set here unless SDL_VIDEODRIVER says otherwise):
//   BM_Frame            one frame of 500 sprites, 20 texts and 30 lit meshes at 750 × 1334
//   BM_LayOut1000Glyphs laying out 1,000 glyphs of text
//   BM_StartToFirstFrame   window, GL, sprite collections and a screen, to the first frame shown
//   BM_ProgramToFirstFrame the game program started to its first frame, and gone again
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Font.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"

namespace r = eng::render;

namespace {

// Sprites and texts are put on this layer, and the 2-D camera's mask holds nothing else, so the
// two cameras split the scene between them.
constexpr int kUi = 5;

// The frame of the issue: 500 sprites from the main collection, 20 texts with
// tags and 30 lit meshes under a 3-D camera, the 2-D screen over it.
void BuildBusyScreen(eng::Engine& engine) {
  // Find looks in what LoadFolder has filled, so the folder is loaded first. The collections
  // outlive the engine, and each caller clears them afterwards.
  r::SpriteCollections::LoadFolder(PENCATCH_SPRITES_DIR);
  auto ui = r::SpriteCollections::Find("MainUI");
  auto& cam3d = engine.CreateObject("Camera3D");
  cam3d.transform().SetPosition({0, 0, -14});
  auto& c3 = cam3d.AddComponent<eng::Camera>();
  c3.cullingMask = eng::Layers::Mask(0);
  engine.CreateObject("Sun").AddComponent<r::DirectionalLight>();
  auto sphere = r::primitives::Sphere(0.5f, 24, 16);
  auto box = r::primitives::Box(glm::vec3(0.7f));
  auto material = std::make_shared<r::Material>("lit", r::ShaderKind::Lit);
  for (int i = 0; i < 30; ++i) {
    auto& o = engine.CreateObject("mesh");
    // Five columns by six rows, centred on x = 0. Mesh 7 is in column 2, row 1, at x = 2 * 1.1 -
    // 2.2 = 0 and y = 1.5 - 3.7 = -2.2.
    o.transform().SetPosition({static_cast<float>(i % 5) * 1.1f - 2.2f, static_cast<float>(i / 5) * 1.5f - 3.7f, 0});
    o.transform().SetEulerAngles({static_cast<float>(i) * 11.0f, static_cast<float>(i) * 7.0f, 0});
    auto& mr = o.AddComponent<r::MeshRenderer>();
    // Odd meshes are spheres and even ones boxes; all 30 share these two meshes and one material.
    mr.mesh = i % 2 ? sphere : box;
    mr.SetSharedMaterial(material);
  }
  auto& cam2d = engine.CreateObject("Camera2D");
  cam2d.transform().SetPosition({0, 0, -100});
  auto& ppc = cam2d.AddComponent<r::PixelPerfectCamera>();
  ppc.camera()->depth = 1;
  // Clearing depth alone keeps the colours of the 3-D picture, so the sprites land over the meshes
  // instead of on a blank screen.
  ppc.camera()->clearFlags = eng::Camera::Clear::DepthOnly;
  ppc.camera()->cullingMask = eng::Layers::Mask(kUi);
  const char* names[] = {"btn_close", "btn_option", "icon_pen", "label_best_English", "shadow"};
  for (int i = 0; i < 500; ++i) {
    auto& o = engine.CreateObject("sprite");
    o.SetLayer(kUi);
    // Twenty columns by 25 rows, with z cycling through 0, 1 and 2. Sprite 47 is in column 7, row
    // 2: x = 252 - 340 = -88, y = 100 - 600 = -500, z = 2.
    o.transform().SetPosition({static_cast<float>(i % 20) * 36.0f - 340.0f, static_cast<float>(i / 20) * 50.0f - 600.0f,
                               static_cast<float>(i % 3)});
    auto& s = o.AddComponent<r::Sprite>();
    s.SetSprite(ui, names[i % 5]);
    s.SetScale(glm::vec3(0.5f));
  }
  for (int i = 0; i < 20; ++i) {
    auto& o = engine.CreateObject("text");
    o.SetLayer(kUi);
    // At z = -1 the texts are nearer the camera at z = -100 than any sprite.
    o.transform().SetPosition({-300.0f, static_cast<float>(i) * 60.0f - 600.0f, -1.0f});
    auto& t = o.AddComponent<r::TextMesh>();
    t.SetFontSize(32);
    t.SetCharacterSize(10.0f);
    t.SetText("Wave <color=#FF5D8F>" + std::to_string(i) + "</color> best <size=40>128</size>");
  }
}

// Call this before opening a window: SDL picks its video driver when video starts, and a later
// hint changes nothing.
void UseOffscreenDriver() {
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

// The window is opened outside the inner block because the renderer is built on a reference to it;
// the engine has to be gone before the window closes.
void BM_Frame(benchmark::State& state) {
  UseOffscreenDriver();
  r::WindowOptions options;
  options.fitToDesktop = false;
  auto window = r::Window::Open(options);
  if (!window) {
    state.SkipWithError("no GL window");
    return;
  }
  {
    eng::Engine engine;
    auto& gl = engine.AddService<r::GlRenderer>(*window);
    BuildBusyScreen(engine);
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);  // uploads and glyphs out of the way
    gl.WaitForGpu();
    for (auto _ : state) {
      engine.Step(1.0f / 60.0f);
      window->Swap();
      gl.WaitForGpu();
    }
    // These are the figures of the last frame, not sums over the run.
    const r::FrameStats& s = gl.lastStats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["quads"] = s.quads;
    state.counters["meshes"] = s.meshes;
  }
  r::SpriteCollections::Clear();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LayOut1000Glyphs(benchmark::State& state) {
  auto font = r::Font::Default();
  if (!font) {
    state.SkipWithError("no font");
    return;
  }
  // Twenty lines of fifty characters: 1,000 glyphs.
  const std::string line = "Catch the pen when it falls into the hand! 0123456";
  std::string text;
  // The newline goes before every line but the first, so no empty line trails: 20 * 50 characters
  // plus 19 newlines.
  for (int i = 0; i < 20; ++i) text += (i ? "\n" : "") + line;
  r::TextStyle style;
  style.fontSize = 32;
  style.anchor = r::Anchor::MiddleCenter;
  style.alignment = r::TextAlignment::Center;
  r::TextLayout layout;
  r::LayOutText(font.get(), text, style, layout);  // metrics known
  for (auto _ : state) {
    r::LayOutText(font.get(), text, style, layout);
    benchmark::DoNotOptimize(layout.glyphs.data());
  }
  state.counters["glyphs"] = static_cast<double>(layout.glyphs.size());
}
BENCHMARK(BM_LayOut1000Glyphs)->Unit(benchmark::kMicrosecond);

void BM_StartToFirstFrame(benchmark::State& state) {
  UseOffscreenDriver();
  for (auto _ : state) {
    r::WindowOptions options;
    options.fitToDesktop = false;
    auto window = r::Window::Open(options);
    if (!window) {
      state.SkipWithError("no GL window");
      return;
    }
    {
      eng::Engine engine;
      auto& gl = engine.AddService<r::GlRenderer>(*window);
      BuildBusyScreen(engine);
      engine.Step(1.0f / 60.0f);
      window->Swap();
      gl.WaitForGpu();
      // The clock stops while the engine is still alive, so its destructor at the end of this
      // block goes untimed.
      state.PauseTiming();
    }
    // Reset by hand while the clock is stopped; left to the end of the loop body, closing the
    // window would be timed. It comes after the engine, whose renderer refers to it.
    window.reset();
    // Without this the next pass would start with the collections already loaded and would not be
    // a start from nothing.
    r::SpriteCollections::Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ProgramToFirstFrame(benchmark::State& state) {
  // A hint set in this process does not reach a child, so the driver is passed in the command's
  // environment.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string command = std::string("SDL_VIDEODRIVER=") + (driver ? driver : "offscreen") +
                              " SDL_AUDIODRIVER=dummy '" + PENCATCH_PROGRAM + "' --frames 1 --data-dir /tmp/pencatch-bench > /dev/null 2>&1";
  // std::system returns when the program has exited, so the real time covers start, frame and
  // shutdown. The CPU column leaves out the child's work.
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("the program failed");
}
BENCHMARK(BM_ProgramToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  // Silenced before any benchmark runs, to keep engine log lines out of the printed results.
  eng::Log::SetOutputEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
