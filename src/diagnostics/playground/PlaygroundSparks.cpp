/*
 * Makes short particle effects where this object meets others. A collision gives a small burst at
 * the contact point, and a trigger gives a big one at this object's position if burstOnTrigger is
 * set. Both go through Burst, which builds a separate effect object under effectParent.
 */
#include "diagnostics/playground/PlaygroundSparks.h"

#include "effects/AutoDestroyParticleSystem.h"
#include "effects/ParticleSystemRotation.h"
#include "effects/SimpleEffect.h"
#include "platform/engine/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

void PlaygroundSparks::Update() { mSince += engine().clock().deltaTime(); }

void PlaygroundSparks::Burst(const glm::vec3& at, bool big) {
  eng::GameObject* parent = effectParent.Get();
  // The settings, the clean-up component and the dressEffect changes are all in place before
  // EndConstruction.
  engine().BeginConstruction();
  eng::GameObject& effect = engine().CreateObject(big ? "BigSparks" : "Sparks", parent);
  effect.SetLayer(parent ? parent->layer() : gameObject().layer());
  effect.transform().SetPosition({at.x, at.y, -5.0f});
  auto& system = effect.AddComponent<eng::fx::ParticleSystem>();
  system.burstCount = big ? 48 : 14;
  system.startSpeedMin = big ? 220.0f : 120.0f;
  system.startSpeedMax = big ? 520.0f : 300.0f;
  system.startSize = big ? 18.0f : 11.0f;
  system.gravity = {0.0f, -700.0f, 0.0f};
  system.duration = big ? 0.9f : 0.6f;
  system.playOnEnable = true;
  effect.AddComponent<ParticleSystemRotation>();
  // A big burst gets a lifetime equal to its particle duration.
  if (big)
    effect.AddComponent<SimpleEffect>().lifeTime = system.duration;
  else
    effect.AddComponent<AutoDestroyParticleSystem>();
  if (dressEffect) dressEffect(effect, big);
  engine().EndConstruction();
  ++mBursts;
}

void PlaygroundSparks::OnCollisionEnter(const eng::Collision& collision) {
  // Ignored hits leave mSince running, so constant contact cannot hold sparks off for good. It
  // starts at SPARK_GAP, which lets the first hit spark at once.
  if (mSince < SPARK_GAP) return;
  mSince = 0.0f;
  Burst(collision.contacts.empty() ? transform().position() : collision.contacts.front().point, false);
}

void PlaygroundSparks::OnTriggerEnter(eng::Collider&) {
  if (burstOnTrigger) Burst(transform().position(), true);
}
