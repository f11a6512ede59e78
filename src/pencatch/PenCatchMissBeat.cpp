/*
 * Runs a one-shot sequence from Update: it polls the game until it has ended, then Begin records
 * the hand's pose and shows the dim and the stamp. From the next frame Step works out each pose
 * from the elapsed time alone. Once the result panel is active, Step hands over to GiveWay, which
 * fades both pictures out and switches them off. started_ is not cleared here, so one component
 * plays the sequence once.
 */
#include "pencatch/PenCatchMissBeat.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayer.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {
constexpr float kPi = 3.14159265f;

void SetAlpha(eng::ColorTarget* target, float alpha) {
  if (!target) return;
  glm::vec4 c = target->GetColor();
  c.a = alpha;
  target->SetColor(c);
}
}  // namespace

void PenCatchMissBeat::Update() {
  const float dt = engine().clock().deltaTime();
  if (!started_) {
    const PenCatchGameManager* game = PenCatchGameManager::Instance();
    if (game && game->IsGameEnd()) Begin();
    // The first Step waits for the next frame, so the time spent before the miss is not counted.
    return;
  }
  if (playing_) Step(dt);
  if (givingWay_) GiveWay(dt);
}

void PenCatchMissBeat::Begin() {
  started_ = true;
  playing_ = true;
  elapsed_ = 0.0f;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopScreenBgm();
    // One of the three, chosen by the count: the game's random draws stay as they were.
    const int score = PenCatchGameManager::Instance() ? PenCatchGameManager::Instance()->Score() : 0;
    // The three failure sounds must stay consecutive in SE_INDEX. A score of 7 gives 7 % 3 = 1,
    // the second one; abs keeps the offset from going negative.
    const auto clip = static_cast<SE_INDEX>(static_cast<int>(SE_INDEX::SE_PEN_FAILURE_1) + std::abs(score) % 3);
    audio->SePlay(clip);
    eng::Log::Info("miss: " + std::string(IndexName(clip)) + ", the game-over beat");
  }
  if (const PenCatchPlayerManager* players = PenCatchPlayerManager::Instance())
    if (PenCatchPlayer* hand = players->GetPlayer()) {
      hand_ = hand->gameObject().SelfRef();
      // Step adds its offsets to this recorded pose rather than to the current one, so they don't
      // build up from frame to frame.
      handStart_ = hand->transform().localPosition();
      handStartRotZ_ = hand->transform().localEulerAngles().z;
    }
  if (eng::GameObject* d = dimObj.Get()) d->SetActive(true);
  SetAlpha(dim.Get(), 0.0f);
  if (eng::GameObject* s = stampObj.Get()) {
    s->SetActive(true);
    s->transform().SetLocalScale(glm::vec3(0.4f));
    s->transform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f});  // stamped on, a little askew
  }
  SetAlpha(stamp.Get(), 0.0f);
}

void PenCatchMissBeat::Step(float dt) {
  elapsed_ += dt;
  const float t = elapsed_;
  // The hand: a shake that dies away, then a slow sag as if it gave up.
  if (eng::GameObject* hand = hand_.Get()) {
    // The width shrinks in a straight line, from 0.07 at the start to 0.035 at 0.225 s and 0 at
    // 0.45 s. The sag starts only then, so the two never mix.
    const float shake = t < SHAKE_TIME ? SHAKE_WIDTH * (1.0f - t / SHAKE_TIME) * std::sin(2.0f * kPi * SHAKE_HERTZ * t) : 0.0f;
    const float sag = t > SHAKE_TIME ? std::min(1.0f, (t - SHAKE_TIME) / 0.4f) : 0.0f;
    // Ease-out: halfway through the 0.4 s sag the hand is already 0.75 of the way down, and it
    // slows to a stop at 1.
    const float eased = sag * (2.0f - sag);
    hand->transform().SetLocalPosition(handStart_ + glm::vec3(shake, -SAG_DEPTH * eased, 0.0f));
    glm::vec3 e = hand->transform().localEulerAngles();
    // The shake also tilts the hand, by at most 0.07 * 60 = 4.2 degrees.
    e.z = handStartRotZ_ + shake * 60.0f - SAG_TILT * eased;
    hand->transform().SetLocalEulerAngles(e);
  }
  SetAlpha(dim.Get(), DIM_ALPHA * std::min(1.0f, t / DIM_TIME));
  // The stamp pops in over the first tenth of a second and settles.
  if (eng::GameObject* s = stampObj.Get()) {
    const float pop = std::min(1.0f, t / 0.12f);
    // At pop 0.5 the scale is 0.7 * 1.25 = 0.875. At pop 1 the extra term is switched off, so the
    // stamp rests at exactly 1.
    const float overshoot = 1.0f + 0.25f * std::sin(kPi * pop) * (pop < 1.0f ? 1.0f : 0.0f);
    s->transform().SetLocalScale(glm::vec3((0.4f + 0.6f * pop) * overshoot));
    SetAlpha(stamp.Get(), pop);
  }
  const eng::GameObject* result = resultRoot.Get();
  // Update tests givingWay_ after Step, so the fade begins in this same frame. With no result
  // panel set, the dim and the stamp stay up.
  if (result && result->activeInHierarchy()) {
    playing_ = false;
    givingWay_ = true;
    fade_ = 1.0f;
  }
}

void PenCatchMissBeat::GiveWay(float dt) {
  fade_ = std::max(0.0f, fade_ - dt / GIVE_WAY_TIME);
  SetAlpha(dim.Get(), DIM_ALPHA * fade_);
  SetAlpha(stamp.Get(), fade_);
  // The objects are switched off only once both alphas have been written as 0.
  if (fade_ > 0.0f) return;
  givingWay_ = false;
  if (eng::GameObject* d = dimObj.Get()) d->SetActive(false);
  if (eng::GameObject* s = stampObj.Get()) s->SetActive(false);
}
