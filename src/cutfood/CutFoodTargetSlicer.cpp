/*
 * Carries a swipe from the screen to its result: the foods marked with IsCut are split, their
 * pieces are fitted for physics and registered, and the first piece's share of the volume is
 * reported. The marks must therefore be set before Split is called. IsSplitSuccess is cleared at
 * the start and set once at least one food has been split and measured. In percent mode the shares
 * are shown half a second later by a delayed call.
 */
#include "cutfood/CutFoodTargetSlicer.h"

#include <vector>

#include "cutfood/ColliderPoints.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodReceivers.h"
#include "cutfood/CutFoodTarget.h"
#include "cutfood/CutFoodTargetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The piece keeps the convex collider the slicer gave it; any other mesh
// collider is replaced by a convex one of the piece's mesh.
void EnsureConvexCollider(eng::GameObject& piece, const eng::MeshData& mesh) {
  auto* collider = piece.GetComponent<eng::MeshCollider>();
  if (collider && collider->convex()) return;
  // The old collider is removed first, so the piece ends up with the convex one alone.
  if (collider) piece.engine().Destroy(collider);
  auto& fresh = piece.AddComponent<eng::MeshCollider>();
  fresh.SetConvex(true);
  fresh.SetMesh(cutfood::ConvexColliderPoints(mesh.positions), {});
}

}  // namespace

void CutFoodTargetSlicer::Split(const glm::vec3& startScreenPos, const glm::vec3& endScreenPos) {
  IsSplitSuccess = false;
  auto* manager = CutFoodTargetManager::Instance();
  eng::Camera* cam = camera.Get();
  if (!manager || !cam) {
    if (!cam) eng::Log::Warning("CutFoodTargetSlicer: no camera to cut through");
    return;
  }
  // The marked foods first: cutting changes the list.
  std::vector<eng::Ref<eng::GameObject>> marked;
  // Kept as references, so a food that goes while an earlier one is being cut is noticed in the
  // next loop.
  for (CutFoodTarget* target : manager->GetCutFoodTargetList(playerNo))
    if (target->IsCut) marked.push_back(target->gameObject().SelfRef());

  for (const auto& ref : marked) {
    eng::GameObject* food = ref.Get();
    if (!food || food->IsDestroyQueued()) continue;
    const std::vector<eng::GameObject*> pieces = slicer.Split(*food, *cam, startScreenPos, endScreenPos);
    // Fewer than two pieces means the food was not divided, so there is nothing to report.
    if (pieces.size() < 2) continue;

    std::vector<double> volumes;
    for (eng::GameObject* piece : pieces) {
      auto* renderer = piece->GetComponent<eng::render::MeshRenderer>();
      const eng::MeshData* mesh = renderer && renderer->mesh ? renderer->mesh.get() : nullptr;
      // Added even for a piece without a mesh, so that a volume's index stays equal to its piece's
      // index.
      volumes.push_back(CutFoodGameManager::VolumeOfMesh(mesh));
      if (mesh) EnsureConvexCollider(*piece, *mesh);
      if (auto* body = piece->GetComponent<eng::Rigidbody>()) body->SetUseGravity(true);
      if (auto* target = piece->GetComponent<CutFoodTarget>()) {
        target->TargetPlayerNo = playerNo;
        // Needs the owner set above; a piece that is already registered is not listed twice.
        target->Init();
      }
    }
    double total = 0.0;
    for (const double v : volumes) total += v;
    // Without volume there are no shares, so no cut is reported, although the pieces already exist
    // and are registered.
    if (!(total > 0.0)) {
      eng::Log::Warning("CutFoodTargetSlicer: the pieces of " + food->name() + " hold no volume");
      continue;
    }
    // Volumes of 3 and 1 give 75 here and 25 for the second piece.
    const int resultPer = cutfood::SharePercent(volumes, 0);
    // Called in both modes and before the next food is cut, so one swipe through two foods reports
    // twice.
    if (auto* receiver = engine().FindObjectOfType<CutFoodCutReceiver>()) receiver->CutFood(playerNo, resultPer);

    if (manager->IsTargetPercent) {
      const int share0 = resultPer, share1 = cutfood::SharePercent(volumes, 1);
      // The delayed call holds references because a piece may be gone by then; if either is, no
      // shares are shown.
      const eng::Ref<eng::GameObject> piece0 = pieces[0]->SelfRef(), piece1 = pieces[1]->SelfRef();
      WaitAfterExec(0.5f, [this, share0, share1, piece0, piece1] {
        auto* display = engine().FindObjectOfType<CutFoodShareDisplay>();
        if (!display || !piece0 || !piece1) return;
        display->ShowEachFoodPercent(share0, share1, piece0->transform().position(), piece1->transform().position());
      });
    }
    IsSplitSuccess = true;
  }
}
