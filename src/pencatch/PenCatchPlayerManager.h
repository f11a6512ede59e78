#pragma once
// Sets the pen-catch game up and drives it every frame: creates the hand,
// keeps the wave, draws each wave's fall force, reads the tap and supplies the
// next pen. Pens are drawn among the kinds not used in the last 20.
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/SingletonCustom.h"
#include "pencatch/PenData.h"
#include "pencatch/PenRules.h"
#include "platform/engine/Ref.h"

class PenCatchPlayer;

class PenCatchPlayerManager : public SingletonCustom<PenCatchPlayerManager> {
 public:
  static constexpr int FIRST_WAVE_LIMIT = pen_rules::kFirstWaveLimit;
  static constexpr int SECOND_WAVE_LIMIT = pen_rules::kSecondWaveLimit;
  static constexpr float WAVE_SPEEDUP = pen_rules::kForcePerWaveMax;
  static constexpr float WAVE_SPEED_BASE = pen_rules::kForcePerWaveMin;
  static constexpr float PEN_MAX_SPEED = pen_rules::kForcePerWaveMax * pen_rules::kForceWaveMax;
  static constexpr float LENGTH_MIN_1 = pen_rules::kLengthMin;
  static constexpr float LENGTH_MAX = pen_rules::kLengthMax;
  static constexpr int WAVE_MAX = pen_rules::kWaveMax;
  static constexpr int FORCE_WAVE_MAX = pen_rules::kForceWaveMax;
  static constexpr int HISTORY_LENGTH = pen_rules::kHistoryLength;
  static constexpr int PEN_KINDS = static_cast<int>(PEN::MAX);

  // Scene settings.
  std::shared_ptr<const eng::Template> playerTemplate;
  eng::Ref<eng::GameObject> playerAnchor;
  eng::Ref<eng::GameObject> playerCamera;
  eng::Ref<eng::GameObject> createPenAnchor;
  std::vector<std::shared_ptr<const eng::Template>> pens;

  glm::vec3 PLAYER_LOCALPOS{0.0f, -0.9f, 5.61f};
  int playerNum = 1;

  void Init();
  void UpdateMethod();
  int GetCreatePenNum(int _prev);
  std::shared_ptr<const eng::Template> GetPenObject(int _num) const;
  eng::GameObject* GetCreatePenAnchor() const { return createPenAnchor.Get(); }
  int FirstWaveLimit() const { return FIRST_WAVE_LIMIT; }
  int SecondWaveLimit() const { return SECOND_WAVE_LIMIT; }
  void NextFlagCoutPlus() { ++nextFlagCout; }

  // The wave's fall force (and pen length), drawn at each wave rise.
  void CreatePenBase();

  // Read-outs.
  PenCatchPlayer* GetPlayer() const { return player.Get(); }
  int WaveNow() const { return waveNow; }
  const PenStatus& PencilNow() const { return pencilNow; }
  // For tests of the wave rules: start the game at another wave.
  void SetWaveForTest(int wave) { waveNow = wave; }

 private:
  void PlayerInit();
  std::vector<int>& History();

  eng::Ref<PenCatchPlayer> player;
  PenStatus pencilNow;
  std::array<PenData, PEN_KINDS> penDatas{};
  std::vector<int> penNumbers;
  int waveNow = 1;
  int nextFlagCout = 0;
  std::vector<int> localHistory_;  // when no scene manager keeps one
};
