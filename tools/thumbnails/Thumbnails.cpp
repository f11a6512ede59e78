// thumbnails: square PNG pictures of the game's models, one per file, for
// store pages and the skin list. Every pen, every hand skin and every food by
// default; --template NAME adds an instance of any registered template (its
// components run as they would in a scene without the game around them).
//
//   SDL_VIDEODRIVER=offscreen thumbnails OUT_DIR [--size 256] [--template NAME]...
//
// The pictures go to OUT_DIR/ThumCharaSS/Image/chara_thumbnail_<n>.png, and
// OUT_DIR/ThumCharaSS/index.txt says which is which ("<n> <name>" a line).
// Exit codes as the game's: 0 done, 1 failed while running, 2 bad usage.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>

#include "content/Content.h"
#include "content/PenCatchLooks.h"
#include "content/foods/FoodModel.h"
#include "diagnostics/tools/SaveRenderTextureToPng.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

namespace r = eng::render;

namespace {

// The food count comes from content, but these two are fixed here: main asks AddPenLook for kinds
// 0 to 29 and AddHandLook for skins 0 to 7, so a further pen or skin is pictured only once its
// count is raised.
constexpr int kPens = 30, kSkins = 8;

// Frames the camera on everything an object draws.
void FrameOn(eng::Camera& camera, eng::GameObject& shown) {
  std::vector<r::Renderer*> renderers;
  shown.GetComponentsInChildren(renderers);
  // The first box replaces lo and hi instead of being merged with them, otherwise the world origin
  // would stretch the frame of a model standing away from it. With no renderer both stay at the
  // origin and the size is zero.
  bool any = false;
  glm::vec3 lo(0.0f), hi(0.0f);
  for (r::Renderer* rd : renderers) {
    const eng::Bounds b = rd->GetWorldBounds();
    lo = any ? glm::min(lo, b.min()) : b.min();
    hi = any ? glm::max(hi, b.max()) : b.max();
    any = true;
  }
  const glm::vec3 centre = (lo + hi) * 0.5f, size = hi - lo;
  camera.transform().SetPosition({centre.x, centre.y, centre.z - 30.0f});
  // The picture is square, so the larger of width and height decides for both axes: a box 2 wide
  // and 1 high gives 1.2. The floor of 0.1 keeps the size above zero (0.06) for an object that
  // draws nothing.
  camera.orthographicSize = std::max({size.x, size.y, 0.1f}) * 0.6f;
}

}  // namespace

