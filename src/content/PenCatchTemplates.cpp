// The hand: open and closed looks with one child per skin, the catch effect,
// the pen's carrier (a physics body tagged "Respawn" that falls through the
// hand) and the spinning catch zone, a trigger that tells the hand when the
// carrier is inside it. The pens are plain visuals; the carrier does the falling.
#include "content/PenCatchTemplates.h"

#include <fmt/format.h>

#include "content/PenCatchLooks.h"
#include "pencatch/PenCatchHandColliderRotate.h"
#include "pencatch/PenCatchPlayer.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace content {

std::string PenTemplateName(int kind) { return fmt::format("PenCatch_Pen_{:02}", kind); }

namespace {

constexpr int kSkins = 8;

void BuildHand(eng::GameObject& root) {
  eng::Engine& e = eng::Engine::Current();
  auto& hand = root.AddComponent<PenCatchPlayer>();
  // A kinematic body so the zone's trigger notices come to the hand itself.
  auto& handBody = root.AddComponent<eng::Rigidbody>();
  handBody.SetIsKinematic(true);
  handBody.SetUseGravity(false);

  for (int closed = 0; closed < 2; ++closed) {
    auto& look = e.CreateObject(closed ? "HandClosed" : "HandOpen", &root);
    hand.Hand[static_cast<std::size_t>(closed)] = look.SelfRef();
    for (int skin = 0; skin < kSkins; ++skin) {
      auto& skinObj = e.CreateObject(fmt::format("Skin_{}", skin), &look);
      AddHandLook(skinObj, skin, closed == 1);
      (closed ? hand.closeHandSkin : hand.openHandSkin).push_back(skinObj.SelfRef());
    }
  }

  auto& zone = e.CreateObject("CatchZone", &root);
  zone.transform().SetLocalPosition({0.0f, 0.15f, 0.0f});
  zone.AddComponent<eng::BoxCollider>(glm::vec3(kCatchZoneWidth, kCatchZoneHeight, kCatchZoneWidth)).SetIsTrigger(true);
  zone.AddComponent<PenCatchHandColliderRotate>();

  auto& effectObj = e.CreateObject("CatchEffect", &root);
  effectObj.transform().SetLocalPosition({0.0f, 0.3f, -0.2f});
  auto& effect = effectObj.AddComponent<eng::fx::ParticleSystem>();
  AddParticleLook(effectObj);
  hand.catchEffect = effect.SelfRef<eng::fx::ParticleSystem>();

  // The carrier falls through the zone; the visible pen rides on its body part.
  auto& carrier = e.CreateObject("PencilCarrier", &root);
  carrier.SetTag("Respawn");
  auto& carrierBody = carrier.AddComponent<eng::Rigidbody>();
  carrierBody.SetMass(1.0f);
  carrierBody.SetIsKinematic(true);
  carrierBody.SetUseGravity(false);
  carrier.AddComponent<eng::BoxCollider>(glm::vec3(0.2f, 1.2f, 0.2f));
  auto& bodyPart = e.CreateObject("PencilBody", &carrier);
  hand.pencilObject = carrier.SelfRef();
  hand.pencilBody = bodyPart.SelfRef();
  hand.pencilRigid = carrierBody.SelfRef<eng::Rigidbody>();
}

void BuildPen(eng::GameObject& root, int kind) { AddPenLook(root, kind); }

}  // namespace

void RegisterPenCatchTemplates(eng::Engine& engine) {
  engine.resources().RegisterTemplate(kHandTemplate, BuildHand);
  for (int kind = 0; kind < PenCatchPlayerManager::PEN_KINDS; ++kind)
    engine.resources().RegisterTemplate(PenTemplateName(kind), [kind](eng::GameObject& root) { BuildPen(root, kind); });
}

}  // namespace content
