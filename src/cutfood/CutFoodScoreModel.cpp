/*
 * Looks the counters up among the engine's services and adds them when absent.
 */
#include "cutfood/CutFoodScoreModel.h"

#include "platform/engine/Engine.h"

CutFoodScoreModel& CutFoodScoreModel::Of(eng::Engine& engine) {
  if (auto* model = engine.GetService<CutFoodScoreModel>()) return *model;
  return engine.AddService<CutFoodScoreModel>();
}
