#include "content/CutFoodProps.h"

#include <array>

#include <glm/vec3.hpp>

#include "content/CutFoodArtTemplates.h"
#include "cutfood/CutFoodTarget.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace content::cutfood_props {

namespace {
constexpr float kRimInnerX = 0.95f;  // inside the view's half width at the board
}  // namespace

void BuildPlate(eng::GameObject& root, PresentationType kind) {
  BuildCutFoodPlate(root, static_cast<int>(kind));
  // Pieces served on it land on its top, with the plate's knock.
  root.SetTag(CutFoodTarget::PRESENTATION_TAG);
  auto& top = root.engine().CreateObject("PlateTop", &root);
  top.SetTag(CutFoodTarget::PRESENTATION_TAG);
  top.transform().SetLocalPosition({0.0f, 0.04f, 0.0f});
  top.AddComponent<eng::BoxCollider>().SetSize({1.8f, 0.08f, 1.8f});
}

void BuildCuttingBoard(eng::GameObject& root) {
  // The board's top (0.16 above its base) is the counter's working height 0.
  if (eng::GameObject* board = root.engine().Instantiate(kCutFoodBoardTemplate, &root))
    board->transform().SetLocalPosition({0.0f, -0.16f, 0.0f});
  auto& top = root.engine().CreateObject("BoardTop", &root);
  // Its collider reaches far below the top (further than the knife's push
  // reaches into it), so a thin piece pressed into the board is always
  // nearer the top and is pushed back up, never out underneath.
  top.transform().SetLocalPosition({0.0f, -1.5f, 0.0f});
  top.AddComponent<eng::BoxCollider>().SetSize({3.4f, 3.0f, 2.3f});
  // The counter under the board keeps a falling piece in sight; it is not
  // drawn (the wall's colour stands for it).
  auto& counter = root.engine().CreateObject("Counter", &root);
  counter.transform().SetLocalPosition({0.0f, -0.26f, 0.5f});
  counter.AddComponent<eng::BoxCollider>().SetSize({8.0f, 0.2f, 5.0f});
  // Unseen rims at the sides of the narrowest (portrait) view keep a piece
  // that slides on the board in sight.
  for (const float side : {-1.0f, 1.0f}) {
    auto& rim = root.engine().CreateObject(side < 0.0f ? "RimLeft" : "RimRight", &root);
    rim.transform().SetLocalPosition({side * (kRimInnerX + 0.1f), 0.3f, 0.0f});
    rim.AddComponent<eng::BoxCollider>().SetSize({0.2f, 1.0f, 4.0f});
  }
}

void BuildKnife(eng::GameObject& root, bool big) {
  root.engine().Instantiate(big ? kCutFoodKnifeBigTemplate : kCutFoodKnifeSmallTemplate, &root);
}

void BuildDecoration(eng::GameObject& root, int index) {
  // Where each stands, in the order they are bought: on the counter beside
  // and behind the board, left and right by turns, clear of the guest being
  // served (x 0.3) and of the knife's board; the clock, the bunting and the
  // painting on the wall behind the guests. All turned to face the cook.
  struct Place {
    glm::vec3 at;
    float scale;
  };
  static constexpr std::array<Place, 10> kPlaces{{
      {{-1.3f, -0.16f, 1.45f}, 0.9f},  // flower vase
      {{1.45f, -0.16f, 1.5f}, 0.9f},   // lamp
      {{1.6f, 1.45f, 3.3f}, 0.7f},     // wall clock
      {{-1.75f, -0.16f, 2.0f}, 1.0f},  // plant
      {{1.0f, -0.16f, 1.4f}, 0.7f},    // teapot
      {{0.0f, 1.75f, 3.35f}, 0.8f},    // bunting (its ends 0.57 higher)
      {{-1.65f, 1.15f, 3.3f}, 0.8f},   // painting
      {{-0.85f, -0.16f, 1.4f}, 0.7f},  // fruit bowl
      {{1.9f, -0.16f, 2.1f}, 0.8f},    // cake stand
      {{-0.7f, -0.16f, 2.5f}, 0.8f},   // cactus
  }};
  const Place& place = kPlaces[static_cast<std::size_t>(index) % kPlaces.size()];
  root.transform().SetLocalPosition(place.at);
  root.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  root.transform().SetLocalScale(glm::vec3(place.scale));
  root.engine().Instantiate(CutFoodDecorationTemplate(index), &root);
}

}  // namespace content::cutfood_props
