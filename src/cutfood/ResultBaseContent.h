#pragma once
// One row of the cut-food result screen: the guest's picture, the share the
// guest asked for and the one cut, the stars of the grade and its points.
#include <array>
#include <string>

#include "cutfood/CutResultList.h"
#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

class SpriteController;

class ResultBaseContent : public ComponentExtension {
 public:
  // Scene settings.
  eng::Ref<SpriteController> charaImage;
  eng::Ref<eng::TextTarget> targetPercentText;
  eng::Ref<eng::TextTarget> resultPercentText;
  eng::Ref<eng::TextTarget> getScore;
  std::array<eng::Ref<SpriteController>, 3> rankStarsImage;
  std::array<std::string, 2> rankStarsSpriteList{"rank_star", "rank_star_none"};  // lit, unlit

  void SetData(int _guestNo, int _targetPerCent, int _resultPercent, CutResultList _cutResult);
};
