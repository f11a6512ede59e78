#pragma once
// The 3-D physics world of an engine, on Bullet. Add it once:
//
//   engine.AddService<eng::PhysicsWorld>();
//
// Bodies and colliders made before it was added join it at the next frame.
// The engine steps it at the fixed step (0.02 s), as many times per frame as
// the frame clock asks (at most 8: a stalled frame does not make it spiral). Each step: the transforms of moved objects go into the
// world, Bullet steps, dynamic bodies write their place back, and contact
// notices go out: OnTriggerEnter / OnTriggerExit and OnCollisionEnter, to the
// components of both colliders' objects (and of the object of the body a
// collider belongs to, when that is another object).
//
// Touching is decided from Bullet's contact points (a point at distance ≤ 0),
// never from bounding boxes, and enter / exit by comparing each step's
// touching pairs with the last step's. A collider that is disabled or
// destroyed leaves its pairs without an exit notice.
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/EngineService.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace eng {

class Collider;
class Rigidbody;

class PhysicsWorld final : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of that engine, or nullptr.
  static PhysicsWorld* Of(const Engine& engine);

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);
  // Whether ray casts report triggers unless a cast says otherwise (default true).
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);

  // One fixed step with its notices; the engine calls it.
  void Simulate(float step);
  // Takes in transforms moved since the last step, for queries that must see
  // them at once. Casts do this themselves once per frame.
  void SyncTransforms();

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Physics::kInfinity,
               unsigned layerMask = Physics::kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Physics::kInfinity,
                                     unsigned layerMask = Physics::kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Counts for tests and diagnostics.
  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  std::size_t touchingPairCount() const;

  // EngineService.
  void BeginFrame(Engine& engine) override;
  void PhysicsStep(Engine& engine, float step) override;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Reconfigure(Rigidbody& body);  // kinematic switch: Bullet wants the body re-added
  void Teleport(Rigidbody& body);

  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
