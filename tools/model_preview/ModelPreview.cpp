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
//   SDL_VIDEODRIVER=offscreen model_preview guests.png --cutfood guests
//       the cut-food guests, one row each, in every mood (walking twice).
//   SDL_VIDEODRIVER=offscreen model_preview table.png --cutfood table
//       the six plates, the cutting board, both knives and the decorations.
//   SDL_VIDEODRIVER=offscreen model_preview effects.png --cutfood effects
//       the result effects on the 750 x 1334 screen half a second in: the
//       four grade effects, the PERFECT confetti and a dashed line.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>

#include "content/Content.h"
#include "content/CutFoodArtTemplates.h"
#include "content/cutfood_models/CutFoodModelCache.h"
#include "cutfood/CutResultList.h"
#include "cutfood/effects/ConfettiBill.h"
#include "cutfood/effects/CutFoodBrokenLine.h"
#include "platform/toolkit/SpriteCollections.h"
#include "content/cutfood_models/DecorationModels.h"
#include "content/cutfood_models/GuestPose.h"
#include "content/cutfood_models/GuestPoser.h"
#include "content/cutfood_models/TableModels.h"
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

namespace cm = content::cutfood_models;

eng::Camera& GridCamera(eng::Engine& engine, float width, float height, float aspect, const glm::vec3& euler) {
  auto& camObj = engine.CreateObject("Camera");
  camObj.transform().SetEulerAngles(euler);
  camObj.transform().SetPosition(camObj.transform().rotation() * glm::vec3(0.0f, 0.0f, -30.0f));
  auto& cam = camObj.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = std::max(height, width / aspect) * 0.5f;
  cam.backgroundColor = {0.93f, 0.93f, 0.9f, 1.0f};
  AddLight(engine);
  return cam;
}

// A guest as its template builds it: a figure of six limbs at their pivots, posed.
void AddGuest(eng::Engine& engine, int kind, const cm::GuestPose& pose, const glm::vec3& at) {
  const cm::GuestModel& guest = cm::SharedGuest(kind);
  auto& root = engine.CreateObject(guest.name);
  root.transform().SetLocalPosition(at);
  root.transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
  auto& figure = engine.CreateObject("Figure", &root);
  for (int i = 0; i < cm::kGuestLimbCount; ++i) {
    const auto& limb = guest.limbs[static_cast<std::size_t>(i)];
    AddModel(engine, cm::GuestPoser::LimbName(static_cast<cm::GuestLimb>(i)), limb.parts,
             limb.pivot + pose.limbs[static_cast<std::size_t>(i)].offset, pose.limbs[static_cast<std::size_t>(i)].turnDegrees,
             &figure);
  }
}

// Three rows of two guests: each guest idling, in two walking frames, glad, on a hard day.
void BuildGuestGrid(eng::Engine& engine, float aspect) {
  const float cell = 1.75f, row = 3.1f;
  const float width = 10.0f * cell, height = 3.0f * row;
  GridCamera(engine, width, height, aspect, glm::vec3(0.0f));
  struct Column {
    cm::GuestMood mood;
    float time;
    const char* label;
  };
  const Column columns[] = {{cm::GuestMood::Idle, 0.3f, "idle"}, {cm::GuestMood::Walking, 0.15f, "walk 1"},
                            {cm::GuestMood::Walking, 0.47f, "walk 2"}, {cm::GuestMood::Glad, 0.25f, "glad"},
                            {cm::GuestMood::HardDay, 1.0f, "hard day"}};
  for (int kind = 0; kind < cm::kGuestKindCount; ++kind) {
    const int r = kind / 2, block = kind % 2;
    for (int c = 0; c < 5; ++c) {
      const float x = -width * 0.5f + cell * (static_cast<float>(block * 5 + c) + 0.5f);
      const float y = height * 0.5f - row * (static_cast<float>(r) + 1.0f) + 0.35f;
      AddGuest(engine, kind, cm::PoseAt(columns[c].mood, columns[c].time), {x, y, 0.0f});
      AddLabel(engine, fmt::format("{} {}", cm::GuestName(kind), columns[c].label), {x, y - 0.05f, -2.0f}, 0.03f);
    }
  }
}

