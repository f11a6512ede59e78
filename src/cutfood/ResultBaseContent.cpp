/*
 * Writes the pictures and texts of one result row. SetData fills the row of a served guest, and
 * SetPiecesRequest then replaces just its two percent texts, so the order matters; SetUnserved is
 * the alternative for a guest who got nothing. Each widget is checked before use, so one left
 * unset in the scene doesn't stop the others.
 */
#include "cutfood/ResultBaseContent.h"

#include "core/Define.h"
#include "cutfood/CutFoodRules.h"
#include "cutfood/ResultManager.h"
#include "cutfood/ResultRowTexts.h"
#include "platform/engine/GameObject.h"
#include "ui/SpriteController.h"

void ResultBaseContent::SetData(int _guestNo, int _targetPerCent, int _resultPercent, CutResultList _cutResult) {
  if (auto* picture = charaImage.Get())
    if (auto* result = ResultManager::Instance())
      if (const std::string sprite = result->GetCharaSprite(_guestNo); !sprite.empty()) picture->SetTextureName(sprite);
  if (auto* text = targetPercentText.Get()) text->SetText(std::to_string(_targetPerCent) + "%");
  if (auto* text = resultPercentText.Get()) text->SetText(std::to_string(_resultPercent) + "%");

  // Undoes the grey tint and hidden stars of SetUnserved, should the same row be filled again.
  if (auto* picture = charaImage.Get()) picture->SetColor(glm::vec4(1.0f));
  if (auto* stars = rankStarsRoot.Get()) stars->SetActive(true);
  int lit = 0;
  switch (_cutResult) {
    case CutResultList::PERFECT: lit = 3; break;
    case CutResultList::EXCELLENT: lit = 2; break;
    case CutResultList::GOOD: lit = 1; break;
    case CutResultList::BAD: lit = 0; break;
    default: return;  // not a grade: stars and points stay as they are
  }
  // Stars light from the left of the array: EXCELLENT gives lit = 2, so stars 0 and 1 take the
  // first sprite and star 2 the second.
  for (std::size_t i = 0; i < rankStarsImage.size(); ++i)
    if (auto* star = rankStarsImage[i].Get())
      star->SetTextureName(rankStarsSpriteList[static_cast<int>(i) < lit ? 0 : 1]);
  if (auto* text = getScore.Get()) text->SetText(std::to_string(cutfood::PointsOf(_cutResult)));
}

void ResultBaseContent::SetPiecesRequest(int _pieces, int _errorPer) {
  // The 0 stands in the percent's place and is ignored while _pieces is positive; with no pieces
  // the text would read "0%".
  if (auto* text = targetPercentText.Get()) text->SetText(cutfood::AskedText(_pieces, 0));
  if (auto* text = resultPercentText.Get()) text->SetText(cutfood::CutText(_pieces, 0, _errorPer));
}

void ResultBaseContent::SetUnserved(int _guestNo) {
  if (auto* picture = charaImage.Get()) {
    const auto* result = ResultManager::Instance();
    // The empty seat also serves when there is no ResultManager. A kind beyond the picture list
    // comes back empty, and the row keeps the picture it had.
    const std::string sprite = _guestNo >= 0 && result ? result->GetCharaSprite(_guestNo) : emptySeatSprite;
    if (!sprite.empty()) picture->SetTextureName(sprite);
    picture->SetColor({0.55f, 0.55f, 0.55f, 0.7f});  // waited, and went without
  }
  for (const auto& ref : {targetPercentText, getScore})
    if (auto* text = ref.Get()) text->SetText(cutfood::NOT_SERVED);
  if (auto* text = resultPercentText.Get())
    text->SetText(Define::IsEnglishLanguage() ? cutfood::NOT_SERVED_CUT : "未提供");
  if (auto* stars = rankStarsRoot.Get()) stars->SetActive(false);
}
