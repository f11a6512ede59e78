#pragma once
// On every food and every piece cut from it: who owns it, the plate it is
// served on, the rotation it was made with, whether the current swipe crosses
// it, and the colour its cut faces show.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "cutfood/PresentationType.h"
#include "core/ComponentExtension.h"

class CutFoodTarget : public ComponentExtension {
 public:
  // The tag of a plate: a food landing on one knocks.
  static constexpr const char* PRESENTATION_TAG = "Presentation";

  int TargetPlayerNo = -1;
  PresentationType presentationType = PresentationType::DISH;  // scene setting
  glm::vec4 insideColor{1.0f};                                 // scene setting
  glm::vec3 defLocalEulerAngles{0.0f};
  bool IsCut = false;

  // Registers with the target manager and records the local rotation.
  void Init();
  // The settings a piece takes over from the food it was cut from.
  void CopySettingsFrom(const CutFoodTarget& food);

  void OnDisable() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
};
