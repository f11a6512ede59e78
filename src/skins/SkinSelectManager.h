#pragma once
// The large 3-D preview of the skin picked on the skin-select screen. Each
// skin's model is made the first time it is shown and then kept, hidden
// while another one is shown.
#include <memory>
#include <vector>

#include "platform/render/Material.h"

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

class SkinListManager;

class SkinSelectManager : public ComponentExtension {
 public:
  // Scene settings.
  eng::Ref<eng::GameObject> rootUniformOperation;         // parent of the preview model
  eng::Ref<eng::GameObject> rootUniformOutlineOperation;  // parent of its outline copy
  float AUTO_ROT_SPEED = 40.0f;                           // degrees a second while turning on its own
  // The outline: a copy a little larger, behind the model, in this material
  // (black: painted meshes multiply their paint by the material's colour).
  std::shared_ptr<eng::render::Material> outlineMaterial;
  float outlineScale = 1.05f;

  eng::Ref<eng::GameObject> skinObj;
  eng::Ref<eng::GameObject> outlineSkinObj;
  std::vector<eng::Ref<eng::GameObject>> charaObj;  // one per skin number, made on first use
  int selectUniformNo = 0;
  float rotIntervalTime = 0.0f;  // seconds before the model starts to turn on its own
  bool isAutoRot = true;

  // Shows skin _no; _nowUerNo (the skin in use) is not needed for that.
  void SetUniformNo(int _no, int _nowUerNo = 0);
  int GetSelectUniformNo() const { return selectUniformNo; }
  // The preview model of a skin, or nullptr before it was first shown.
  eng::GameObject* PreviewOf(int _no) const;

  void Update() override;

 private:
  void MakeOutline(SkinListManager& list, int _no);
};
