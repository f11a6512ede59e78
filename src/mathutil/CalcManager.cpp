/*
 * Gathers geometry, range and sight tests, grid positions, ballistic formulas and random picks.
 * The flight methods first bring gravity to one sign through Gravity, then mostly leave the
 * formula to mathutil, and the position queries are built from the time queries. Random picks draw
 * from the current engine's generator unless one is passed in, so an engine has to be current for
 * them.
 */
#include "mathutil/CalcManager.h"

#include <cmath>

#include "mathutil/Projectile.h"
#include "platform/engine/Transform.h"

namespace {

// With direct set, g is a signed acceleration, negative downwards, and -9.8 becomes 9.8. The
// formulas count downward pull as positive; GetVelocityTopVec, for one, needs that sign under its
// square root.
float Gravity(float g, bool direct) { return direct ? -g : g; }

}  // namespace

eng::Random& CalcManager::GameRandom() { return eng::Engine::Current().random(); }

bool CalcManager::GetHalfProbability() { return GetHalfProbability(GameRandom()); }
bool CalcManager::GetHalfProbability(eng::Random& random) { return random.Range(0, 2) == 0; }

glm::vec2 CalcManager::DirVec2(const glm::vec3& obj, const glm::vec3& target) {
  // Going through the angle gives a vector of length one without a division. Two equal points give
  // atan2(0, 0), which is 0, and so the direction (1, 0) and not a zero vector.
  const float a = std::atan2(target.y - obj.y, target.x - obj.x);
  return {std::cos(a), std::sin(a)};
}

glm::vec2 CalcManager::DirVec2(const eng::GameObject& obj, const eng::GameObject& target) {
  return DirVec2(obj.transform().position(), target.transform().position());
}

float CalcManager::Length(const eng::GameObject& obj, const eng::GameObject& target) {
  return Length(obj.transform().position(), target.transform().position());
}

float CalcManager::Vec2Length(const glm::vec3& _obj, const glm::vec3& _target) {
  // Leaves z out, so objects at different depths can be at distance 0.
  return std::sqrt((_target.x - _obj.x) * (_target.x - _obj.x) + (_target.y - _obj.y) * (_target.y - _obj.y));
}

bool CalcManager::CheckRange(int _value, int _min, int _max, bool _include) {
  // _include decides both ends together: 5 lies in 5 to 10 only when it is set. Bounds given in
  // reverse order match nothing.
  return _include ? (_min <= _value && _value <= _max) : (_min < _value && _value < _max);
}

bool CalcManager::CheckRange(float _value, float _min, float _max, bool _include) {
  return _include ? (_min <= _value && _value <= _max) : (_min < _value && _value < _max);
}

float CalcManager::AngleUsingVec(const glm::vec3& _center, const glm::vec3& _target) {
  // The result runs from -90 to 270 degrees, not from 0 to 360. A target straight above gives 0,
  // to the left 90, below 180 and to the right 270; one up and to the right at equal distances
  // gives -45.
  return std::atan2(_center.y - _target.y, _center.x - _target.x) * RAD_TO_DEG + 90.0f;
}

bool CalcManager::CheckRotArea(const glm::vec3& _center, const glm::vec3& _traget, float _start, float _end) {
  const float angle = AngleUsingVec(_center, _traget);
  // The angle is compared without wrapping, so the limits have to be given in AngleUsingVec's
  // range of -90 to 270. An area of 300 to 330 would never match.
  return _start <= angle && angle <= _end;
}

glm::vec3 CalcManager::PosRotation2D(const glm::vec3& _pos, const glm::vec3& _center, float _rot, AXIS _axis) {
  const float theta = _rot * DEG_TO_RAD;
  const float c = std::cos(theta), s = std::sin(theta);
  const glm::vec3 d = _pos - _center;
  switch (_axis) {
    // A positive angle turns clockwise with x to the right and y up: (1, 0) around the origin by
    // 90 degrees goes to (0, -1). The coordinate along the axis stays as it was.
    case AXIS::Z: return {_center.x + d.x * c + d.y * s, _center.y - d.x * s + d.y * c, _pos.z};
    case AXIS::Y: return {_center.x + d.x * c + d.z * s, _pos.y, _center.z - d.x * s + d.z * c};
    case AXIS::X: return {_pos.x, _center.y - d.z * s + d.y * c, _center.z + d.z * c + d.y * s};
    case AXIS::NONE: break;
  }
  return _pos;
}

