/*
 * Keeps one preview model per skin number and shows one at a time: a pick hides the rest, then
 * wakes the kept model or has the catalogue build it. The outline copy is not kept but built anew
 * for the picked skin. A pick also restarts the rest time that Update counts down before it turns
 * both roots together.
 */
#include "skins/SkinSelectManager.h"

#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "skins/SkinLayer.h"
#include "skins/SkinListManager.h"

namespace {
void SetEuler(const eng::Ref<eng::GameObject>& obj, const glm::vec3& euler) {
  if (auto* o = obj.Get()) o->transform().SetLocalEulerAngles(euler);
}
}  // namespace

void SkinSelectManager::SetUniformNo(int _no, int /*_nowUerNo*/) {
  SkinListManager* list = SkinListManager::Instance();
  if (!list) return;
  if (charaObj.empty()) charaObj.resize(static_cast<std::size_t>(list->GetNum()));
  // An out-of-range number is logged, resets the skin in use and shows skin 0.
  _no = list->CheckNo(_no);
  rotIntervalTime = 1.0f;
  selectUniformNo = _no;
  // Both roots return to the same angle, because Update adds equal turns to each and the outline
  // must stay in line with the model.
  SetEuler(rootUniformOperation, {0.0f, 180.0f, 0.0f});
  SetEuler(rootUniformOutlineOperation, {0.0f, 180.0f, 0.0f});
  if (auto* old = skinObj.Get()) engine().Destroy(old);
  for (auto& chara : charaObj)
    if (auto* c = chara.Get()) c->SetActive(false);
  const int slot = _no;
  if (slot >= static_cast<int>(charaObj.size())) return;
  eng::Ref<eng::GameObject>& chara = charaObj[static_cast<std::size_t>(slot)];
  if (auto* existing = chara.Get()) {
    existing->SetActive(true);
  } else if (eng::GameObject* made = list->CreateChara(_no, rootUniformOperation.Get())) {
    // The layer is read through the reference, so rootUniformOperation must be live when a skin is
    // first shown.
    skins::UseLayerOf(*rootUniformOperation.Get(), *made);
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    chara = made->SelfRef();
  }
  if (auto* old = outlineSkinObj.Get()) engine().Destroy(old);
  isAutoRot = true;
  MakeOutline(*list, slot);
}

void SkinSelectManager::MakeOutline(SkinListManager& list, int _no) {
  eng::GameObject* root = rootUniformOutlineOperation.Get();
  // Without a root or a material the preview simply has no outline.
  if (!root || !outlineMaterial) return;
  eng::GameObject* made = list.CreateChara(_no, root);
  if (!made) return;
  skins::UseLayerOf(*root, *made);
  made->transform().SetLocalPosition(glm::vec3(0.0f));
  made->transform().SetLocalScale(glm::vec3(outlineScale));
  std::vector<eng::render::MeshRenderer*> renderers;
  made->GetComponentsInChildren(renderers, true);
  for (eng::render::MeshRenderer* r : renderers) r->SetSharedMaterial(outlineMaterial);
  outlineSkinObj = made->SelfRef();
}

eng::GameObject* SkinSelectManager::PreviewOf(int _no) const {
  if (_no < 0 || _no >= static_cast<int>(charaObj.size())) return nullptr;
  return charaObj[static_cast<std::size_t>(_no)].Get();
}

// After a short rest the preview turns slowly, so the character reads as 3-D.
void SkinSelectManager::Update() {
  if (!isAutoRot) return;
  const float dt = engine().clock().unscaledDeltaTime();
  if (rotIntervalTime > 0.0f) {
    // The frame that uses up the rest still returns, so turning starts on the next one. Unscaled
    // time keeps this going while the time scale is zero; at 40 degrees a second a full turn takes
    // 9 seconds.
    rotIntervalTime -= dt;
    return;
  }
  for (const auto* root : {&rootUniformOperation, &rootUniformOutlineOperation})
    if (auto* o = root->Get()) o->transform().Rotate({0.0f, AUTO_ROT_SPEED * dt, 0.0f});
}
