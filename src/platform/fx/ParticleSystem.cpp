/*
 * Play adds a burst at the object's world position to whatever particles still fly, and Update
 * ages them by the chosen clock until their lifetime is up. Both Update and Simulate move
 * particles through Advance, but Simulate also works while paused.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace eng::fx {

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  ++playCount_;
  paused_ = false;
  Random& random = engine().random();
  const glm::vec3 origin = transform().position();
  for (int i = 0; i < burstCount; ++i) {
    // A direction on the upper half sphere, so sparks burst up and out.
    const float yaw = random.Range(0.0f, 6.2831853f);
    // Radians, about 9 to 80 degrees above the horizon.
    const float pitch = random.Range(0.15f, 1.4f);
    const glm::vec3 dir(std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch));
    Particle p;
    p.position = origin;
    p.velocity = dir * random.Range(startSpeedMin, startSpeedMax);
    p.lifetime = random.Range(lifetimeMin, lifetimeMax);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  if (particles_.empty() || paused_) return;
  Advance(useUnscaledTime ? engine().clock().unscaledDeltaTime() : engine().clock().deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
  constexpr float kStep = 1.0f / 60.0f;
  while (seconds > 0.0f && !particles_.empty()) {
    // The last step takes the rest: 0.04 s runs as two steps of 1/60 and one of about 0.0067.
    Advance(std::min(seconds, kStep));
    seconds -= kStep;
  }
}

void ParticleSystem::Advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so results depend on the step size.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    // A lifetime of zero counts as fully aged, which avoids dividing by it.
    const float t = p.lifetime > 0.0f ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    p.size = startSize + (endSize - startSize) * t;
    p.color = startColor + (endColor - startColor) * t;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
}

}  // namespace eng::fx