// Zero points along +y for the X and Z axes and along +z for Y. Around Z the angle grows towards
// -x, so (1, 0, 0) gives -90 and is returned as 270. Radians are returned as atan2 gives them,
// from -pi to pi, without the wrap to positive values.
float CalcManager::Rot(const glm::vec3& _vec, AXIS _axis, bool _deg) {
  float angle = 0.0f;
  switch (_axis) {
    case AXIS::X: angle = std::atan2(_vec.z, _vec.y); break;
    case AXIS::Y: angle = std::atan2(_vec.x, _vec.z); break;
    case AXIS::Z: angle = std::atan2(-_vec.x, _vec.y); break;
    case AXIS::NONE: return 0.0f;
  }
  if (!_deg) return angle;
  angle *= RAD_TO_DEG;
  if (angle < 0.0f) angle += 360.0f;
  // -0.0000001 degrees plus 360 rounds to 360 in float: keep the answer below 360.
  return angle >= 360.0f ? 0.0f : angle;
}

float CalcManager::VecToAngular(const glm::vec3& _vec, AXIS _axis, bool _deg) {
  float along = 0.0f, length = 0.0f;
  switch (_axis) {
    case AXIS::X: along = _vec.z; length = std::sqrt(_vec.y * _vec.y + _vec.z * _vec.z); break;
    case AXIS::Y: along = _vec.x; length = std::sqrt(_vec.x * _vec.x + _vec.z * _vec.z); break;
    case AXIS::Z: along = _vec.x; length = std::sqrt(_vec.x * _vec.x + _vec.y * _vec.y); break;
    case AXIS::NONE: return 0.0f;
  }
  // A vector lying along the axis has no length in the plane across it, and the division below
  // would be by zero.
  if (length <= 0.0f) return 0.0f;
  const float ratio = along / length;
  return _deg ? ratio * RAD_TO_DEG : ratio;
}

