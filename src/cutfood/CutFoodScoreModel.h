#pragma once
// Slice counters shared by every food of a run: first cuts of whole foods,
// cuts of pieces, and whole foods that fell off the bottom of the view. One
// set per engine, made on first use.
#include "platform/engine/EngineService.h"

namespace eng {
class Engine;
}

class CutFoodScoreModel final : public eng::EngineService {
 public:
  int primarySlices = 0;
  int secondarySlices = 0;
  int missed = 0;
  int slices() const { return primarySlices + secondarySlices; }

  static CutFoodScoreModel& Of(eng::Engine& engine);
};