// The plates, the board, the knives and the decorations, seen from the front and above.
void BuildTableGrid(eng::Engine& engine, float aspect) {
  const float width = 16.0f, height = 10.0f;
  GridCamera(engine, width, height, aspect, {30.0f, 0.0f, 0.0f});
  auto place = [&](const std::string& name, const m::ColoredParts& parts, float x, float y, float turn = 0.0f) {
    // Rows step back along z so the tilted camera sees them one above the other.
    AddModel(engine, name, parts, {x, 0.0f, y}, {0.0f, turn, 0.0f});
    AddLabel(engine, name, glm::vec3(x, -0.25f, y - 1.3f), 0.035f);
  };
  for (int k = 0; k < cm::kPlateKindCount; ++k)
    place(cm::PlateName(k), cm::SharedPlate(k), -6.5f + 2.6f * static_cast<float>(k), 5.0f);
  place("Board", cm::SharedCuttingBoard(), -5.0f, 0.5f);
  place("Knife_Small", cm::SharedKnife(0), -0.5f, 0.5f, 90.0f);
  place("Knife_Big", cm::SharedKnife(1), 2.0f, 0.5f, 90.0f);
  for (int k = 0; k < cm::kDecorationKindCount; ++k)
    place(cm::DecorationName(k), cm::SharedDecoration(k), -6.0f + 3.0f * static_cast<float>(k), -4.0f,
          k == 2 ? 180.0f : 0.0f);  // the clock's face towards the camera
}

// The HUD's effects as the 2-D camera shows them.
void BuildEffectsView(eng::Engine& engine) {
  eng::render::SpriteCollections::LoadFolder(PENCATCH_SPRITE_ASSETS_DIR);
  content::RegisterAll(engine);
  auto& camObj = engine.CreateObject("Camera");
  camObj.transform().SetPosition({0.0f, 0.0f, -100.0f});
  auto& cam = camObj.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 667.0f;
  cam.backgroundColor = {0.89f, 0.71f, 0.48f, 1.0f};  // the board's wood
  for (int g = 0; g < 4; ++g) {
    // Made under a holder in place, as the HUD does: the burst starts where the effect is made.
    auto& holder = engine.CreateObject("ResultEffectAnchor");
    holder.transform().SetPosition({0.0f, 420.0f - 230.0f * static_cast<float>(g), 0.0f});
    engine.Instantiate(content::CutFoodGradeEffectTemplate(g), &holder);
  }
  if (eng::GameObject* confetti = engine.Instantiate(content::kCutFoodConfettiTemplate))
    confetti->GetComponent<ConfettiBill>()->SetCutResult(CutResultList::PERFECT);
  auto& a = engine.CreateObject("LineStart");
  a.transform().SetPosition({-280.0f, -560.0f, 0.0f});
  auto& b = engine.CreateObject("LineEnd");
  b.transform().SetPosition({280.0f, -380.0f, 0.0f});
  if (eng::GameObject* line = engine.Instantiate(content::kCutFoodDashedLineTemplate)) {
    auto* dashes = line->GetComponent<CutFoodBrokenLine>();
    dashes->startAnchor = a.SelfRef();
    dashes->endAnchor = b.SelfRef();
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
  std::string cutfood;
  float fov = 60.0f;
  glm::vec3 penTurn(10.0f, 25.0f, 0.0f);
  app.add_option("output", output, "PNG file to write");
  app.add_option("--width", width, "picture width in pixels");
  app.add_option("--height", height, "picture height in pixels");
  app.add_option("--game-view", gameSkin, "draw the game's view of this hand skin instead of the grid");
  app.add_option("--pen", pen, "pen kind for the game view");
  app.add_flag("--characters", characters, "draw the skin screen's characters over their hands");
  app.add_flag("--foods", foods, "draw the cut-food game's foods instead of the pens and hands");
  app.add_option("--cutfood", cutfood, "draw the cut-food art: \"guests\", \"table\" or \"effects\"")
      ->check(CLI::IsMember({"guests", "table", "effects"}));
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
  const bool portrait = gameView || cutfood == "effects";
  options.designWidth = portrait ? 750 : width;
  options.designHeight = portrait ? 1334 : height;
  auto window = r::Window::Open(options);
  if (!window) return 1;
  int code = 0;
  {
    eng::Engine engine(1);
    auto& renderer = engine.AddService<r::GlRenderer>(*window);
    if (!renderer.ok()) return 1;
    const float aspect = static_cast<float>(options.designWidth) / static_cast<float>(options.designHeight);
    if (cutfood == "guests")
      BuildGuestGrid(engine, aspect);
    else if (cutfood == "table")
      BuildTableGrid(engine, aspect);
    else if (cutfood == "effects")
      BuildEffectsView(engine);
    else if (characters)
      BuildCharacterGrid(engine, aspect);
    else if (foods)
      BuildFoodGrid(engine, aspect);
    else if (gameView)
      BuildGameView(engine, gameSkin, closed, pen, fov);
    else
      BuildGrid(engine, static_cast<float>(options.designWidth) / static_cast<float>(options.designHeight), penTurn);
    // The effects are shown a third of a second in, everything else at once.
    const int frames = cutfood == "effects" ? 20 : 2;
    renderer.RequestScreenshot(frames, output);
    for (int i = 0; i < frames; ++i) {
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
