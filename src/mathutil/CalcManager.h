#pragma once
// The game's toolbox of geometry and projectile sums: distances and
// directions for the stick, the scroll bar and the knife swipe, angles and
// view cones, grid layouts, and weighted random choices. Everything is static
// but the grid layout; random operations draw from the running engine's one
// seeded source (or the one they are given).
//
// Angles are in degrees where an operation says so, else in radians.
#include <vector>

#include <glm/glm.hpp>

#include "core/SingletonCustom.h"
#include "mathutil/WeightedChoice.h"
#include "platform/engine/GameObject.h"

class CalcManager : public SingletonCustom<CalcManager> {
 public:
  enum class AXIS { X = 0, Y = 1, Z = 2, NONE = 3 };
  static constexpr float GRAVITY_SCALE = -9.80665f;
  static constexpr float RAD_TO_DEG = 57.29578f;
  static constexpr float DEG_TO_RAD = 0.017453292f;

  // One chance in two.
  static bool GetHalfProbability();
  static bool GetHalfProbability(eng::Random& random);

  // The unit vector (cos a, sin a) of the angle from obj to target in x-y.
  static glm::vec2 DirVec2(const eng::GameObject& obj, const eng::GameObject& target);
  static glm::vec2 DirVec2(const glm::vec3& obj, const glm::vec3& target);
  static float Length(const eng::GameObject& obj, const eng::GameObject& target);
  static float Length(const glm::vec3& obj, const glm::vec3& target) { return glm::distance(obj, target); }
  static float Length(const glm::vec2& obj, const glm::vec2& target) { return glm::distance(obj, target); }
  // The distance of the x and y parts only.
  static float Vec2Length(const glm::vec3& _obj, const glm::vec3& _target);
  static glm::vec3 Vec3Center(const glm::vec3& _obj, const glm::vec3& _target) { return (_obj + _target) * 0.5f; }
  static glm::vec2 Vec2Center(const glm::vec2& _obj, const glm::vec2& _target) { return (_obj + _target) * 0.5f; }
  static float Vec2Cross(const glm::vec2& lhs, const glm::vec2& rhs) { return lhs.x * rhs.y - lhs.y * rhs.x; }
  static bool CheckRange(int _value, int _min, int _max, bool _include = true);
  static bool CheckRange(float _value, float _min, float _max, bool _include = true);
  // Degrees clockwise from straight up: 0 above the centre, 90 to its left,
  // 180 below, 270 to its right (the angle may come out as -90 for the right
  // side's lower half: it is atan2 plus 90, unwrapped).
  static float AngleUsingVec(const glm::vec3& _center, const glm::vec3& _target);
  static bool CheckRotArea(const glm::vec3& _center, const glm::vec3& _traget, float _start, float _end);
  // `_pos` turned about `_center` by `_rot` degrees in the plane across
  // `_axis` (clockwise for Z with x right and y up). NONE leaves it as it is.
  static glm::vec3 PosRotation2D(const glm::vec3& _pos, const glm::vec3& _center, float _rot, AXIS _axis);
  // The direction angle of `_vec` in the plane across `_axis`: in degrees
  // from 0 up to 360 with `_deg`, else radians as atan2 gives them. NONE gives 0.
  static float Rot(const glm::vec3& _vec, AXIS _axis, bool _deg = true);
  // A direction ratio of `_vec` in the plane across `_axis` (times the
  // radian-to-degree factor with `_deg`); 0 for NONE or a vector with no
  // length in that plane.
  static float VecToAngular(const glm::vec3& _vec, AXIS _axis, bool _deg = false);
  // Whether the target lies within half of `_sightAngle` degrees of the
  // sight direction and no farther than `_sightLength`; with an axis, in the
  // plane across it.
  static bool CheckInSight(glm::vec3 _basePos, glm::vec3 _targetPos, glm::vec3 _sightVec, float _sightAngle,
                           float _sightLength, AXIS _axis = AXIS::NONE);
  // `_row` positions a line, `_column` lines: (i mod row) * wGap, (i div row) * hGap.
  std::vector<glm::vec3> GetGridPos(int _row, int _column, float _wGap, float _hGap) const;

  // Projectile motion. The gravity used is g = -_g when `_direct` (so 9.80665
  // downwards with the defaults), else _g.
  static float GetVelocityTopTime(float _velocity, float _g = GRAVITY_SCALE, bool _direct = true);
  static float GetVelocityTopPos(float _velocity, float _startHeight, float _g = GRAVITY_SCALE, bool _direct = true);
  // Time until a body thrown up with `_velocity.y` from `_startPos.y` comes
  // down to `_groundHeight`; a height it never reaches gives the time of its top.
  static float GetVelocityFallGroundTime(const glm::vec3& _velocity, const glm::vec3& _startPos, float _groundHeight,
                                         float _g = GRAVITY_SCALE, bool _direct = true);
  static glm::vec3 GetVelocityFallPositionY(const glm::vec3& _velocity, const glm::vec3& _startPos, float _y,
                                            float _g = GRAVITY_SCALE, bool _direct = true);
  static glm::vec3 GetVelocityTopPos(const glm::vec3& _velocity, const glm::vec3& _startPos, float _g = GRAVITY_SCALE,
                                     bool _direct = true);
  static glm::vec3 GetVelocityTimeToPosition(const glm::vec3& _velocity, const glm::vec3& _startPos, float _time,
                                             float _g = GRAVITY_SCALE, bool _direct = true);
  // Where the body is when it passes x (or z); a body not moving that way
  // gives its start.
  static glm::vec3 GetVelocityFallPositionX(const glm::vec3& _velocity, const glm::vec3& _startPos, float _x,
                                            float _g = GRAVITY_SCALE, bool _direct = true);
  static glm::vec3 GetVelocityFallPositionZ(const glm::vec3& _velocity, const glm::vec3& _startPos, float _z,
                                            float _g = GRAVITY_SCALE, bool _direct = true);
  // The start velocity that reaches the target after `_time` (zero for a time of 0).
  static glm::vec3 GetVelocityPositionVec(const glm::vec3& _startPos, const glm::vec3& _targetPos, float _time,
                                          float _g = GRAVITY_SCALE, bool _direct = true);
  // The upward speed that rises `_targetHeight` (0 for a height below 0).
  static float GetVelocityTopVec(float _targetHeight, float _g = GRAVITY_SCALE, bool _direct = true);

  static mathutil::DateTime RandomDateTime(mathutil::DateTime _startDateTime, mathutil::DateTime _endDatetime);
  static int ArraySum(const std::vector<int>& values) { return mathutil::ArraySum(values); }
  static float ArraySum(const std::vector<float>& values) { return mathutil::ArraySum(values); }
  static int GetRandomIndex(const std::vector<float>& _weightTable);
  static int GetRandomIndex(const std::vector<int>& _weightTable);
  static int GetListContentCount() { return 0; }

  // The running engine's random source.
  static eng::Random& GameRandom();
};
