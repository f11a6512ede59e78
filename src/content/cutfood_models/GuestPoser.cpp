/*
 * Drives a figure's limb transforms from its animator's flags. Start looks the limbs up once and
 * poses them; LateUpdate then settles the mood, advances or restarts its clock and calls Apply.
 * Apply asks PoseAt for the pose and writes only what differs from the transforms, so a missing
 * limb or an unchanged one costs no write.
 */
#include "content/cutfood_models/GuestPoser.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/fx/Animator.h"

namespace content::cutfood_models {

const char* GuestPoser::LimbName(GuestLimb limb) {
  // Indexed by the enum's value, so the names must stay in GuestLimb's order.
  static constexpr std::array<const char*, kGuestLimbCount> names{"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};
  return names[static_cast<std::size_t>(limb)];
}

void GuestPoser::Start() {
  for (int i = 0; i < kGuestLimbCount; ++i) {
    const std::string path = fmt::format("Figure/{}", LimbName(static_cast<GuestLimb>(i)));
    eng::GameObject* limb = gameObject().Find(path);
    if (!limb) eng::Log::Warning(fmt::format("GuestPoser on {}: no limb {}; it stays still", gameObject().name(), path));
    limbs_[static_cast<std::size_t>(i)] = limb ? &limb->transform() : nullptr;
  }
  Apply();
}

void GuestPoser::LateUpdate() {
  static const std::string idle(kIdleFlag), walk(kWalkFlag), glad(kGladFlag), hardDay(kHardDayFlag);
  eng::fx::Animator* animator = animator_.Get();
  // The lookup is repeated each frame until an animator is found; meanwhile the guest idles.
  if (!animator) {
    animator = gameObject().GetComponent<eng::fx::Animator>();
    if (animator) animator_ = animator->SelfRef<eng::fx::Animator>();
  }
  const GuestMood wanted = animator ? MoodFromFlags(animator->GetBool(idle), animator->GetBool(walk),
                                                    animator->GetBool(glad), animator->GetBool(hardDay))
                                    : GuestMood::Idle;
  if (wanted != mood_) {
    mood_ = wanted;
    // The frame's delta is not added here, so a new mood is first shown at exactly 0 seconds.
    moodTime_ = 0.0f;
  } else {
    moodTime_ += engine().clock().deltaTime();
  }
  Apply();
}

void GuestPoser::Apply() {
  const GuestPose pose = PoseAt(mood_, moodTime_);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    eng::Transform* limb = limbs_[i];
    if (!limb) continue;
    const glm::vec3 place = pivots[i] + pose.limbs[i].offset;
    if (limb->localPosition() != place) limb->SetLocalPosition(place);
    // Most limbs hold still in most moods: turn only what the pose turns.
    Turned& turned = turned_[i];
    // The rotation is compared as well as the degrees, so a limb turned by other code is set back.
    // The first pass writes even a zero turn, because valid is still false.
    if (!turned.valid || turned.degrees != pose.limbs[i].turnDegrees || limb->localRotation() != turned.rotation) {
      limb->SetLocalEulerAngles(pose.limbs[i].turnDegrees);
      turned = {true, pose.limbs[i].turnDegrees, limb->localRotation()};
    }
  }
}

}  // namespace content::cutfood_models
