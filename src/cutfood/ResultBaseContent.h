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
  eng::Ref<eng::GameObject> rankStarsRoot;  // holder of the stars, hidden for a guest not served
  std::string emptySeatSprite = "guest_none";  // the picture of a guest who never came

  void SetData(int _guestNo, int _targetPerCent, int _resultPercent, CutResultList _cutResult);
  // After SetData, for a guest who asked for equal pieces: the count asked
  // and how far the cut pieces were from equal.
  void SetPiecesRequest(int _pieces, int _errorPer);
  // A guest the game ended before serving: the guest greyed (the empty seat
  // for a guest not yet come, _guestNo < 0), a dash in every column, no stars.
  void SetUnserved(int _guestNo);
};
