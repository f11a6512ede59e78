/*
 * Watches a whole food's position each frame and sorts each slice into one of two shared counters
 * by whether the object was already a piece.
 */
#include "cutfood/CutFoodScoreAgent.h"

#include "cutfood/CutFoodScoreModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

void CutFoodScoreAgent::Start() {
  if (auto* camera = eng::Camera::main()) mainCamera = camera->SelfRef<eng::Camera>();
}

void CutFoodScoreAgent::Update() {
  if (isResultOfSlice) return;
  auto* camera = mainCamera.Get();
  if (!camera) return;
  const bool below = camera->WorldToViewportPoint(transform().position()).y < 0.0f;
  // Counts the crossing, not the time spent below; a food that comes back up and drops again
  // counts again.
  if (below && !wasBelowBottom) ++CutFoodScoreModel::Of(engine()).missed;
  wasBelowBottom = below;
}

void CutFoodScoreAgent::OnSliced(const std::vector<eng::GameObject*>& pieces) {
  CutFoodScoreModel& model = CutFoodScoreModel::Of(engine());
  if (isResultOfSlice) {
    ++model.secondarySlices;
    return;
  }
  // Marking the pieces sends their later cuts to the secondary counter and stops their miss check.
  ++model.primarySlices;
  for (eng::GameObject* piece : pieces)
    if (auto* agent = piece ? piece->GetComponent<CutFoodScoreAgent>() : nullptr) agent->isResultOfSlice = true;
}

void CutFoodScoreAgent::CopyTo(eng::GameObject& piece) const {
  piece.AddComponent<CutFoodScoreAgent>().isResultOfSlice = isResultOfSlice;
}
