#include "content/CutFoodProps.h"

#include <glm/vec3.hpp>

#include "content/CutFoodArtTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace content::cutfood_props {

void BuildPlate(eng::GameObject& root, PresentationType kind) {
  BuildCutFoodPlate(root, static_cast<int>(kind));
  // Pieces served on it land on its top.
  auto& top = root.engine().CreateObject("PlateTop", &root);
  top.transform().SetLocalPosition({0.0f, 0.04f, 0.0f});
  top.AddComponent<eng::BoxCollider>().SetSize({1.8f, 0.08f, 1.8f});
}

void BuildCuttingBoard(eng::GameObject& root) {
  // The board's top (0.16 above its base) is the counter's working height 0.
  if (eng::GameObject* board = root.engine().Instantiate(kCutFoodBoardTemplate, &root))
    board->transform().SetLocalPosition({0.0f, -0.16f, 0.0f});
  auto& top = root.engine().CreateObject("BoardTop", &root);
  top.transform().SetLocalPosition({0.0f, -0.08f, 0.0f});
  top.AddComponent<eng::BoxCollider>().SetSize({3.4f, 0.16f, 2.3f});
  // The counter under the board keeps a falling piece in sight; it is not
  // drawn (the wall's colour stands for it).
  auto& counter = root.engine().CreateObject("Counter", &root);
  counter.transform().SetLocalPosition({0.0f, -0.26f, 0.5f});
  counter.AddComponent<eng::BoxCollider>().SetSize({8.0f, 0.2f, 5.0f});
}

void BuildKnife(eng::GameObject& root, bool big) {
  root.engine().Instantiate(big ? kCutFoodKnifeBigTemplate : kCutFoodKnifeSmallTemplate, &root);
}

void BuildDecoration(eng::GameObject& root, int index) {
  // Along the back of the counter, left and right of the board by turns.
  const float side = index % 2 == 0 ? -1.0f : 1.0f;
  root.transform().SetLocalPosition({side * (2.1f + 0.55f * static_cast<float>(index / 2)), -0.16f,
                                     0.9f + 0.15f * static_cast<float>(index % 3)});
  root.engine().Instantiate(CutFoodDecorationTemplate(index), &root);
}

}  // namespace content::cutfood_props
