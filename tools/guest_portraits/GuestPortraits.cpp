// guest_portraits: the result screen's guest pictures, drawn from the guests'
// own models so each row shows the guest who was served. One round portrait
// per guest kind (head and shoulders, turned a little towards the viewer, on
// a warm disc with a white rim; transparent outside), saved as
// OUT_DIR/guest_NN.png for the sprite packer, and guest_none.png, the empty
// seat of a guest who never came.
//
//   SDL_VIDEODRIVER=offscreen guest_portraits OUT_DIR [--size 144]
//
// Exit codes as the game's: 0 done, 1 failed while running, 2 bad usage.
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>

#include "content/CutFoodArtTemplates.h"
#include "content/Content.h"
#include "content/cutfood_models/GuestModels.h"
#include "content/cutfood_models/GuestPoser.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

namespace r = eng::render;
namespace cm = content::cutfood_models;

namespace {

constexpr glm::vec4 kDisc{0.99f, 0.9f, 0.74f, 1.0f};

glm::vec3 Lo(const std::vector<r::Renderer*>& rs, bool hi) {
  glm::vec3 v(0.0f);
  bool any = false;
  for (r::Renderer* rd : rs) {
    const eng::Bounds b = rd->GetWorldBounds();
    const glm::vec3 p = hi ? b.max() : b.min();
    v = any ? (hi ? glm::max(v, p) : glm::min(v, p)) : p;
    any = true;
  }
  return v;
}

// Head and shoulders: the head's bounds (hat, ears and horns included) and a
// little of the body below, in a square around them.
void FrameOnHead(eng::Camera& camera, eng::GameObject& guest) {
  std::vector<r::Renderer*> head;
  if (eng::GameObject* h = guest.Find(cm::GuestPoser::LimbName(cm::GuestLimb::Head)))
    h->GetComponentsInChildren(head);
  if (head.empty()) guest.GetComponentsInChildren(head);
  glm::vec3 lo = Lo(head, false), hi = Lo(head, true);
  lo.y -= (hi.y - lo.y) * 0.3f;  // the shoulders
  const glm::vec3 centre = (lo + hi) * 0.5f;
  const float size = std::max(hi.x - lo.x, hi.y - lo.y);
  camera.transform().SetPosition({centre.x, centre.y, centre.z - 30.0f});
  camera.orthographicSize = size * 0.56f;
}

// Transparent outside the disc, a white rim on its edge, smoothed over a pixel.
void CutDisc(std::vector<std::uint8_t>& rgba, int size) {
  const float c = (static_cast<float>(size) - 1.0f) * 0.5f;
  const float outer = static_cast<float>(size) * 0.5f - 1.0f, rim = std::max(2.0f, static_cast<float>(size) / 36.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
      const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
      const float white = std::clamp(d - (outer - rim), 0.0f, 1.0f);
      for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(p[k] + (255.0f - p[k]) * white));
      p[3] = static_cast<std::uint8_t>(std::lround(255.0f * std::clamp(outer - d + 0.5f, 0.0f, 1.0f)));
    }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Round guest portraits from the guests' models (run with SDL_VIDEODRIVER=offscreen)"};
  std::string outDir;
  int size = 144;
  app.add_option("OUT_DIR", outDir, "folder the guest_NN.png pictures go to")->required();
  app.add_option("--size", size, "width and height of each picture in pixels")->check(CLI::Range(16, 1024));
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);

  eng::Log::SetOutputEnabled(false);  // warnings and errors are printed at the end
  r::WindowOptions options;
  options.title = "Guest portraits";
  options.fitToDesktop = false;
  options.resizable = false;
  options.hidden = true;
  options.designWidth = options.designHeight = size;
  auto window = r::Window::Open(options);
  if (!window) return 1;
  int code = 0;
  {
    eng::Engine engine(1);
    engine.screen() = {size, size, 160.0f};
    auto& renderer = engine.AddService<r::GlRenderer>(*window);
    if (!renderer.ok()) return 1;
    content::RegisterAll(engine);

    auto& camObj = engine.CreateObject("Camera");
    auto& camera = camObj.AddComponent<eng::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = kDisc;
    auto& sun = engine.CreateObject("Sun");
    sun.transform().SetEulerAngles({35.0f, 20.0f, 0.0f});
    sun.AddComponent<r::DirectionalLight>().intensity = 0.85f;

    for (int kind = 0; kind < cm::kGuestKindCount && code == 0; ++kind) {
      eng::GameObject* guest = engine.Instantiate(content::CutFoodGuestTemplate(kind));
      if (!guest) {
        std::fprintf(stderr, "guest_portraits: no guest %d\n", kind);
        code = 1;
        break;
      }
      guest->transform().SetEulerAngles({0.0f, 200.0f, 0.0f});  // facing the viewer, a little turned
      engine.Step(1.0f / 60.0f);
      FrameOnHead(camera, *guest);
      engine.Step(1.0f / 60.0f);
      std::vector<std::uint8_t> rgba;
      int w = 0, h = 0;
      if (!renderer.ReadPixels(rgba, w, h) || w != size || h != size) {
        std::fprintf(stderr, "guest_portraits: could not read the picture of guest %d (%dx%d)\n", kind, w, h);
        code = 1;
        break;
      }
      CutDisc(rgba, size);
      const std::string path = (std::filesystem::path(outDir) / fmt::format("guest_{:02}.png", kind)).string();
      if (!stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "guest_portraits: could not write %s\n", path.c_str());
        code = 1;
      }
      engine.Destroy(guest);
      engine.Step(1.0f / 60.0f);
    }
    // The empty seat: a grey disc for a guest who never came.
    if (code == 0) {
      camera.backgroundColor = {0.78f, 0.76f, 0.74f, 1.0f};
      engine.Step(1.0f / 60.0f);
      std::vector<std::uint8_t> rgba;
      int w = 0, h = 0;
      const std::string path = (std::filesystem::path(outDir) / "guest_none.png").string();
      if (!renderer.ReadPixels(rgba, w, h) || w != size || h != size) {
        code = 1;
      } else {
        CutDisc(rgba, size);
        if (!stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4)) code = 1;
      }
    }
    for (const auto& line : eng::Log::Lines())
      if (line.level != eng::LogLevel::Info) std::fprintf(stderr, "%s\n", line.text.c_str());
  }
  return code;
}
