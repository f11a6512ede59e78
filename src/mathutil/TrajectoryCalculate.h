#pragma once
// Where a thrown rigid body will be: for aiming and for drawing a predicted
// path.
#include <glm/glm.hpp>

class TrajectoryCalculate {
 public:
  // A body at `start` that receives `force` for one physics step (so its
  // speed becomes force / mass times the step), `time` later. A mass of 0 or
  // less is taken as no push at all.
  static glm::vec3 Force(const glm::vec3& start, const glm::vec3& force, float mass, const glm::vec3& gravity,
                         float gravityScale, float time);
  // A body thrown with `velocity`, slowed by a drag term, `time` later.
  static glm::vec3 Velocity(const glm::vec3& start, const glm::vec3& velocity, const glm::vec3& gravity,
                            float gravityScale, float drag, float time);
};
