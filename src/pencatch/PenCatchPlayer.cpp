/*
 * Each pen runs on one clock, nextDropTime: it counts down while nextPen is set, releases the pen
 * below 0 and closes the round below -CATCH_WINDOW. The trigger callbacks keep isStay, which
 * CheckChatch reads on a tap to tell a catch from a miss. pushed means that no tap is awaited, so
 * it is true before a release and again after the first tap. Closing a caught round prepares the
 * next pen and reports to the manager, whose next update sets nextPen again. The dip after a catch
 * is a separate state machine, stepped by HandMove.
 */
#include "pencatch/PenCatchPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenRules.h"
#include "pencatch/PenCatchUiManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "save/GameSaveData.h"

namespace {
constexpr const char* kPenTag = "Respawn";

void PlayOneOf(eng::Random& random, SE_INDEX a, SE_INDEX b, SE_INDEX c) {
  // Drawn before the audio check, so the random sequence is the same with or without an audio
  // manager.
  const int pick = random.Range(0, 3);
  if (auto* audio = AudioManager::Instance()) audio->SePlay(pick == 0 ? a : pick == 1 ? b : c);
}
}  // namespace

float PenCatchPlayer::Dt() const { return engine().clock().deltaTime(); }

double PenCatchPlayer::SinceRelease() const { return engine().clock().time() - releaseTime_; }

void PenCatchPlayer::Init() {
  nextPen = true;
  isStay = false;
  // Taps before the first release are ignored.
  pushed = true;
  SetNextDropTime();
  CreatePen();
  ShowHand(false);
  SkinSetting();
  // The manager must have placed the hand before Init, because this position is what each round
  // and each dip returns to.
  defaultHandPos = transform().position();
}

void PenCatchPlayer::ShowHand(bool closed) {
  if (auto* open = Hand[0].Get()) open->SetActive(!closed);
  if (auto* shut = Hand[1].Get()) shut->SetActive(closed);
}

void PenCatchPlayer::SkinSetting() {
  const int selected = GameSaveData::GetSelectSkinNo();
  // A selected number outside the list switches every skin off. The closed list may be shorter
  // than the open one.
  for (std::size_t i = 0; i < openHandSkin.size(); ++i) {
    const bool on = static_cast<int>(i) == selected;
    if (auto* o = openHandSkin[i].Get()) o->SetActive(on);
    if (i < closeHandSkin.size())
      if (auto* c = closeHandSkin[i].Get()) c->SetActive(on);
  }
}

void PenCatchPlayer::SetNextDropTime() {
  auto* manager = PenCatchPlayerManager::Instance();
  // UpdateMethod calls this before the manager raises the wave, so the delay after a catch in wave
  // 9 is drawn from wave 9's range.
  const int wave = manager ? manager->WaveNow() : 1;
  const pen_rules::DelayRanges settings{{RAND_TIME_MIN_1, RAND_TIME_MAX_1},
                                        {RAND_TIME_MIN_2, RAND_TIME_MAX_2},
                                        {RAND_TIME_MIN_3, RAND_TIME_MAX_3}};
  const pen_rules::FloatRange delay = pen_rules::ReleaseDelayRange(wave, settings);
  nextDropTime = engine().random().Range(delay.min, delay.max);
}

