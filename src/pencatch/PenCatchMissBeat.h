#pragma once
// The moment a pen is missed, in the second before the result panel: the
// music stops, a failure sound plays, the hand shakes and sags, the screen
// dims and a "Miss!" stamp pops up. It watches the game for its end, so the
// game's own flow is untouched; when the result panel opens, the dim and the
// stamp give way to the panel and its own backdrop.
#include <glm/vec3.hpp>

#include "platform/engine/ColorTarget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class PenCatchMissBeat : public eng::Component {
 public:
  // Scene settings.
  eng::Ref<eng::GameObject> dimObj;      // a full-screen picture over the game, under the panels
  eng::Ref<eng::ColorTarget> dim;
  eng::Ref<eng::GameObject> stampObj;    // the "Miss!" text
  eng::Ref<eng::ColorTarget> stamp;
  eng::Ref<eng::GameObject> resultRoot;  // the result panel: shown, the beat is over

  static constexpr float DIM_ALPHA = 0.45f;
  static constexpr float DIM_TIME = 0.45f;     // seconds to full dim
  static constexpr float SHAKE_TIME = 0.45f;   // seconds the hand shakes
  static constexpr float SHAKE_WIDTH = 0.07f;  // world units, at first
  static constexpr float SHAKE_HERTZ = 11.0f;
  static constexpr float SAG_DEPTH = 0.18f;    // how far the hand sinks afterwards
  static constexpr float SAG_TILT = 9.0f;      // degrees it tips as it sinks
  static constexpr float GIVE_WAY_TIME = 0.15f;

  bool IsPlaying() const { return playing_; }
  float Elapsed() const { return elapsed_; }

  void Update() override;

 private:
  void Begin();
  void Step(float dt);
  void GiveWay(float dt);

  bool started_ = false;
  bool playing_ = false;
  bool givingWay_ = false;
  float elapsed_ = 0.0f;
  float fade_ = 1.0f;
  eng::Ref<eng::GameObject> hand_;
  glm::vec3 handStart_{0.0f};
  float handStartRotZ_ = 0.0f;
};
