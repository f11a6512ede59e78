#pragma once
// A guide shape for laying out scenes (a ray, a line, a cube, a sphere, solid
// or wire), drawn in its colour at the object's position plus vec1, and only
// while the debug switch is on.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng::render {
class Mesh;
}

class GizmoManager : public eng::Component {
 public:
  enum class GizmoType { RAY = 0, LINE = 1, CUBE = 2, WIRE_CUBE = 3, SPHERE = 4, WIRE_SPHERE = 5 };
  struct GizmoData {
    glm::vec3 vec1{0.0f};
    glm::vec3 vec2{10.0f};
    glm::vec4 color{1.0f};
    std::string label = "label";
  };
  static inline const std::string LABEL_DEF = "Default";

  float lineWidth = 2.0f;  // thickness of rays, lines and wires, in world units
  int layer = -1;          // the drawing's layer; -1: its object's

  void SetVec1(const glm::vec3& v) { mData.vec1 = v, mDirty = true; }
  void SetVec2(const glm::vec3& v) { mData.vec2 = v, mDirty = true; }
  void SetColor(const glm::vec4& c) { mData.color = c, mDirty = true; }
  void SetLabel(const std::string& l) { mData.label = l; }
  GizmoType gsType() const { return mType; }
  void gsType(GizmoType t) { mType = t, mDirty = true; }
  const GizmoData& gsData() const { return mData; }
  void gsData(const GizmoData& d) { mData = d, mDirty = true; }

  // The shape as it is drawn, in the object's local space (nullptr: none yet).
  const std::shared_ptr<eng::render::Mesh>& shape() const { return mShape; }
  bool IsDrawn() const;

  void LateUpdate() override;

 private:
  void Build();

  GizmoType mType = GizmoType::WIRE_CUBE;
  GizmoData mData;
  bool mDirty = true;
  std::shared_ptr<eng::render::Mesh> mShape;
  eng::Ref<eng::GameObject> mDrawing;
};
