#pragma once
// How the cut-food parts reach each other without knowing each other's
// classes: the slicer reports a cut (the guests' manager takes the share of
// the first piece, the HUD shows both pieces' shares), the knife shows its
// markers and hides the hint on the HUD, the HUD asks the guests' manager for
// the world camera and the decorations. Components that do these implement
// the interfaces; the callers find them in the scene.
#include <glm/vec3.hpp>

namespace eng {
class Camera;
}

class CutFoodCutReceiver {
 public:
  virtual ~CutFoodCutReceiver() = default;
  virtual void CutFood(int _no, int _resultPer) = 0;
};

class CutFoodShareDisplay {
 public:
  virtual ~CutFoodShareDisplay() = default;
  virtual void ShowEachFoodPercent(int _percent_0, int _percent_1, glm::vec3 _worldPos_0, glm::vec3 _worldPos_1) = 0;
};

class CutFoodKnifeHud {
 public:
  virtual ~CutFoodKnifeHud() = default;
  virtual void SetCutPointActive(bool _active) = 0;
  virtual void HideTutorial() = 0;
};

class CutFoodWorldView {
 public:
  virtual ~CutFoodWorldView() = default;
  virtual eng::Camera* GetWorldCamera(int _no) const = 0;
  virtual void ShowDecoration(int _level) = 0;
};
