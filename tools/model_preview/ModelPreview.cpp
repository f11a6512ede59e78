// model_preview: draws the game's models so they can be looked at.
//
//   SDL_VIDEODRIVER=offscreen model_preview grid.png
//       every pen (three rows, numbered by kind) and every hand skin, open
//       and closed, under an orthographic camera.
//   SDL_VIDEODRIVER=offscreen model_preview game.png --game-view 3 [--closed]
//       the hand in skin 3 and a pen as the game's camera shows them: the
//       hand 5.61 in front of a perspective camera and 0.9 below it, the pen
//       1.9 above the hand (or held in the fist with --closed).
//   SDL_VIDEODRIVER=offscreen model_preview chars.png --characters
//       the skin screen's eight characters, turned to the camera as the
//       screen shows them, each above the hand of its skin number, large
//       and at button size.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>

#include "content/foods/FoodModel.h"
#include "content/models/CharacterMeshes.h"
#include "content/models/HandMeshes.h"
#include "content/models/PenMeshes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

namespace r = eng::render;
namespace m = content::models;

namespace {

eng::GameObject& AddModel(eng::Engine& engine, const std::string& name, const m::ColoredParts& parts,
                          const glm::vec3& at, const glm::vec3& euler, eng::GameObject* parent = nullptr) {
  auto& root = engine.CreateObject(name, parent);
  root.transform().SetLocalPosition(at);
  root.transform().SetLocalEulerAngles(euler);
  for (const m::ColoredPart& part : parts) {
    auto& o = engine.CreateObject(part.mesh->name, &root);
    auto& mr = o.AddComponent<r::MeshRenderer>();
    mr.mesh = part.mesh;
    auto material = std::make_shared<r::Material>(part.mesh->name, r::ShaderKind::Lit);
    material->color = part.color;
    mr.SetSharedMaterial(material);
  }
  return root;
}

void AddLabel(eng::Engine& engine, const std::string& text, const glm::vec3& at, float size) {
  auto& o = engine.CreateObject("Label");
  o.transform().SetPosition(at);
  auto& t = o.AddComponent<r::TextMesh>();
  t.SetFontSize(32);
  t.SetCharacterSize(size);
  t.SetAnchor(r::Anchor::UpperCenter);
  t.SetAlignment(r::TextAlignment::Center);
  t.SetColor({0.2f, 0.22f, 0.3f, 1.0f});
  t.SetText(text);
}

void AddLight(eng::Engine& engine) {
  auto& sun = engine.CreateObject("Sun");
  sun.transform().SetEulerAngles({40.0f, 25.0f, 0.0f});
  sun.AddComponent<r::DirectionalLight>().intensity = 0.85f;
}

// Pens in three rows of ten, then the open hands, then the closed ones.
void BuildGrid(eng::Engine& engine, float aspect, const glm::vec3& penTurn) {
  const float cell = 1.7f, penRow = 2.6f, handRow = 1.8f;
  const float width = 10.0f * cell;
  const float height = 3.0f * penRow + 2.0f * handRow + 0.4f;
  auto& camObj = engine.CreateObject("Camera");
  camObj.transform().SetPosition({0.0f, 0.0f, -30.0f});
  auto& cam = camObj.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = std::max(height, width / aspect) * 0.5f;
  cam.backgroundColor = {0.93f, 0.93f, 0.9f, 1.0f};
  AddLight(engine);

  float top = height * 0.5f;
  for (int kind = 0; kind < m::kPenKindCount; ++kind) {
    const int row = kind / 10, col = kind % 10;
    const float x = -width * 0.5f + cell * (static_cast<float>(col) + 0.5f);
    const float y = top - penRow * (static_cast<float>(row) + 0.42f);
    AddModel(engine, "Pen", m::BuildPenMesh(kind), {x, y, 0.0f}, penTurn);
    std::string name = m::PenLook(kind).name;
    for (char& c : name)
      if (c == '_') c = ' ';
    AddLabel(engine, fmt::format("{} {}", kind, name), {x, y - 1.02f, -1.0f}, 0.038f);
  }
  top -= 3.0f * penRow;
  const float handCell = width / 8.0f;
  for (int closed = 0; closed < 2; ++closed)
    for (int skin = 0; skin < m::kHandSkinCount; ++skin) {
      const float x = -width * 0.5f + handCell * (static_cast<float>(skin) + 0.5f);
      const float y = top - handRow * (static_cast<float>(closed) + 0.45f);
      AddModel(engine, "Hand", m::BuildHandMesh(closed != 0, skin), {x - 0.1f, y, 0.0f}, {12.0f, 0.0f, 0.0f});
      if (closed) AddLabel(engine, fmt::format("{} {}", skin, m::HandSkinLook(skin).name), {x, y - 0.7f, -1.0f}, 0.05f);
    }
}

// The 26 foods in rows of seven, seen from the front and a little above,
// each on a stand-in plate line, with its name.
void BuildFoodGrid(eng::Engine& engine, float aspect) {
  const int columns = 7, rows = (content::foods::FOOD_KIND_COUNT + columns - 1) / columns;
  const float cell = 2.3f, rowHeight = 2.0f;
  const float width = columns * cell, height = rows * rowHeight;
  auto& camObj = engine.CreateObject("Camera");
  camObj.transform().SetPosition({0.0f, 0.0f, -30.0f});
  auto& cam = camObj.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = std::max(height, width / aspect) * 0.5f;
  cam.backgroundColor = {0.93f, 0.93f, 0.9f, 1.0f};
  AddLight(engine);
  for (int kind = 0; kind < content::foods::FOOD_KIND_COUNT; ++kind) {
    const int row = kind / columns, col = kind % columns;
    const float x = -width * 0.5f + cell * (static_cast<float>(col) + 0.5f);
    const float y = height * 0.5f - rowHeight * (static_cast<float>(row) + 0.75f);
    content::foods::FoodModel food = content::foods::BuildFood(kind);
    auto mesh = std::make_shared<r::Mesh>(std::move(food.mesh), food.name);
    AddModel(engine, food.name, {{mesh, glm::vec4(1.0f)}}, {x, y, 0.0f}, {-25.0f, 0.0f, 0.0f});
    AddLabel(engine, fmt::format("{} {}", kind, food.name), {x, y - 0.25f, -2.0f}, 0.045f);
  }
}

// Row one: the characters large, as the skin screen's preview turns them;
// row two: the same at the size of a skin button; row three: the hand of
// the same skin number.
void BuildCharacterGrid(eng::Engine& engine, float aspect) {
  const float cell = 1.5f, width = 8.0f * cell, height = 4.6f;
  auto& camObj = engine.CreateObject("Camera");
  camObj.transform().SetPosition({0.0f, 0.0f, -30.0f});
  auto& cam = camObj.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = std::max(height, width / aspect) * 0.5f;
  cam.backgroundColor = {0.93f, 0.93f, 0.9f, 1.0f};
  AddLight(engine);
  for (int skin = 0; skin < m::kCharacterCount; ++skin) {
    const float x = -width * 0.5f + cell * (static_cast<float>(skin) + 0.5f);
    auto& big = AddModel(engine, "Chara", m::BuildCharacterMesh(skin), {x, 1.3f, 0.0f}, {10.0f, 200.0f, 0.0f});
    big.transform().SetLocalScale(glm::vec3(1.25f));
    auto& small = AddModel(engine, "Chara", m::BuildCharacterMesh(skin), {x, 0.05f, 0.0f}, {10.0f, 200.0f, 0.0f});
    small.transform().SetLocalScale(glm::vec3(0.45f));
    AddModel(engine, "Hand", m::BuildHandMesh(false, skin), {x - 0.05f, -1.2f, 0.0f}, {12.0f, 0.0f, 0.0f})
        .transform()
        .SetLocalScale(glm::vec3(0.8f));
    AddLabel(engine, fmt::format("{} {}", skin, m::HandSkinLook(skin).name), {x, -1.75f, -1.0f}, 0.045f);
  }
}

// The hand and a pen as the game's camera sees them.
void BuildGameView(eng::Engine& engine, int skin, bool closed, int pen, float fov) {
  auto& camObj = engine.CreateObject("Camera");
  camObj.SetTag("MainCamera");
  auto& cam = camObj.AddComponent<eng::Camera>();
  cam.fieldOfView = fov;
  cam.backgroundColor = {0.98f, 0.9f, 0.72f, 1.0f};
  AddLight(engine);
  const glm::vec3 handAt(0.0f, -0.9f, 5.61f);
  AddModel(engine, "Hand", m::BuildHandMesh(closed, skin), handAt, glm::vec3(0.0f), &camObj);
  const glm::vec3 penAt = closed ? handAt : handAt + glm::vec3(0.0f, 1.9f, 0.0f);
  AddModel(engine, "Pen", m::BuildPenMesh(pen), penAt, glm::vec3(0.0f), &camObj);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the pen-catch models to a PNG (run with SDL_VIDEODRIVER=offscreen)"};
  std::string output = "model_preview.png";
  int width = 2400, height = 1700;
  int gameSkin = -1, pen = 0;
  bool closed = false, foods = false, characters = false;
  float fov = 60.0f;
  glm::vec3 penTurn(10.0f, 25.0f, 0.0f);
  app.add_option("output", output, "PNG file to write");
  app.add_option("--width", width, "picture width in pixels");
  app.add_option("--height", height, "picture height in pixels");
  app.add_option("--game-view", gameSkin, "draw the game's view of this hand skin instead of the grid");
  app.add_option("--pen", pen, "pen kind for the game view");
  app.add_flag("--foods", foods, "draw the cut-food game's foods instead of the pens and hands");
  app.add_flag("--characters", characters, "draw the skin screen's characters over their hands");
  app.add_flag("--closed", closed, "game view: the hand closed on the pen");
  app.add_option("--fov", fov, "game view: the camera's vertical field of view");
  app.add_option("--pen-turn", penTurn, "grid: Euler angles of every pen (x y z degrees)")->expected(3);
  // Exit codes as the game's: 0 done, 1 failed while running, 2 bad usage.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }

  const bool gameView = gameSkin >= 0;
  r::WindowOptions options;
  options.title = "Model preview";
  options.fitToDesktop = false;
  options.resizable = false;
  options.designWidth = gameView ? 750 : width;
  options.designHeight = gameView ? 1334 : height;
  auto window = r::Window::Open(options);
  if (!window) return 1;
  int code = 0;
  {
    eng::Engine engine(1);
    auto& renderer = engine.AddService<r::GlRenderer>(*window);
    if (!renderer.ok()) return 1;
    if (characters)
      BuildCharacterGrid(engine, static_cast<float>(options.designWidth) / static_cast<float>(options.designHeight));
    else if (foods)
      BuildFoodGrid(engine, static_cast<float>(options.designWidth) / static_cast<float>(options.designHeight));
    else if (gameView)
      BuildGameView(engine, gameSkin, closed, pen, fov);
    else
      BuildGrid(engine, static_cast<float>(options.designWidth) / static_cast<float>(options.designHeight), penTurn);
    renderer.RequestScreenshot(2, output);
    for (int i = 0; i < 2; ++i) {
      window->PumpEvents();
      engine.Step(1.0f / 60.0f);
      window->Swap();
    }
    if (renderer.HasPendingScreenshots()) code = 1;
    for (const auto& line : eng::Log::Lines())
      if (line.level != eng::LogLevel::Info) std::fprintf(stderr, "%s\n", line.text.c_str());
  }
  if (code == 0) std::printf("wrote %s\n", output.c_str());
  return code;
}
