#pragma once
// The points a cut has just earned, "+500", rising a little from where it
// appears and fading away, so every cut shows its worth as it is graded
// (the total counts up only at the end).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng::render {
class TextMesh;
}

class CutPointsPopup : public eng::Component {
 public:
  static constexpr float SHOW_TIME = 1.4f;   // seconds on screen
  static constexpr float RISE = 30.0f;       // how far it rises meanwhile, HUD units
  static constexpr float FADE_TIME = 0.4f;   // the last part of it fades

  eng::Ref<eng::render::TextMesh> text;  // scene setting: the label it moves
  glm::vec4 color{1.0f};

  void Awake() override;
  void Update() override;
  // Shows "+points" afresh (a new cut restarts it).
  void Show(int points);
  bool IsShowing() const { return time_ >= 0.0f; }

 private:
  glm::vec2 restPos_{0.0f};
  float time_ = -1.0f;  // seconds shown so far; -1 when hidden
};
