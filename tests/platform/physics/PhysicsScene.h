#pragma once
// A small engine with a physics world, and what the physics suites build in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

constexpr float kFrame = 1.0f / 60.0f;

// Counts physics steps and keeps where its object stood before each one
// (FixedUpdate runs just before the world steps).
struct StepProbe : eng::Component {
  void FixedUpdate() override {
    ++step;
    before.push_back(transform().position());
  }
  int step = 0;
  std::vector<glm::vec3> before;
};

// Writes down every contact notice its object receives.
struct NoticeLog : eng::Component {
  struct Entry {
    std::string kind;
    std::string otherName;
    std::string otherTag;
    int step;
    eng::Collision collision;
  };
  explicit NoticeLog(const StepProbe* clock = nullptr) : clock_(clock) {}
  void OnTriggerEnter(eng::Collider& other) override { Add("enter", other, {}); }
  void OnTriggerExit(eng::Collider& other) override { Add("exit", other, {}); }
  void OnCollisionEnter(const eng::Collision& c) override { Add("collision", *c.collider, c); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (const Entry& e : entries) n += e.kind == kind;
    return n;
  }
  std::vector<Entry> entries;

 private:
  void Add(const char* kind, eng::Collider& other, const eng::Collision& c) {
    entries.push_back({kind, other.gameObject().name(), other.gameObject().tag(), clock_ ? clock_->step : -1, c});
  }
  const StepProbe* clock_;
};

class PhysicsScene : public ::testing::Test {
 protected:
  eng::Engine engine{11};
  eng::PhysicsWorld& world = engine.AddService<eng::PhysicsWorld>();

  eng::GameObject& Object(const std::string& name, const glm::vec3& position, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = engine.CreateObject(name, parent);
    o.transform().SetPosition(position);
    return o;
  }
  eng::GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                       bool trigger = false) {
    eng::GameObject& o = Object(name, position);
    o.AddComponent<eng::BoxCollider>(size).SetIsTrigger(trigger);
    return o;
  }
  eng::Rigidbody& Body(eng::GameObject& o, float mass = 1.0f, bool gravity = true) {
    auto& b = o.AddComponent<eng::Rigidbody>();
    b.SetMass(mass);
    b.SetUseGravity(gravity);
    return b;
  }
  // Runs frames until the probe has counted that many physics steps.
  void RunSteps(const StepProbe& probe, int steps) {
    const int target = probe.step + steps;
    for (int guard = 0; probe.step < target && guard < steps * 3 + 10; ++guard) engine.Step(kFrame);
  }
};

}  // namespace physics_test
