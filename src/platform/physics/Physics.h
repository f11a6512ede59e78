#pragma once
// Ray casts against the running engine's physics world, from anywhere.
//
//   eng::RaycastHit hit;
//   if (eng::Physics::Raycast(camera->ScreenPointToRay(p), hit)) Use(hit.gameObject());
//
// Without a PhysicsWorld service every cast misses (with a warning line once).
#include <limits>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace eng {

// Whether a cast reports triggers: as the world's switch says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr unsigned kAllLayers = 0xffffffffu;
  // Every layer but "Ignore Raycast" (layer 2).
  static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);

  // The nearest hit within maxDistance of the ray's origin.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      unsigned layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, unsigned layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            unsigned layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace eng
