/*
 * Init fills the pen table and creates the hand; UpdateMethod then runs each frame of a started,
 * unfinished game. The hand and the manager take turns: a finished round raises nextFlagCout, and
 * the next update here raises the wave, draws a new fall force and lets the hand's clock run
 * again. The hand calls back for its pens, which come from a history kept by the scene manager
 * when there is one.
 */
#include "pencatch/PenCatchPlayerManager.h"

#include <algorithm>

#include "frame/scene/SceneManager.h"
#include "input/TouchManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

void PenCatchPlayerManager::Init() {
  waveNow = 1;
  if (static_cast<int>(pens.size()) < PEN_KINDS)
    eng::Log::Error("PenCatchPlayerManager: " + std::to_string(pens.size()) + " pen templates, 30 expected");
  for (int i = 0; i < PEN_KINDS; ++i) {
    PenData& d = penDatas[static_cast<std::size_t>(i)];
    d.isInWave = false;
    // Kinds without a template hold null. The draw is limited to the number of templates, so it
    // doesn't pick them unless there are none at all.
    d.penObj = i < static_cast<int>(pens.size()) ? pens[static_cast<std::size_t>(i)] : nullptr;
    d.inWave = d.outWave = 0;
  }
  penNumbers.clear();
  for (int i = 0; i < PEN_KINDS; ++i) {
    penDatas[static_cast<std::size_t>(i)].isInWave = true;
    penNumbers.push_back(i);
  }
  // Creating the hand already draws its first pen, so the wave and the pen table must be ready by
  // now.
  PlayerInit();
  nextFlagCout = 0;
}

void PenCatchPlayerManager::PlayerInit() {
  if (!playerTemplate) {
    eng::Log::Error("PenCatchPlayerManager: no hand template");
    return;
  }
  eng::GameObject* hand = engine().Instantiate(*playerTemplate, playerAnchor.Get());
  if (!hand) return;
  hand->transform().SetLocalPosition(glm::vec3(0.0f));
  hand->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto* hander = hand->GetComponent<PenCatchPlayer>();
  if (!hander) {
    eng::Log::Error("PenCatchPlayerManager: the hand template has no PenCatchPlayer");
    return;
  }
  player = hander->SelfRef<PenCatchPlayer>();
  hand->SetActive(true);
  if (auto* cam = playerCamera.Get()) hand->SetParent(cam, true);
  // Set after the move to the camera and before the hand's Init, which records this place as its
  // default and puts the carrier above it.
  hand->transform().SetLocalPosition(PLAYER_LOCALPOS);
  hander->Init();
}

void PenCatchPlayerManager::UpdateMethod() {
  auto* game = PenCatchGameManager::Instance();
  if (!game || !game->IsGameStart() || game->IsGameEnd()) return;
  PenCatchPlayer* hand = player.Get();
  // With playerNum 1, a single finished round is enough.
  if (nextFlagCout == playerNum) {
    waveNow = pen_rules::NextWave(waveNow);
    if (hand) {
      hand->nextPen = true;
      // Forgets the last pen's stay in the catch zone, so it can't count as a catch of the new
      // one.
      hand->isStay = false;
    }
    nextFlagCout = 0;
    for (int i = 0; i < PEN_KINDS; ++i) {
      penDatas[static_cast<std::size_t>(i)].isInWave = true;
      penNumbers.push_back(i);
    }
    CreatePenBase();
  }
  // The tap comes before the hand's own update. A tap in the frame where the window runs out is
  // therefore still judged, while one in the frame of the release comes too early and is ignored.
  if (auto* touch = TouchManager::Instance(); touch && touch->CheckTouchDown(0) && hand) hand->CheckChatch();
  if (hand) hand->UpdateMethod();
}

void PenCatchPlayerManager::CreatePenBase() {
  eng::Random& random = engine().random();
  // Length first, then force: swapping the two draws would change the game a seed gives. In wave 4
  // the force lies between 40 and 100.
  pencilNow.length = random.Range(LENGTH_MIN_1, LENGTH_MAX);
  const pen_rules::FloatRange force = pen_rules::FallForceRange(waveNow);
  pencilNow.speed = random.Range(force.min, force.max);
}

std::vector<int>& PenCatchPlayerManager::History() {
  if (auto* scenes = SceneManager::Instance()) return scenes->penHistory;
  return localHistory_;
}

// The previous number isn't needed, because the history already rules out repeats.
int PenCatchPlayerManager::GetCreatePenNum(int /*_prev*/) {
  std::vector<int>& history = History();
  const int kinds = std::min(static_cast<int>(pens.size()), PEN_KINDS);
  return pen_rules::DrawPen(engine().random(), history, kinds);
}

std::shared_ptr<const eng::Template> PenCatchPlayerManager::GetPenObject(int _num) const {
  // Rejects numbers such as 100, which penNumPrev holds until the first draw.
  if (_num < 0 || _num >= PEN_KINDS) {
    eng::Log::Error("GetPenObject: pen number out of range: " + std::to_string(_num));
    return nullptr;
  }
  return penDatas[static_cast<std::size_t>(_num)].penObj;
}
