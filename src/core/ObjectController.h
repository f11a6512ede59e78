#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Shows or hides its object before the first frame, as the scene asks.
class ObjectController : public eng::Component {
 public:
  bool mStartVisibleFlg = false;
  void Start() override { gameObject().SetActive(mStartVisibleFlg); }
};
