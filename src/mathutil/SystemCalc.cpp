/*
 * Hands the work on to the mathutil functions. The projectile methods pass g through with its sign
 * unchanged, and the random ones draw from CalcManager::GameRandom(), so each draw also moves on
 * the sequence CalcManager uses.
 */
#include "mathutil/SystemCalc.h"

#include "mathutil/CalcManager.h"
#include "mathutil/Projectile.h"

float SystemCalc::GetVelocityTopTime(float _velocity, float _g) { return mathutil::TopTime(_velocity, _g); }

float SystemCalc::GetVelocityTopPos(float _velocity, float _startHeight, float _g) {
  return mathutil::TopHeight(_velocity, _startHeight, _g);
}

float SystemCalc::GetVelocityFallGroundTime(const glm::vec3& _velocity, const glm::vec3& _startPos,
                                            float _groundHeight, float _g) {
  return mathutil::FallTime(_velocity, _startPos, _groundHeight, _g);
}

glm::vec3 SystemCalc::GetVelocityFallGroundPosition(const glm::vec3& _velocity, const glm::vec3& _startPos,
                                                    float _groundHeight, float _g) {
  const float t = GetVelocityFallGroundTime(_velocity, _startPos, _groundHeight, _g);
  // y is groundHeight itself, not computed, even when the body never rises that far; x and z are
  // then those at the top. Velocity (3, 10, 0) from the origin with g 10 and ground 0 gives t = 2
  // and (6, 0, 0).
  return {_startPos.x + _velocity.x * t, _groundHeight, _startPos.z + _velocity.z * t};
}

glm::vec3 SystemCalc::GetVelocityPositionVec(const glm::vec3& _startPos, const glm::vec3& _targetPos, float _time,
                                             float _g) {
  return mathutil::VelocityToReach(_startPos, _targetPos, _time, _g);
}

mathutil::DateTime SystemCalc::RandomDateTime(mathutil::DateTime _startDateTime, mathutil::DateTime _endDatetime) {
  return mathutil::RandomDateTime(CalcManager::GameRandom(), _startDateTime, _endDatetime);
}

// An empty table gives -1, so check the result before indexing with it.
int SystemCalc::GetRandomIndex(const std::vector<float>& _weightTable) {
  return mathutil::GetRandomIndex(CalcManager::GameRandom(), _weightTable);
}

int SystemCalc::GetRandomIndex(const std::vector<int>& _weightTable) {
  return mathutil::GetRandomIndex(CalcManager::GameRandom(), _weightTable);
}