// Puts the camera, the light and all the subjects into one scene, then steps the engine until the
// exporter has saved a picture of each. Later failures are gathered in code rather than returned
// at once, so the log lines are still printed.
int main(int argc, char** argv) {
  CLI::App app{"PNG thumbnails of the pens, hand skins, foods and any template (run with SDL_VIDEODRIVER=offscreen)"};
  std::string outDir;
  int size = 256;
  std::vector<std::string> templates;
  bool modelsToo = true;
  app.add_option("OUT_DIR", outDir, "folder the ThumCharaSS pictures go under")->required();
  app.add_option("--size", size, "width and height of each picture in pixels")->check(CLI::Range(16, 2048));
  app.add_option("--template", templates, "a registered template to picture as well (repeatable)");
  // The leading "!" makes CLI11 store false when the flag is given, so modelsToo stays true
  // without it.
  app.add_flag("!--no-models", modelsToo, "leave out the pens, skins and foods");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    // CLI11 throws Success for --help. It derives from ParseError, so it has to be caught first to
    // end with 0 instead of 2.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; its return value is CLI11's own error number, so 2 is
    // returned in its place.
    app.exit(e);
    return 2;
  }

  eng::Log::SetOutputEnabled(false);  // warnings and errors are printed at the end
  r::WindowOptions options;
  options.title = "Thumbnails";
  options.fitToDesktop = false;
  options.resizable = false;
  options.hidden = true;
  options.designWidth = options.designHeight = size;
  auto window = r::Window::Open(options);
  if (!window) return 1;
  int code = 0;
  {
    // The engine lives in this inner block so that it is destroyed before the window, to which its
    // renderer was given a reference.
    eng::Engine engine(1);
    engine.screen() = {size, size, 160.0f};
    auto& renderer = engine.AddService<r::GlRenderer>(*window);
    if (!renderer.ok()) return 1;
    renderer.drawEveryFrame = false;
    content::RegisterAll(engine);

    auto& camObj = engine.CreateObject("Camera");
    auto& camera = camObj.AddComponent<eng::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = {0.98f, 0.93f, 0.84f, 1.0f};
    auto& sun = engine.CreateObject("Sun");
    sun.transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
    sun.AddComponent<r::DirectionalLight>().intensity = 0.85f;

    engine.BeginConstruction();
    auto& exporterObj = engine.CreateObject("Exporter");
    auto& exporter = exporterObj.AddComponent<SaveRenderTextureToPng>();
    exporter.dataFolder = outDir;
    std::vector<std::string> names;
    // Each subject enters both lists together, so one number means the same thing in the exporter
    // and in names. With the models included, pens take 0 to 29, skins 30 to 37, foods start at 38
    // and templates follow.
    auto add = [&](eng::GameObject& o, std::string name) {
      exporter.arrayCharacterObj.push_back(o.SelfRef());
      names.push_back(std::move(name));
    };
    if (modelsToo) {
      for (int kind = 0; kind < kPens; ++kind) {
        auto& pen = engine.CreateObject(fmt::format("Pen_{:02}", kind));
        pen.transform().SetEulerAngles({0.0f, 0.0f, -35.0f});
        content::AddPenLook(pen, kind);
        add(pen, fmt::format("pen {:02}", kind));
      }
      for (int skin = 0; skin < kSkins; ++skin) {
        auto& hand = engine.CreateObject(fmt::format("Skin_{}", skin));
        content::AddHandLook(hand, skin, false);
        add(hand, fmt::format("skin {}", skin));
      }
      for (int kind = 0; kind < content::foods::FOOD_KIND_COUNT; ++kind) {
        content::foods::FoodModel model = content::foods::BuildFood(kind);
        auto& food = engine.CreateObject(model.name);
        food.transform().SetEulerAngles({-25.0f, 0.0f, 0.0f});
        auto& shown = food.AddComponent<r::MeshRenderer>();
        // Only the mesh is moved out of model; its name is still needed here and in the add below.
        shown.mesh = std::make_shared<r::Mesh>(std::move(model.mesh), model.name);
        shown.SetSharedMaterial(std::make_shared<r::Material>("Food"));
        add(food, "food " + model.name);
      }
    }
    for (const std::string& name : templates) {
      eng::GameObject* made = engine.Instantiate(name);
      if (!made) {
        std::fprintf(stderr, "thumbnails: no template \"%s\"\n", name.c_str());
        // The loop goes on, so one run reports every unknown name; the code of 2 then skips the
        // rendering and the index.
        code = 2;
        continue;
      }
      add(*made, "template " + name);
    }
    exporter.onShow = [&](int i) {
      if (eng::GameObject* o = exporter.arrayCharacterObj[static_cast<std::size_t>(i)].Get()) FrameOn(camera, *o);
    };
    exporter.isSave = true;
    engine.EndConstruction();
    if (code == 0) {
      // An upper bound, so a save that never finishes cannot hang the tool: three subjects allow
      // 120 frames. Running out shows as a short SavedCount below and gives exit code 1.
      const int frameLimit = 20 * static_cast<int>(names.size()) + 60;
      engine.Step(1.0f / 60.0f);
      // A count of 0 keeps the loop going even while IsSaving is false, so it cannot end before
      // the first picture. With no subjects that count would never change, hence the test for
      // empty names.
      for (int i = 0; i < frameLimit && (exporter.IsSaving() || exporter.SavedCount() == 0) && !names.empty(); ++i) {
        window->PumpEvents();
        engine.Step(1.0f / 60.0f);
      }
      if (exporter.SavedCount() != static_cast<int>(names.size())) code = 1;
      // Two steps up from the first picture, out of Image and into ThumCharaSS. The line numbers
      // written are positions in names, which match the exporter's list.
      std::ofstream index(exporter.PathFor(0).parent_path().parent_path() / "index.txt");
      for (std::size_t i = 0; i < names.size(); ++i) index << i << ' ' << names[i] << '\n';
      if (!index) code = 1;
    }
    // Printed whatever the outcome, since output was switched off at the start; a warning here
    // does not change the exit code.
    for (const auto& line : eng::Log::Lines())
      if (line.level != eng::LogLevel::Info) std::fprintf(stderr, "%s\n", line.text.c_str());
    if (code == 0)
      std::printf("wrote %d thumbnails under %s\n", exporter.SavedCount(),
                  exporter.PathFor(0).parent_path().string().c_str());
  }
  return code;
}
