#pragma once
// A small particle system: bursts of particles that fly out, fall and fade.
// It simulates on the engine's clock with the shared random source, so a
// replay shows the same sparks; the renderer draws what particles() holds.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace eng::fx {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 0.1f;
  glm::vec4 color{1.0f};
};

class ParticleSystem : public Component {
 public:
  // Settings.
  int burstCount = 24;
  float startSpeedMin = 1.0f, startSpeedMax = 3.0f;
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float startSize = 0.12f, endSize = 0.0f;
  glm::vec4 startColor{1.0f, 0.85f, 0.3f, 1.0f};
  glm::vec4 endColor{1.0f, 0.4f, 0.1f, 0.0f};
  glm::vec3 gravity{0.0f, -6.0f, 0.0f};
  bool useUnscaledTime = false;
  bool playOnEnable = false;
  float duration = 1.0f;  // seconds an effect with this system lasts

  // A burst; also lets a paused system run again.
  void Play();
  void Stop() { particles_.clear(); }
  // Holds the particles where they are until the next Play.
  void Pause() { paused_ = true; }
  bool IsPaused() const { return paused_; }
  // Runs the particles on by that many seconds at once, in frame-sized steps.
  void Simulate(float seconds);
  bool IsPlaying() const { return !particles_.empty() && !paused_; }
  const std::vector<Particle>& particles() const { return particles_; }
  int playCount() const { return playCount_; }

  void OnEnable() override;
  void Update() override;

 private:
  void Advance(float dt);

  std::vector<Particle> particles_;
  int playCount_ = 0;
  bool paused_ = false;
};

}  // namespace eng::fx
