#pragma once
// Pauses, runs on or plays its particle system at set times after each
// action is armed (an effect frozen mid-burst for a title card, say).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/fx/ParticleSystem.h"

class ParticleController : public eng::Component {
 public:
  struct ActionData {
    float TIME = -1.0f;         // seconds after arming; 0 or less: never
    float SETTING_TIME = 0.0f;  // the simulate action's seconds to run on
    float time = 0.0f;
    bool isAction = false;
    bool isActive = false;

    float Time() const { return time; }
    bool IsAction() const { return isAction; }
    // Counts the frame; true in the frame the action fires.
    bool Step(float dt);
    void Reset() { time = 0.0f, isAction = false, isActive = false; }
  };

  eng::Ref<eng::fx::ParticleSystem> particle;  // scene setting
  ActionData pauseAction, simulateAction, playAction;

  eng::fx::ParticleSystem* Particle() const { return particle.Get(); }
  // The system's main settings (ours keeps them on the system itself).
  eng::fx::ParticleSystem* Main() const { return particle.Get(); }
  bool IsPauseActive() const { return pauseAction.isActive; }
  void SetPauseActive(bool on) { pauseAction.isActive = on; }
  bool IsSimulateActive() const { return simulateAction.isActive; }
  void SetSimulateActive(bool on) { simulateAction.isActive = on; }
  bool IsPlayActive() const { return playAction.isActive; }
  void SetPlayActive(bool on) { playAction.isActive = on; }
  void Reset();

  void Update() override;
};