void PenCatchPlayer::CreatePen() {
  // Clears what the last round left on the body: its speed, gravity and the FreezeAll set by a
  // catch.
  if (auto* body = pencilRigid.Get()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->SetUseGravity(false);
    body->SetConstraints(eng::RigidbodyConstraints::None);
  }
  auto* manager = PenCatchPlayerManager::Instance();
  if (!manager) return;
  penNumPrev = manager->GetCreatePenNum(penNumPrev);
  if (auto tmpl = manager->GetPenObject(penNumPrev)) {
    // The pen starts under the manager's anchor, not under the carrier; Release joins the two.
    eng::GameObject* pen = engine().Instantiate(*tmpl, manager->GetCreatePenAnchor());
    if (pen) {
      pen->transform().SetLocalPosition({0.0f, PEN_LOCAL_HEIGHT, 0.0f});
      penObject = pen->SelfRef();
    }
  }
  if (auto* carrier = pencilObject.Get()) {
    // Measured from the hand's present position, so the hand must be back at its default place
    // before this runs.
    const glm::vec3 place = transform().position() + glm::vec3(0.0f, PENCIL_DROPHIGHT, 0.0f);
    if (auto* body = pencilRigid.Get()) {
      // Body and transform get the same pose, so neither keeps the place where the last pen ended.
      body->SetPosition(place);
      body->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    carrier->transform().SetPosition(place);
    carrier->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
}

void PenCatchPlayer::SetCatchPenRigid() {
  auto* body = pencilRigid.Get();
  if (!body) return;
  // Undoes the kinematic state that UpdateMethod sets between rounds.
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  auto* manager = PenCatchPlayerManager::Instance();
  const float force = manager ? manager->PencilNow().speed : 0.0f;
  body->AddForce({0.0f, -force, 0.0f});
  // pencilTransformPrev still holds the carrier's place at the previous release (zero before the
  // first), since Release updates it after this call. A difference above 0.01 adds a second push.
  if (glm::length(body->position() - pencilTransformPrev) > 0.01f) body->AddForce({0.0f, -9.8f, 0.0f});
}

void PenCatchPlayer::Release() {
  // Opens the tap: from here CheckChatch judges the next one.
  pushed = false;
  droped = true;
  releaseTime_ = engine().clock().time();
  if (auto* manager = PenCatchPlayerManager::Instance())
    eng::Log::Info(fmt::format("pen released: wave {}", manager->WaveNow()));
  // The pen now hangs on the falling carrier, so it moves with the physics body.
  if (auto* pen = penObject.Get())
    if (auto* holder = pencilBody.Get()) pen->SetParent(holder, true);
  SetCatchPenRigid();
  PlayOneOf(engine().random(), SE_INDEX::SE_PEN_FALL_1, SE_INDEX::SE_PEN_FALL_2, SE_INDEX::SE_PEN_FALL_3);
  if (auto* carrier = pencilObject.Get()) pencilTransformPrev = carrier->transform().position();
}

// The clock keeps running after a catch. With a drawn delay of 1 s the pen drops at about 1 s and
// the round closes at about 3 s, so a catch 0.3 s after the release is followed by the next pen
// some 1.7 s later.
void PenCatchPlayer::UpdateMethod() {
  HandMove();
  if (nextPen) nextDropTime -= Dt();
  if (nextDropTime < -CATCH_WINDOW) {
    // Stops the clock until the manager has raised the wave.
    nextPen = false;
    // No tap came during the whole window, which counts as a miss.
    if (!pushed) {
      if (auto* game = PenCatchGameManager::Instance()) game->GameEnd();
      return;
    }
    ShowHand(false);
    SkinSetting();
    // Makes the clock positive again, so this branch does not run a second time in the next frame.
    SetNextDropTime();
    droped = false;
    if (auto* pen = penObject.Get()) engine().Destroy(pen);
    penObject.Reset();
    // Must come before CreatePen, which places the carrier relative to the hand. The roll goes
    // back to the value StartHandMove recorded at the catch.
    transform().SetPosition(defaultHandPos);
    SetHandRotZ(handStRotZ);
    CreatePen();
    // The manager compares this count with playerNum in its next update and then starts the new
    // wave.
    if (auto* manager = PenCatchPlayerManager::Instance()) manager->NextFlagCoutPlus();
    if (auto* ui = PenCatchUiManager::Instance()) ui->ScoreUiUpdate();
    // Holds the new carrier still until its own release.
    if (auto* body = pencilRigid.Get()) body->SetIsKinematic(true);
    return;
  }
  // droped limits this to one release per round, though the clock stays below 0 for the whole
  // window.
  if (nextDropTime < 0.0f && !droped) Release();
}

void PenCatchPlayer::CheckChatch() {
  // Only the first tap after a release counts.
  if (pushed) return;
  ShowHand(true);
  SkinSetting();
  pushed = true;
  // The pen is not in the catch zone at this moment, so a tap too early or too late ends the game.
  if (!isStay) {
    if (auto* game = PenCatchGameManager::Instance()) game->GameEnd();
    return;
  }
  eng::Log::Info("キャッチ！！");
  eng::Log::Info(fmt::format("catch: {:.3f} s after the release", SinceRelease()));
  StartHandMove();
  if (auto* effect = catchEffect.Get()) {
    effect->gameObject().SetActive(true);
    effect->Play();
  }
  if (auto* body = pencilRigid.Get()) {
    body->SetUseGravity(false);
    body->SetVelocity(glm::vec3(0.0f));
    // Pins the pen where it was caught; CreatePen lifts the constraints for the next round.
    body->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
  }
  PlayOneOf(engine().random(), SE_INDEX::SE_PEN_CATCH_1, SE_INDEX::SE_PEN_CATCH_2, SE_INDEX::SE_PEN_CATCH_3);
}

void PenCatchPlayer::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag(kPenTag)) return;
  // Set even before a release; only the log line needs a falling pen.
  isStay = true;
  if (droped) eng::Log::Info(fmt::format("pen in the hand: {:.3f} s after the release", SinceRelease()));
}

