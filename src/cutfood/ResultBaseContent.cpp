#include "cutfood/ResultBaseContent.h"

#include "cutfood/CutFoodRules.h"
#include "cutfood/ResultManager.h"
#include "ui/SpriteController.h"

void ResultBaseContent::SetData(int _guestNo, int _targetPerCent, int _resultPercent, CutResultList _cutResult) {
  if (auto* picture = charaImage.Get())
    if (auto* result = ResultManager::Instance())
      if (const std::string sprite = result->GetCharaSprite(_guestNo); !sprite.empty()) picture->SetTextureName(sprite);
  if (auto* text = targetPercentText.Get()) text->SetText(std::to_string(_targetPerCent) + "%");
  if (auto* text = resultPercentText.Get()) text->SetText(std::to_string(_resultPercent) + "%");

  int lit = 0;
  switch (_cutResult) {
    case CutResultList::PERFECT: lit = 3; break;
    case CutResultList::EXCELLENT: lit = 2; break;
    case CutResultList::GOOD: lit = 1; break;
    case CutResultList::BAD: lit = 0; break;
    default: return;  // not a grade: stars and points stay as they are
  }
  for (std::size_t i = 0; i < rankStarsImage.size(); ++i)
    if (auto* star = rankStarsImage[i].Get())
      star->SetTextureName(rankStarsSpriteList[static_cast<int>(i) < lit ? 0 : 1]);
  if (auto* text = getScore.Get()) text->SetText(std::to_string(cutfood::PointsOf(_cutResult)));
}
