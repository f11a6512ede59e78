#pragma once
// The catching hand: owns the release clock of the pen in play, decides on
// each tap whether the pen is caught, ends the game on a miss, dips after a
// catch and wears the selected skin.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

namespace eng {
class Rigidbody;
namespace fx {
class ParticleSystem;
}
}  // namespace eng

class PenCatchPlayer : public ComponentExtension {
 public:
  enum class HAND_MOVE { NONE = 0, DOWN_MOVE = 1, WAIT_MOVE = 2, UP_MOVE = 3, RETURN_MOVE = 4 };

  static inline float RAND_TIME_MIN_1 = 0.77f, RAND_TIME_MAX_1 = 1.44f;
  static inline float RAND_TIME_MIN_2 = 0.88f, RAND_TIME_MAX_2 = 2.7f;
  static inline float RAND_TIME_MIN_3 = 1.1f, RAND_TIME_MAX_3 = 3.6f;
  static inline float PENCIL_DROPHIGHT = 1.9f;
  static constexpr float PEN_LOCAL_HEIGHT = 3.5f;
  static constexpr float CATCH_WINDOW = 2.0f;  // seconds after the release

  // Scene settings of the hand template.
  std::array<eng::Ref<eng::GameObject>, 2> Hand;  // [0] open, [1] closed
  eng::Ref<eng::fx::ParticleSystem> catchEffect;
  std::vector<eng::Ref<eng::GameObject>> openHandSkin;
  std::vector<eng::Ref<eng::GameObject>> closeHandSkin;
  eng::Ref<eng::GameObject> pencilObject;  // the pen's carrier, a physics body
  eng::Ref<eng::GameObject> pencilBody;    // the part of the carrier that holds the pen
  eng::Ref<eng::Rigidbody> pencilRigid;

  // State, read by the manager and by tests.
  eng::Ref<eng::GameObject> penObject;
  int penNumPrev = 100;
  glm::vec3 pencilTransformPrev{0.0f};
  float nextDropTime = 0.0f;
  bool nextPen = false;
  bool droped = false;
  bool isStay = false;
  bool pushed = false;
  HAND_MOVE handMoveState = HAND_MOVE::NONE;

  void Init();
  void UpdateMethod();
  void CheckChatch();
  void SkinSetting();

  void CreatePen();
  void SetNextDropTime();
  void SetCatchPenRigid();

  void HandMove();
  void StartHandMove();
  void HandDownMove();
  void HandWaitMove();
  void HandUpMove();
  void HandReturnMove();

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  const glm::vec3& DefaultHandPos() const { return defaultHandPos; }

 private:
  void ShowHand(bool closed);
  void Release();
  void SetHandY(float y);
  void SetHandRotZ(float degrees);
  float Dt() const;
  // Seconds of game time since the pen in play was released; the log lines
  // of its fall carry them, so a run's log tells how long each wave's pen
  // stays catchable.
  double SinceRelease() const;

  glm::vec3 defaultHandPos{0.0f};
  glm::vec3 handStPos{0.0f};
  float handPosY = 0.0f;
  float waitTime = 0.0f;
  float speed = 0.0f;
  float handStRotZ = 0.0f;
  float handRotZ = 0.0f;
  double releaseTime_ = 0.0;
};
