/*
 * Turns a swipe on the screen into a plane in the food's own space, cuts the food's mesh with it
 * and builds one scene object per piece. Each check that can refuse the cut comes before the first
 * object is made, so a refused cut returns an empty list and changes nothing. The pieces are built
 * inside one construction block, then the food is destroyed, and only then are its slice handlers
 * told.
 */
#include "cutfood/FoodObjectSlicer.h"

#include <memory>
#include <string>

#include "cutfood/ColliderPoints.h"
#include "cutfood/CutFoodSliceHandler.h"
#include "cutfood/CutFoodTarget.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/geometry/PlaneThroughRays.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace cutfood {
namespace {

// The cut face shows the food's inside: its vertices take that colour (the
// foods are drawn by vertex colour, so one material serves both).
void PaintCap(eng::SlicePiece& piece, const glm::vec4& inside) {
  eng::MeshData& m = piece.mesh;
  // A mesh without a full set of colours becomes white all over first, so that every index below
  // has a colour to write to.
  if (m.colors.size() != m.positions.size()) m.colors.assign(m.positions.size(), glm::vec4(1.0f));
  // The cap's triangles are the indices from capIndexStart to the end. The colour goes on
  // vertices, so the cap must not share any with the skin, or the paint would spread to the
  // outside.
  for (std::size_t i = piece.capIndexStart; i < m.indices.size(); ++i) m.colors[m.indices[i]] = inside;
}

void CopyBody(const eng::Rigidbody* from, eng::Rigidbody& to) {
  // With no body on the food, the piece's new one keeps its own defaults.
  if (!from) return;
  to.SetMass(from->mass());
  to.SetDrag(from->drag());
  to.SetAngularDrag(from->angularDrag());
  to.SetUseGravity(from->useGravity());
  to.SetIsKinematic(from->isKinematic());
  to.SetConstraints(from->constraints());
  to.SetVelocity(from->velocity());
  to.SetAngularVelocity(from->angularVelocity());
}

}  // namespace

eng::Plane FoodObjectSlicer::LocalPlaneOf(const eng::GameObject& food, const eng::Camera& camera,
                                          const glm::vec3& startScreen, const glm::vec3& endScreen) {
  const eng::Ray a = camera.ScreenPointToRay(glm::vec2(startScreen));
  const eng::Ray b = camera.ScreenPointToRay(glm::vec2(endScreen));
  // The rays taken into the food's space: an affine map keeps the plane they span.
  const glm::mat4 toLocal = food.transform().worldToLocalMatrix();
  // The 3x3 part leaves out the translation, which must move the ray origins but not their
  // directions.
  const glm::mat3 dirs(toLocal);
  return eng::PlaneThroughRays(glm::vec3(toLocal * glm::vec4(a.origin, 1.0f)), dirs * a.direction,
                               glm::vec3(toLocal * glm::vec4(b.origin, 1.0f)), dirs * b.direction);
}

std::vector<eng::GameObject*> FoodObjectSlicer::Split(eng::GameObject& food, const eng::Camera& camera,
                                                      const glm::vec3& startScreen, const glm::vec3& endScreen) {
  const eng::Plane plane = LocalPlaneOf(food, camera, startScreen, endScreen);
  if (!plane.IsValid()) return {};
  return Split(food, plane);
}

std::vector<eng::GameObject*> FoodObjectSlicer::Split(eng::GameObject& food, const eng::Plane& localPlane) {
  // A food that has been cut stays around until its queued destruction, and must not be cut a
  // second time.
  if (food.IsDestroyQueued()) return {};
  auto* renderer = food.GetComponent<eng::render::MeshRenderer>();
  if (!renderer || !renderer->mesh) {
    eng::Log::Warning("FoodObjectSlicer: " + food.name() + " has no mesh to cut");
    return {};
  }
  eng::SliceResult cut = slicer_.Slice(*renderer->mesh, localPlane);
  if (!cut.IsCut()) return {};

  eng::Engine& engine = food.engine();
  const auto* target = food.GetComponent<CutFoodTarget>();
  const glm::vec4 inside = target ? target->insideColor : glm::vec4(1.0f);
  const auto* body = food.GetComponent<eng::Rigidbody>();
  const std::vector<CutFoodSliceHandler*> handlers = food.GetComponents<CutFoodSliceHandler>();
  const auto materials = renderer->materials();
  const eng::Transform& from = food.transform();

  std::vector<eng::GameObject*> pieces;
  pieces.reserve(cut.pieces.size());
  // The pieces are wired up whole before any of them wakes.
  engine.BeginConstruction();
  for (std::size_t i = 0; i < cut.pieces.size(); ++i) {
    eng::SlicePiece& piece = cut.pieces[i];
    PaintCap(piece, inside);
    eng::GameObject& obj = engine.CreateObject(food.name() + "_" + std::to_string(i), food.parent());
    obj.SetTag(food.tag());
    obj.SetLayer(food.layer());
    // The pieces' meshes are in the food's local units, so the same parent and the same local pose
    // put them exactly where the food was.
    obj.transform().SetLocalPosition(from.localPosition());
    obj.transform().SetLocalRotation(from.localRotation());
    obj.transform().SetLocalScale(from.localScale());

    // The mesh data is moved out of the piece here, so painting the cap has to come first and
    // later steps read from the new mesh.
    auto mesh = std::make_shared<eng::render::Mesh>(std::move(piece.mesh), renderer->mesh->name);
    auto& pieceRenderer = obj.AddComponent<eng::render::MeshRenderer>();
    pieceRenderer.mesh = mesh;
    pieceRenderer.materials() = materials;
    auto& collider = obj.AddComponent<eng::MeshCollider>();
    collider.SetConvex(true);
    collider.SetMesh(ConvexColliderPoints(mesh->positions), {});
    auto& pieceBody = obj.AddComponent<eng::Rigidbody>();
    CopyBody(body, pieceBody);
    // A whole food stands still (kinematic); its pieces are loose: they fall
    // and take the parting push.
    pieceBody.SetIsKinematic(false);
    pieceBody.SetUseGravity(true);
    if (target) obj.AddComponent<CutFoodTarget>().CopySettingsFrom(*target);
    // Each piece gets the handlers too, so cutting it again notifies them in turn.
    for (const CutFoodSliceHandler* handler : handlers) handler->CopyTo(obj);
    pieces.push_back(&obj);
  }
  engine.EndConstruction();

  // The handlers called next belong to this food, which relies on Destroy only queueing the
  // removal.
  engine.Destroy(&food);
  for (CutFoodSliceHandler* handler : handlers) handler->OnSliced(pieces);
  return pieces;
}

}  // namespace cutfood
