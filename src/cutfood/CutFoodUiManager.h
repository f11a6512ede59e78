#pragma once
// The cut-food game's heads-up display: the request, the stage bar with one
// mark per guest, the cut-point markers, the two pieces' share labels, the
// result of each cut (error text, stars, grade effect, confetti, sound), the
// saved-points counter with its count-up, the tutorial hint, the upgrade
// button that buys decorations, and the time gauge.
#include <array>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "cutfood/CutFoodReceivers.h"
#include "cutfood/CutFoodRules.h"
#include "cutfood/CutResultList.h"
#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sequence.h"

class CutPointsPopup;
class SpriteController;
class TutorialAnimation;
namespace eng {
class Camera;
namespace render {
class BaseSprite;
class SlicedSprite;
class TextMesh;
}  // namespace render
}  // namespace eng

class CutFoodUiManager : public SingletonCustom<CutFoodUiManager>,
                         public CutFoodShareDisplay,
                         public CutFoodKnifeHud {
 public:
  static constexpr int INIT_UPGRADE_POINT = 1000;
  static constexpr int UPGRADE_MAX = 10;
  // The stage bar's marks stand this far apart, the first one's middle half a
  // step plus a little in from the bar's start; the bar is a step per mark
  // plus this much, so the marks keep the same margin at both ends.
  static constexpr float kStageMarkStep = 32.5f;
  static constexpr float kStageMarkFirstX = 20.0f;
  static constexpr float kStageBarPad = 7.5f;
  // The price stands left of its "pts" on the upgrade button; "MAX" alone is centred.
  static constexpr float kUpgradePriceX = -14.0f;
  static constexpr glm::vec4 STAGE_COLOR_NONE{92 / 255.0f, 92 / 255.0f, 92 / 255.0f, 1.0f};

  // Scene settings.
  eng::Ref<eng::GameObject> cutPointAnchor;
  eng::Ref<eng::render::TextMesh> scoreText, addScoreText;
  std::array<eng::Ref<eng::render::TextMesh>, 2> stageText;
  eng::Ref<eng::GameObject> stageRoot, nextLevelHolder;
  std::vector<eng::Ref<eng::render::BaseSprite>> stageSprite;
  eng::Ref<eng::render::SlicedSprite> stageLine;
  std::array<eng::Ref<SpriteController>, 3> rankStar;
  eng::Ref<eng::GameObject> rankStarRoot;
  eng::Ref<eng::render::TextMesh> targetRequestText, errorPerText;
  eng::Ref<eng::GameObject> targetRequestRoot, errorPerRoot;
  std::vector<eng::Ref<eng::GameObject>> resultEffectAnchor;
  std::array<std::shared_ptr<const eng::Template>, 4> gradeEffects;
  std::array<eng::Ref<eng::render::TextMesh>, 2> eachFoodPercent;
  eng::Ref<eng::GameObject> eachFoodPercentRoot;
  std::shared_ptr<const eng::Template> confetti;
  eng::Ref<eng::GameObject> confettiParent;
  eng::Ref<TutorialAnimation> tutorial;
  eng::Ref<eng::render::TextMesh> upgradePointText, upgradePointLevel;
  eng::Ref<eng::GameObject> upgradePointUnit;  // "pts" after the price; hidden once all are bought
  eng::Ref<eng::GameObject> upgradeButton;
  eng::Ref<CutPointsPopup> pointsPopup;  // the "+points" each graded cut shows
  eng::Ref<eng::Camera> hudCamera;  // the 2-D camera the labels are placed for
  // The time gauge: three bars whose x scale is the fill fraction.
  eng::Ref<eng::GameObject> gaugeGreen, gaugeBlue, gaugeOrange;
  eng::Ref<eng::GameObject> timeGaugeRoot;
  // What a new player reads: the seconds left beside the gauge, which guest
  // of how many is being served, and the request's bubble, sized to its text
  // (its holder marks the bubble's right edge).
  eng::Ref<eng::render::TextMesh> timeText, guestCountText;
  eng::Ref<eng::render::SlicedSprite> targetRequestBack;
  float requestPadding = 70.0f;
  float requestMinWidth = 180.0f;

  int nextUpgradePoint = INIT_UPGRADE_POINT;
  glm::vec2 defAddScoreTextLocalPos{0.0f};

  static glm::vec4 StageColorOf(CutResultList grade);

  void Init();
  void UpdateMethod() {}
  // Every frame: the gauge's bars, the seconds left and the guest counter.
  void UpdateTimeGauge();
  // Clears the play area's bars for the result screen.
  void HideGameHud();
  void SetCutPointActive(bool _active) override;
  void SetCutPointActiveAllPlayer(bool _active) { SetCutPointActive(_active); }
  void ShowTargetRequest();
  void HideTargetRequest();
  void ShowStageUI(int _nowGuestNo = -1);
  void HideStageUI();
  void ShowEachFoodPercent(int _percent_0, int _percent_1, glm::vec3 _worldPos_0, glm::vec3 _worldPos_1) override;
  void HideEachFoodPercent();
  // The graded cut's error, stars, effect and sound.
  void ViewPercentDirection(int _playerNo, const cutfood::CutOutcome& _outcome, float _viewTime);
  void SetScoreText(int _score);
  void PlayAddScoreAnim();
  void PlaySeRateCountUp();
  void StopAddScoreAnim();
  void ShowTutorial();
  void HideTutorial() override;
  void ShowUpgradeButton();
  void HideUpgradeButton();
  void SetUpgradePoint();
  void ClickUpgradeBtn();
  void OnDisable() override;

  // The error text a cut shows ("+3%", "-12%"; "25%" for equal pieces).
  static std::string ErrorText(int error, bool isTargetPercent);
  bool IsCountingUp() const { return IsSequenceRunning(countUpSound); }

 private:
  // What the time gauge's texts last showed.
  struct GaugeTexts {
    int seconds = -1, guest = -1, guests = -1;
    bool english = true;
    bool operator==(const GaugeTexts&) const = default;
  };
  GaugeTexts gaugeTextsShown;

  eng::Sequence _ViewPercentDirection(int _playerNo, cutfood::CutOutcome _outcome, float _viewTime);
  eng::Sequence _RepeatCountUpSound();
  eng::SequenceHandle countUpSound;
};
