#pragma once
// The moving dashed line between two anchors: about `baseLineCount` dashes,
// each two thirds of a period long, run from the start anchor towards the end
// anchor at `moveSpeed` periods a second and are cut off at both anchors. It
// works on its own after every frame's other work; the dash objects are
// pooled (the first dash is `linePiece` itself, more come from
// `pieceTemplate` under this object, surplus ones are removed).
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "cutfood/effects/CutFoodBrokenLinePiece.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

class CutFoodBrokenLine : public eng::Component {
 public:
  struct BothPosition {
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    glm::vec3 CenterPos() const { return (startPos + endPos) * 0.5f; }
    float Length() const;
  };

  // Settings.
  eng::Ref<eng::GameObject> startAnchor, endAnchor;
  eng::Ref<CutFoodBrokenLinePiece> linePiece;         // the first dash
  std::shared_ptr<const eng::Template> pieceTemplate;  // what further dashes are made from

  float lineLength = 0.2f;  // recomputed every frame
  float lineSpace = 0.1f;   // recomputed every frame
  float moveSpeed = 1.0f;
  int baseLineCount = 10;
  float timer = 0.0f;
  int lineCount = 0;
  std::vector<BothPosition> linePos;
  float lineAngleZ = 0.0f;
  std::vector<eng::Ref<CutFoodBrokenLinePiece>> lineObjList;

  inline static constexpr float DASH_LOCAL_Z = 6.0f;

  void Start() override;
  void LateUpdate() override;

 private:
  void Layout(const glm::vec3& from, const glm::vec3& to);
  void SyncPool();
  bool warnedNoTemplate_ = false;
};
