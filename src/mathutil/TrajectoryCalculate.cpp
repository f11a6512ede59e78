/*
 * Both methods work out the position directly from the time, without stepping, so points of a path
 * can be asked for in any order.
 */
#include "mathutil/TrajectoryCalculate.h"

#include "platform/engine/FrameClock.h"

glm::vec3 TrajectoryCalculate::Force(const glm::vec3& start, const glm::vec3& force, float mass,
                                     const glm::vec3& gravity, float gravityScale, float time) {
  const glm::vec3 v = mass > 0.0f ? force / mass * eng::FrameClock::kFixedStep : glm::vec3(0.0f);
  return start + v * time + 0.5f * gravity * gravityScale * time * time;
}

glm::vec3 TrajectoryCalculate::Velocity(const glm::vec3& start, const glm::vec3& velocity, const glm::vec3& gravity,
                                        float gravityScale, float drag, float time) {
  // The drag loss grows with time squared: speed 10, drag 1 and time 1 lose 3.14159 of the 10
  // travelled.
  return start + velocity * time + 0.5f * gravity * gravityScale * time * time - velocity * 0.314159f * drag * time * time;
}
