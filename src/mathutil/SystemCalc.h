/*
 * A stateless set of static helpers: projectile sums that take gravity as a positive number, and
 * sums and random picks shared with CalcManager through mathutil.
 */
#pragma once
// CalcManager's smaller static twin for projectile motion, with gravity given
// as a positive magnitude, and the same random helpers.
#include <vector>

#include <glm/glm.hpp>

#include "mathutil/WeightedChoice.h"

class SystemCalc {
 public:
  // The opposite sign to CalcManager::GRAVITY_SCALE, which is negated there by default. Passing
  // that constant here would make gravity pull upwards.
  static constexpr float GRAVITY_SCALE = 9.80665f;

  static float GetVelocityTopTime(float _velocity, float _g = GRAVITY_SCALE);
  static float GetVelocityTopPos(float _velocity, float _startHeight, float _g = GRAVITY_SCALE);
  static float GetVelocityFallGroundTime(const glm::vec3& _velocity, const glm::vec3& _startPos, float _groundHeight,
                                         float _g = GRAVITY_SCALE);
  static glm::vec3 GetVelocityFallGroundPosition(const glm::vec3& _velocity, const glm::vec3& _startPos,
                                                 float _groundHeight, float _g = GRAVITY_SCALE);
  // A _time of 0 gives a zero velocity, since no speed covers a distance in no time.
  static glm::vec3 GetVelocityPositionVec(const glm::vec3& _startPos, const glm::vec3& _targetPos, float _time,
                                          float _g = GRAVITY_SCALE);

  static mathutil::DateTime RandomDateTime(mathutil::DateTime _startDateTime, mathutil::DateTime _endDatetime);
  // The int sum stops at the limits of int instead of wrapping round.
  static int ArraySum(const std::vector<int>& values) { return mathutil::ArraySum(values); }
  static float ArraySum(const std::vector<float>& values) { return mathutil::ArraySum(values); }
  static int GetRandomIndex(const std::vector<float>& _weightTable);
  static int GetRandomIndex(const std::vector<int>& _weightTable);
};
