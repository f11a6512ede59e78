#pragma once
// Lets go of an effect's materials with the effect: on the root, one more of
// these goes to every object below it that draws; each, when destroyed,
// drops the materials of its object's mesh renderer at once.
#include "platform/engine/Component.h"

class AutoDestroyMaterials : public eng::Component {
 public:
  bool IsRoot = true;

  void Start() override;
  void OnDestroy() override;
};
