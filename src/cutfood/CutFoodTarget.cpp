/*
 * Keeps a food or piece in the target manager's list from Init until it is disabled, and plays a
 * sound when it hits a plate.
 */
#include "cutfood/CutFoodTarget.h"

#include "audio/AudioManager.h"
#include "cutfood/CutFoodTargetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collision.h"

void CutFoodTarget::Init() {
  if (auto* manager = CutFoodTargetManager::Instance()) manager->AddCutFoodTarget(this);
  // When Init runs after CopySettingsFrom, this replaces the rotation taken over from the food.
  defLocalEulerAngles = transform().localEulerAngles();
}

// IsCut is not taken over, so a new piece does not count as crossed by the swipe.
void CutFoodTarget::CopySettingsFrom(const CutFoodTarget& food) {
  TargetPlayerNo = food.TargetPlayerNo;
  presentationType = food.presentationType;
  insideColor = food.insideColor;
  defLocalEulerAngles = food.defLocalEulerAngles;
}

void CutFoodTarget::OnDisable() {
  // No manager any more (the screen is going): nothing to leave.
  if (auto* manager = CutFoodTargetManager::Live()) manager->RemoveCutFoodTarget(this);
}

void CutFoodTarget::OnCollisionEnter(const eng::Collision& collision) {
  const eng::GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag(PRESENTATION_TAG)) return;
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::FOOD_HIT, false, 0.0f, 2.0f, 1.0f, 0.0f);
}
