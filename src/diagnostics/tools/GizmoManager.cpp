/*
 * Turns the shape settings into one mesh and shows it on a child object while debug mode is on.
 * The setters that affect the drawing mark it dirty, and LateUpdate rebuilds it at most once a
 * frame, however many settings changed. Outside debug mode the rebuild waits, and an existing
 * drawing is switched off instead of destroyed.
 */
#include "diagnostics/tools/GizmoManager.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "core/DebugManager.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"

namespace {

namespace r = eng::render;
namespace shapes = eng::render::primitives;

// A thin box from a to b.
void AddSegment(r::Mesh& into, const glm::vec3& a, const glm::vec3& b, float width) {
  const glm::vec3 d = b - a;
  const float len = glm::length(d);
  // Equal end points give no direction, and the division by len below would fail.
  if (len <= 0.0f) return;
  // The box is made with its length along z, so it is turned from z to the segment's direction and
  // then moved to the midpoint.
  const glm::quat turn = glm::rotation(glm::vec3(0, 0, 1), d / len);
  const glm::mat4 m = glm::translate(glm::mat4(1.0f), (a + b) * 0.5f) * glm::mat4_cast(turn);
  into.Append(*shapes::Box({width, width, len}), m);
}

// The ring lies in the plane across the given axis: axis 1 fills z and x and leaves y at 0. The
// last chord ends at angle 2 pi and so closes the ring.
void AddCircle(r::Mesh& into, float radius, int axis, float width) {
  constexpr int kSegments = 32;
  auto at = [&](int i) {
    const float t = 6.2831853f * static_cast<float>(i) / kSegments;
    glm::vec3 p(0.0f);
    p[(axis + 1) % 3] = radius * std::cos(t);
    p[(axis + 2) % 3] = radius * std::sin(t);
    return p;
  };
  for (int i = 0; i < kSegments; ++i) AddSegment(into, at(i), at(i + 1), width);
}

}  // namespace

bool GizmoManager::IsDrawn() const {
  eng::GameObject* d = mDrawing.Get();
  return d && d->activeSelf();
}

void GizmoManager::Build() {
  auto mesh = std::make_shared<r::Mesh>(eng::MeshData{}, "Gizmo");
  const glm::vec3 o = mData.vec1;
  const glm::vec3 v = mData.vec2;
  switch (mType) {
    // A ray takes vec2 as an offset and a line takes it as the end point: from (1,0,0) with vec2
    // (10,10,10), the ray ends at (11,10,10) and the line at (10,10,10).
    case GizmoType::RAY: AddSegment(*mesh, o, o + v, lineWidth); break;
    case GizmoType::LINE: AddSegment(*mesh, o, v, lineWidth); break;
    case GizmoType::CUBE: mesh->Append(*shapes::Box(v), glm::translate(glm::mat4(1.0f), o)); break;
    case GizmoType::WIRE_CUBE: {
      const glm::vec3 h = v * 0.5f;
      // Each axis gives the four edges parallel to it, one for each pair of signs on the other two
      // axes, so twelve in all.
      for (int axis = 0; axis < 3; ++axis)
        for (int s1 = -1; s1 <= 1; s1 += 2)
          for (int s2 = -1; s2 <= 1; s2 += 2) {
            glm::vec3 a = h, b = h;
            a[axis] = -h[axis];
            a[(axis + 1) % 3] = b[(axis + 1) % 3] = s1 * h[(axis + 1) % 3];
            a[(axis + 2) % 3] = b[(axis + 2) % 3] = s2 * h[(axis + 2) % 3];
            AddSegment(*mesh, o + a, o + b, lineWidth);
          }
      break;
    }
    case GizmoType::SPHERE: mesh->Append(*shapes::Sphere(v.x), glm::translate(glm::mat4(1.0f), o)); break;
    case GizmoType::WIRE_SPHERE: {
      r::Mesh rings;
      for (int axis = 0; axis < 3; ++axis) AddCircle(rings, v.x, axis, lineWidth);
      mesh->Append(rings, glm::translate(glm::mat4(1.0f), o));
      break;
    }
  }
  mShape = mesh;

  eng::GameObject* drawing = mDrawing.Get();
  // The child is made on the first build and reused afterwards; later builds replace its mesh and
  // material.
  if (!drawing) {
    drawing = &engine().CreateObject("Gizmo", &gameObject());
    drawing->AddComponent<r::MeshRenderer>();
    mDrawing = drawing->SelfRef();
  }
  drawing->SetLayer(layer >= 0 ? layer : gameObject().layer());
  auto* renderer = drawing->GetComponent<r::MeshRenderer>();
  auto material = std::make_shared<r::Material>("Gizmo", r::ShaderKind::Unlit);
  material->color = mData.color;
  if (mData.color.a < 1.0f) {
    material->blend = r::BlendMode::Alpha;
    material->renderQueue = r::Material::kQueueTransparent;
  }
  renderer->mesh = mesh;
  renderer->SetSharedMaterial(material);
  mDirty = false;
}

void GizmoManager::LateUpdate() {
  const bool on = DebugManager::IsDebug();
  if (on && mDirty) Build();
  if (eng::GameObject* d = mDrawing.Get(); d && d->activeSelf() != on) d->SetActive(on);
}