bool CalcManager::CheckInSight(glm::vec3 _basePos, glm::vec3 _targetPos, glm::vec3 _sightVec, float _sightAngle,
                               float _sightLength, AXIS _axis) {
  if (_axis != AXIS::NONE) {
    // The cast needs X, Y and Z to have the values 0, 1 and 2, as glm numbers the components.
    // Clearing that component in all three vectors makes both the angle and the distance flat; the
    // parameters are copies, so the caller's vectors keep theirs.
    const int k = static_cast<int>(_axis);
    _basePos[k] = 0.0f;
    _targetPos[k] = 0.0f;
    _sightVec[k] = 0.0f;
  }
  const glm::vec3 toTarget = _targetPos - _basePos;
  const float lengths = glm::length(toTarget) * glm::length(_sightVec);
  // A target on the eye, or no sight direction, has no angle to it: 0.
  float angle = 0.0f;
  // Rounding can push the cosine slightly past 1, where acos gives NaN. NaN compares false with
  // the limit below and would pass as in sight, hence the clamp.
  if (lengths > 1e-15f) angle = std::acos(glm::clamp(glm::dot(toTarget, _sightVec) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
  // _sightAngle is the whole opening: 90 allows 45 degrees to either side.
  if (angle > _sightAngle * 0.5f) return false;
  return glm::length(toTarget) <= _sightLength;
}

// Fills along x first, with _row as the number of places in one line. Three and two with gaps of
// 10 and 5 give (0, 0), (10, 0), (20, 0), (0, 5), (10, 5) and (20, 5).
std::vector<glm::vec3> CalcManager::GetGridPos(int _row, int _column, float _wGap, float _hGap) const {
  std::vector<glm::vec3> positions;
  // Multiplied in 64 bits, as the product of two ints can overflow an int.
  const long long n = static_cast<long long>(_row) * static_cast<long long>(_column);
  // Two negative sizes multiply to a positive count, so _row is tested on its own; with both tests
  // passed _column is positive too.
  if (n < 1 || _row < 1) return positions;
  positions.reserve(static_cast<std::size_t>(n));
  for (long long i = 0; i < n; ++i)
    positions.push_back({static_cast<float>(i % _row) * _wGap, static_cast<float>(i / _row) * _hGap, 0.0f});
  return positions;
}

float CalcManager::GetVelocityTopTime(float _velocity, float _g, bool _direct) {
  return mathutil::TopTime(_velocity, Gravity(_g, _direct));
}

float CalcManager::GetVelocityTopPos(float _velocity, float _startHeight, float _g, bool _direct) {
  return mathutil::TopHeight(_velocity, _startHeight, Gravity(_g, _direct));
}

float CalcManager::GetVelocityFallGroundTime(const glm::vec3& _velocity, const glm::vec3& _startPos,
                                             float _groundHeight, float _g, bool _direct) {
  return mathutil::FallTime(_velocity, _startPos, _groundHeight, Gravity(_g, _direct));
}

glm::vec3 CalcManager::GetVelocityFallPositionY(const glm::vec3& _velocity, const glm::vec3& _startPos, float _y,
                                                float _g, bool _direct) {
  const float t = GetVelocityFallGroundTime(_velocity, _startPos, _y, _g, _direct);
  // The time to reach the height serves only x and z. The height itself is returned as given, so
  // rounding in the time cannot shift it.
  return {_startPos.x + _velocity.x * t, _y, _startPos.z + _velocity.z * t};
}

glm::vec3 CalcManager::GetVelocityTopPos(const glm::vec3& _velocity, const glm::vec3& _startPos, float _g,
                                         bool _direct) {
  // Finds the top height first and then asks where the body is at that height, so the two steps
  // need the same gravity and sign.
  return GetVelocityFallPositionY(_velocity, _startPos, GetVelocityTopPos(_velocity.y, _startPos.y, _g, _direct), _g,
                                  _direct);
}

glm::vec3 CalcManager::GetVelocityTimeToPosition(const glm::vec3& _velocity, const glm::vec3& _startPos, float _time,
                                                 float _g, bool _direct) {
  return mathutil::PositionAt(_velocity, _startPos, _time, Gravity(_g, _direct));
}

glm::vec3 CalcManager::GetVelocityFallPositionX(const glm::vec3& _velocity, const glm::vec3& _startPos, float _x,
                                                float _g, bool _direct) {
  // With speed 2 and 6 units to go, t is 3. A plane behind the start gives a negative time, which
  // is passed on unchanged. Without speed along x the plane cannot be reached, and t stays 0
  // instead of dividing by zero.
  const float t = _velocity.x != 0.0f ? (_x - _startPos.x) / _velocity.x : 0.0f;
  return GetVelocityTimeToPosition(_velocity, _startPos, t, _g, _direct);
}

glm::vec3 CalcManager::GetVelocityFallPositionZ(const glm::vec3& _velocity, const glm::vec3& _startPos, float _z,
                                                float _g, bool _direct) {
  // The same steps as for x, with the time taken from the movement along z.
  const float t = _velocity.z != 0.0f ? (_z - _startPos.z) / _velocity.z : 0.0f;
  return GetVelocityTimeToPosition(_velocity, _startPos, t, _g, _direct);
}

glm::vec3 CalcManager::GetVelocityPositionVec(const glm::vec3& _startPos, const glm::vec3& _targetPos, float _time,
                                              float _g, bool _direct) {
  return mathutil::VelocityToReach(_startPos, _targetPos, _time, Gravity(_g, _direct));
}

float CalcManager::GetVelocityTopVec(float _targetHeight, float _g, bool _direct) {
  const float g = Gravity(_g, _direct);
  const float square = 2.0f * g * _targetHeight;
  // The upward speed for a rise is the root of 2gh: 9.8 and a height of 10 give 196, so 14. The
  // height counts from the launch point, and a product of zero or less gives 0 where the root
  // would be NaN.
  return square > 0.0f ? std::sqrt(square) : 0.0f;
}

mathutil::DateTime CalcManager::RandomDateTime(mathutil::DateTime _startDateTime, mathutil::DateTime _endDatetime) {
  return mathutil::RandomDateTime(GameRandom(), _startDateTime, _endDatetime);
}

int CalcManager::GetRandomIndex(const std::vector<float>& _weightTable) {
  return mathutil::GetRandomIndex(GameRandom(), _weightTable);
}

int CalcManager::GetRandomIndex(const std::vector<int>& _weightTable) {
  return mathutil::GetRandomIndex(GameRandom(), _weightTable);
}
