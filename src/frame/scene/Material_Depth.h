#pragma once
// Moves the drawing order of one object's materials by a setting, so that an
// object can be drawn before or after its neighbours.
#include "platform/engine/Component.h"

class Material_Depth : public eng::Component {
 public:
  int DEPTH = 0;         // scene setting
  int RENDER_QUEUE = 0;  // the resulting drawing order

  void Awake() override;
  void ChangeDepth(int _adjustmentValue);
};
