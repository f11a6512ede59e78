#pragma once
// Plays a guest's moods on its limbs: each frame it reads the four animation
// flags of the guest's animator ("isIdling", "isWalking", "isGlad",
// "isHardDay"), picks the mood they ask for and poses the limb objects
// "Figure/Body", "Figure/Head", "Figure/LeftArm" ... (made by the guest
// template) from their pivots. A change of mood starts it from its beginning.
#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "content/cutfood_models/GuestPose.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/fx/Animator.h"

namespace content::cutfood_models {

class GuestPoser : public eng::Component {
 public:
  inline static constexpr const char* kIdleFlag = "isIdling";
  inline static constexpr const char* kWalkFlag = "isWalking";
  inline static constexpr const char* kGladFlag = "isGlad";
  inline static constexpr const char* kHardDayFlag = "isHardDay";

  // The limb's rest place (its pivot in the figure); set by the template.
  std::array<glm::vec3, kGuestLimbCount> pivots{};

  GuestMood mood() const { return mood_; }
  float moodTime() const { return moodTime_; }

  void Start() override;
  void LateUpdate() override;

  // The limb objects' names under "Figure".
  static const char* LimbName(GuestLimb limb);

 private:
  void Apply();
  // The turn last given to each limb, and the rotation it made.
  struct Turned {
    bool valid = false;
    glm::vec3 degrees{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  eng::Ref<eng::fx::Animator> animator_;  // the guest's own, found once
  std::array<eng::Transform*, kGuestLimbCount> limbs_{};
  std::array<Turned, kGuestLimbCount> turned_{};
  GuestMood mood_ = GuestMood::Idle;
  float moodTime_ = 0.0f;
};

}  // namespace content::cutfood_models