void PenCatchPlayer::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject().CompareTag(kPenTag)) return;
  isStay = false;
  if (droped) eng::Log::Info(fmt::format("pen out of the hand: {:.3f} s after the release", SinceRelease()));
}

// --- The dip after a catch -------------------------------------------------

void PenCatchPlayer::SetHandY(float y) {
  glm::vec3 p = transform().position();
  p.y = y;
  transform().SetPosition(p);
}

void PenCatchPlayer::SetHandRotZ(float degrees) {
  glm::vec3 e = transform().localEulerAngles();
  e.z = degrees;
  transform().SetLocalEulerAngles(e);
}

// Records the pose that all the dip phases add to. handPosY and handRotZ are offsets from it, so
// they must start at 0.
void PenCatchPlayer::StartHandMove() {
  handMoveState = HAND_MOVE::DOWN_MOVE;
  handStPos = transform().position();
  handStRotZ = transform().localEulerAngles().z;
  handRotZ = 0.0f;
  handPosY = 0.0f;
  waitTime = 0.0f;
  speed = 3.5f;
}

void PenCatchPlayer::HandMove() {
  switch (handMoveState) {
    case HAND_MOVE::NONE: break;
    case HAND_MOVE::DOWN_MOVE: HandDownMove(); break;
    case HAND_MOVE::WAIT_MOVE: HandWaitMove(); break;
    case HAND_MOVE::UP_MOVE: HandUpMove(); break;
    case HAND_MOVE::RETURN_MOVE: HandReturnMove(); break;
  }
}

void PenCatchPlayer::HandDownMove() {
  const float dt = Dt();
  handPosY -= speed * dt;
  SetHandY(handStPos.y + handPosY);
  // From 3.5 it takes 17 frames to get below 0.1. At 60 frames a second the hand sinks about 0.30
  // in that time.
  speed *= 0.81f;  // per frame, whatever the frame time
  handRotZ = std::min(handRotZ + speed * 10.0f * dt, 3.0f);
  SetHandRotZ(handStRotZ + handRotZ);
  // Squared, so the test is on the size of the speed: below 0.1 ends the phase.
  if (speed * speed < 0.01f) {
    handMoveState = HAND_MOVE::WAIT_MOVE;
    waitTime = 0.15f;
  }
}

void PenCatchPlayer::HandWaitMove() {
  waitTime -= Dt();
  if (waitTime < 0.0f) {
    handMoveState = HAND_MOVE::UP_MOVE;
    speed = 0.0f;
  }
}

void PenCatchPlayer::HandUpMove() {
  const float dt = Dt();
  handPosY += speed * dt;
  SetHandY(handStPos.y + handPosY);
  // Speeds up from 0 and passes 0.8 after about 0.38 s, having regained about 0.15 of the depth.
  speed += 2.1f * dt;
  if (speed > 0.8f) handMoveState = HAND_MOVE::RETURN_MOVE;
  handRotZ = std::max(handRotZ - speed * 10.0f * dt, 0.0f);
  SetHandRotZ(handStRotZ + handRotZ);
}

void PenCatchPlayer::HandReturnMove() {
  const float dt = Dt();
  handPosY += speed * dt;
  SetHandY(handStPos.y + handPosY);
  // Brakes in proportion to the speed, which covers roughly another 0.13 before it falls below
  // 0.1.
  speed += speed * dt * -5.4f;
  if (speed * speed < 0.01f) {
    handMoveState = HAND_MOVE::NONE;
    // The phases only come close to the starting height, so the last gap is closed by a jump to
    // the default position.
    transform().SetPosition(defaultHandPos);
    return;
  }
  handRotZ = std::max(handRotZ - speed * 10.0f * dt, 0.0f);
  SetHandRotZ(handStRotZ + handRotZ);
}
