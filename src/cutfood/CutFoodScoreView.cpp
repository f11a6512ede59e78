/*
 * Polls the slice total each frame and rewrites the text only when it differs from the last one
 * shown.
 */
#include "cutfood/CutFoodScoreView.h"

#include "cutfood/CutFoodScoreModel.h"
#include "platform/engine/GameObject.h"

void CutFoodScoreView::Update() {
  const int slices = CutFoodScoreModel::Of(engine()).slices();
  if (slices == shown) return;
  if (text.IsEmpty())
    for (const auto& c : gameObject().components())
      if (auto ref = c->InterfaceRef<eng::TextTarget>()) {
        text = ref;
        break;
      }
  auto* target = text.Get();
  if (!target) return;
  // Stored only once a target is found, so a missing text is tried again next frame.
  shown = slices;
  std::string out = format;
  const std::string number = std::to_string(slices);
  // Resumes the search behind the inserted number.
  for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size()))
    out.replace(at, 3, number);
  target->SetText(out);
}
