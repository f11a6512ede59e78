#pragma once
// Sparks where the ball meets something: a small burst against walls and
// outlines (at most one every SPARK_GAP seconds), a big one when it crosses
// the pulsing target. Each burst is an effect object that cleans itself up.
#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class PlaygroundSparks : public eng::Component {
 public:
  static constexpr float SPARK_GAP = 0.1f;

  eng::Ref<eng::GameObject> effectParent;   // where bursts are made
  bool burstOnTrigger = false;              // a target: a big burst where it stands when crossed
  std::function<void(eng::GameObject& effect, bool big)> dressEffect;  // the look of a burst

  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnTriggerEnter(eng::Collider& other) override;

  int BurstCount() const { return mBursts; }
  void Burst(const glm::vec3& at, bool big);

 private:
  float mSince = SPARK_GAP;
  int mBursts = 0;
};
