/*
 * Runs the rounds of the cutting game: a guest walks in, the player gets control, a cut is
 * accepted and graded, the pieces are served, and the next guest follows or the game ends. Control
 * passes along callbacks and sequences: a guest's arrival calls CutStandby, CutFood takes control
 * away again, and _CutIntervalDirection shows and banks the result before it sends the next guest
 * in. charaList is kept in order of arrival, with the guest being served at the front and one
 * waiting behind. cutInProgress marks an accepted cut that is not yet settled, so that the end of
 * the game can wait for it.
 */
#include "cutfood/CutFoodPlayerManager.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodPlayer.h"
#include "cutfood/CutFoodRules.h"
#include "cutfood/CutFoodTarget.h"
#include "cutfood/CutFoodTargetManager.h"
#include "cutfood/CutFoodUiManager.h"
#include "cutfood/GuestCharacter.h"
#include "cutfood/WorldCameraFit.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenService.h"
#include "save/GameSaveData.h"
#include "core/SetActive.h"

void CutFoodPlayerManager::Init() {
  PlayerNum = 1;
  for (std::size_t i = 1; i < worldCamera.size(); ++i)
    if (auto* c = worldCamera[i].Get()) c->gameObject().SetActive(false);
  if (auto* cam = GetWorldCamera(0)) {
    cam->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    // The 2-D camera's viewport, and a wider field of view on taller screens.
    if (auto* fit = cam->gameObject().GetComponent<WorldCameraFit>()) fit->Fit(true);
  }
  if (auto* p = GetPlayer(0)) {
    p->Init(0);
    p->SetControlState(CutFoodPlayer::ControlState::Standby);
  }
  if (auto* targets = CutFoodTargetManager::Live()) targets->CreateRandomCutFoodTarget(0);
  // Two guests are made ahead of time, one to be served first and one to wait, since
  // _CutIntervalDirection looks for the next guest at index 1.
  CreateGuestChara();
  CreateGuestChara();
  if (auto* ui = CutFoodUiManager::Live()) ui->HideStageUI();
  const int upgrades = GameSaveData::GetUpgradeNum();
  // The upgrade count is the number of decorations shown from the front: 2 upgrades show indices 0
  // and 1.
  for (std::size_t i = 0; i < decorationObj.size(); ++i) SetActive(decorationObj[i], static_cast<int>(i) < upgrades);
  HidePresentationObj();
}

void CutFoodPlayerManager::UpdateMethod() {
  auto* game = CutFoodGameManager::Instance();
  if (!game || !game->IsGameStart() || game->IsGameEnd()) return;
  for (auto& p : player)
    if (auto* live = p.Get()) live->UpdateMethod();
  WatchFoodInView();
}

// A food or piece the player can no longer see cannot be served: say so
// once per object (the middle of its mesh outside the world camera's view).
// Each mesh's middle is measured once, when the object is first seen.
void CutFoodPlayerManager::WatchFoodInView() {
  auto* targets = CutFoodTargetManager::Live();
  eng::Camera* cam = GetWorldCamera(0);
  if (!targets || !cam) return;
  // Entries of destroyed pieces go first, so the list does not keep growing from food to food.
  watched.erase(std::remove_if(watched.begin(), watched.end(), [](const Watched& w) { return !w.object.Get(); }),
                watched.end());
  for (eng::GameObject* piece : targets->GetAllSliceObjects()) {
    auto it = std::find_if(watched.begin(), watched.end(), [piece](const Watched& w) { return w.object.Get() == piece; });
    if (it == watched.end()) {
      auto* renderer = piece->GetComponent<eng::render::MeshRenderer>();
      // The middle is stored in the piece's own space and stays valid as the piece moves; without
      // a mesh the object's origin is used.
      watched.push_back({piece->SelfRef(), renderer && renderer->mesh ? renderer->mesh->GetBounds().center : glm::vec3(0.0f)});
      // push_back may move the vector's storage, so the iterator has to be taken anew.
      it = watched.end() - 1;
    }
    if (it->reported) continue;
    const glm::vec3 middle = piece->transform().TransformPoint(it->localMiddle);
    const glm::vec3 v = cam->WorldToViewportPoint(middle);
    // The depth test is needed because a point behind the camera can also give x and y between 0
    // and 1.
    if (v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) continue;
    it->reported = true;
    eng::Log::Warning(fmt::format("CutFoodPlayerManager: {} left the view at ({:.2f}, {:.2f}, {:.2f})", piece->name(),
                                  middle.x, middle.y, middle.z));
  }
}

void CutFoodPlayerManager::GameStart() {
  if (!charaList.empty())
    if (auto* guest = charaList[0].Get()) {
      eng::Ref<CutFoodPlayerManager> self = SelfRef<CutFoodPlayerManager>();
      // Control is not given here but when the guest has arrived. The callback holds a reference
      // instead of this, as the manager may be gone by then.
      guest->MoveIn([self] {
        if (auto* m = self.Get()) m->CutStandby();
      });
    }
  if (auto* ui = CutFoodUiManager::Live()) ui->ShowStageUI(-1);
}

void CutFoodPlayerManager::CutStandby() {
  // The walk in takes time, and the game may end during it; the late arrival must not hand control
  // back.
  if (auto* game = CutFoodGameManager::Instance(); game && game->IsGameEnd()) return;
  if (auto* p = GetPlayer(0)) p->SetControlState(CutFoodPlayer::ControlState::Control);
  if (auto* ui = CutFoodUiManager::Live()) ui->ShowTargetRequest();
}

void CutFoodPlayerManager::CutFood(int _no, int _resultPer) {
  CutFoodPlayer* p = GetPlayer(_no);
  if (!p || !p->CheckControlState(CutFoodPlayer::ControlState::Control)) return;
  auto* game = CutFoodGameManager::Instance();
  if (game && game->IsGameEnd()) return;
  // Leaving Control here makes the check above turn away further calls until the next CutStandby,
  // or until CheckEqualPieces asks for another cut.
  p->SetControlState(CutFoodPlayer::ControlState::CutInterval);
  auto* targets = CutFoodTargetManager::Live();
  if (!targets) return;
  cutInProgress = true;
  if (targets->IsTargetPercent) {
    // _resultPer matters only in this mode and can be graded at once. In the other mode the pieces
    // themselves are counted 0.1 seconds later.
    StartSequence(_CutIntervalDirection(_no, cutfood::GradePercentCut(targets->GetTargetPercent(_no), _resultPer)));
    return;
  }
  eng::Ref<CutFoodPlayerManager> self = SelfRef<CutFoodPlayerManager>();
  eng::tween::TweenService::Of(engine()).DelayedCall(gameObject(), 0.1f, [self, _no] {
    if (auto* m = self.Get()) m->CheckEqualPieces(_no);
  });
}

bool CutFoodPlayerManager::IsCutInProgress(int _no) const {
  // Two stretches count as a cut: from its acceptance until the result is settled, and the knife's
  // own sequence, during which CutFood may not have been called yet.
  if (cutInProgress) return true;
  const CutFoodPlayer* p = GetPlayer(_no);
  return p && p->IsCtrlWait;
}

// Enough pieces: grade them; too few: the player cuts again.
void CutFoodPlayerManager::CheckEqualPieces(int _no) {
  auto* targets = CutFoodTargetManager::Live();
  if (!targets) {
    cutInProgress = false;
    return;
  }
  const std::vector<eng::GameObject*> pieces = targets->GetAllSliceObjects();
  // More pieces than asked for are graded too. With a target of 4, 3 pieces lead to another cut,
  // while 4 or 5 are graded.
  if (static_cast<int>(pieces.size()) >= targets->GetTargetDivideNum()) {
    std::vector<double> volumes;
    // A piece without a mesh still gets an entry, so the number of percents matches the number of
    // renderers.
    for (auto* renderer : targets->GetAllSliceObjMesh())
      volumes.push_back(CutFoodGameManager::VolumeOfMesh(renderer && renderer->mesh ? renderer->mesh.get() : nullptr));
    std::vector<int> percents;
    // Each share is worked out against the whole list, so all volumes have to be gathered before
    // this loop.
    for (std::size_t i = 0; i < volumes.size(); ++i) percents.push_back(cutfood::SharePercent(volumes, i));
    StartSequence(_CutIntervalDirection(_no, cutfood::GradeEqualPiecesCut(targets->GetTargetDivideNum(), percents)));
    return;
  }
  cutInProgress = false;
  if (auto* p = GetPlayer(_no)) p->SetControlState(CutFoodPlayer::ControlState::Control);
  // The marks set by the last swipe's rays are cleared, so that the next swipe marks only the
  // foods under it.
  for (auto* piece : pieces)
    if (auto* t = piece->GetComponent<CutFoodTarget>()) t->IsCut = false;
}

// A cut once accepted is always served, shown and paid before the game can
// end: the clock's end waits for this sequence (IsCutInProgress), and a cut
// whose penalty used up the time ends the game here, after it is banked,
// instead of calling the next guest.
eng::Sequence CutFoodPlayerManager::_CutIntervalDirection(int _no, cutfood::CutOutcome _outcome) {
  ++gradedCuts;
  co_await eng::WaitSeconds(_outcome.firstWait);

  // The pieces are moved onto the plate while they still exist; DestroyCutFoodTarget comes only
  // after the result has been shown.
  PlayPresentation();
  if (auto* ui = CutFoodUiManager::Live()) ui->HideEachFoodPercent();
  co_await eng::WaitSeconds(1.2f);

  auto* game = CutFoodGameManager::Instance();
  if (auto* ui = CutFoodUiManager::Live()) ui->ViewPercentDirection(_no, _outcome, 1.2f);
  if (game) {
    game->AddCutCount(_no, 1);
    // Cutting too much and too little cost the same: errors of -7 and 7 both pass 7.
    game->MinusSingleLimitTime(_no, std::abs(_outcome.error));
  }
  if (!charaList.empty())
    if (auto* guest = charaList[0].Get()) {
      if (_outcome.reaction == CutResultList::BAD) guest->PlayHardDayAnim();
      if (_outcome.reaction == CutResultList::PERFECT) guest->PlayGladAnim();
    }
  co_await eng::WaitSeconds(1.2f);

  // The instances are fetched again because the waits above may have outlived them.
  game = CutFoodGameManager::Instance();
  auto* targets = CutFoodTargetManager::Live();
  // No wait stands between this line and CheckTimeLimit, so the sequence banks the cut and checks
  // the time in one go.
  cutInProgress = false;
  if (!game || !game->BankCut(_outcome, targets ? targets->GetTargetPercent(0) : 0)) co_return;
  if (auto* ui = CutFoodUiManager::Live()) ui->ShowStageUI(game->NowStageNo - 1);
  const bool timeUp = game->CheckTimeLimit(_no);
  // Decided once and used again after the last wait, so the guest called in and the food made for
  // them always agree. With GuestNum 5, a NowStageNo of 4 calls another guest and 5 does not.
  const bool nextGuest = game->NowStageNo < game->GuestNum && !timeUp;
  if (targets) targets->DestroyCutFoodTarget(_no);
  if (auto* ui = CutFoodUiManager::Live()) ui->HideTargetRequest();
  if (!charaList.empty()) {
    if (auto* leaving = charaList[0].Get()) {
      eng::Ref<CutFoodPlayerManager> self = SelfRef<CutFoodPlayerManager>();
      eng::Ref<GuestCharacter> leavingRef = charaList[0];
      leaving->MoveOut([self, leavingRef] {
        auto* m = self.Get();
        if (!m) return;
        if (auto* g = leavingRef.Get()) m->engine().Destroy(&g->gameObject());
        auto& list = m->charaList;
        // Removed by identity and not by index. Only now does the waiting guest move up to index
        // 0.
        list.erase(std::remove(list.begin(), list.end(), leavingRef), list.end());
        auto* gm = CutFoodGameManager::Instance();
        // The list runs one guest ahead, so making new ones stops a stage early: with GuestNum 5 a
        // departure at NowStageNo 3 adds a guest, and one at 4 adds none.
        if (gm && !gm->IsGameEnd() && gm->NowStageNo < gm->GuestNum - 1) m->CreateGuestChara();
      });
    }
  }
  if (nextGuest && charaList.size() > 1)
    if (auto* next = charaList[1].Get()) {
      eng::Ref<CutFoodPlayerManager> self = SelfRef<CutFoodPlayerManager>();
      next->MoveIn([self] {
        if (auto* m = self.Get()) m->CutStandby();
      });
    }
  HidePresentationObj();
  co_await eng::WaitSeconds(0.5f);

  game = CutFoodGameManager::Instance();
  if (!game) co_return;
  if (nextGuest) {
    if (auto* t = CutFoodTargetManager::Live()) t->CreateRandomCutFoodTarget(_no);
  } else if (timeUp) {
    game->TimeUpEnd();
  } else {
    game->GameEnd();
  }
}

std::vector<std::string> CutFoodPlayerManager::LoadSelectCharaNoArray() {
  // With nothing saved the history already holds kind 0, so the very first guest is another kind
  // if the scene has more than one.
  std::string text = eng::prefs::PlayerPrefs::GetString(PREF_SELECT_CHARA_NO_ARRAY, "0,");
  while (!text.empty() && text.back() == ',') text.pop_back();
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::stringstream in(text);
  // Entries stay text, as DrawGuestKind compares them as text: "3,7," gives "3" and "7".
  for (std::string item; std::getline(in, item, ',');) out.push_back(item);
  return out;
}

void CutFoodPlayerManager::SaveSelectCharaNoArray(int _addNo) {
  std::vector<std::string> list = LoadSelectCharaNoArray();
  // A longer list from an older or edited file shrinks to the newest too.
  while (list.size() >= CHARA_HISTORY_MAX) list.erase(list.begin());
  // The newest entry goes last and the oldest are dropped from the front; DrawGuestKind relies on
  // this order for both its oldest and its last kind.
  list.push_back(std::to_string(_addNo));
  std::string text;
  for (const auto& s : list) text += s + ",";
  eng::prefs::PlayerPrefs::SetString(PREF_SELECT_CHARA_NO_ARRAY, text);
}

// Drawn among the kinds the history does not hold. When it holds every kind
// (fewer than 21 kinds in the scene), the longest-remembered kind comes
// again, so the draw always ends; never the kind that came last.
int CutFoodPlayerManager::DrawGuestKind() {
  const int kinds = static_cast<int>(guestTemplates.size());
  // There is nothing to draw from; CreateGuestChara finds that template 0 is absent and logs it.
  if (kinds <= 0) return 0;
  const std::vector<std::string> history = LoadSelectCharaNoArray();
  std::vector<int> free;
  for (int k = 0; k < kinds; ++k)
    if (std::find(history.begin(), history.end(), std::to_string(k)) == history.end()) free.push_back(k);
  if (!free.empty()) return free[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(free.size())))];
  const std::string last = history.empty() ? std::string() : history.back();
  for (const auto& s : history) {
    const int k = std::atoi(s.c_str());
    // The search runs from the oldest entry. With 3 kinds and the history 1, 0, 2, 1 the first
    // entry is skipped as the last kind seen, and 0 is returned. A single kind has to repeat.
    if (k >= 0 && k < kinds && (s != last || kinds == 1)) return k;
  }
  return last == "0" && kinds > 1 ? 1 : 0;
}

void CutFoodPlayerManager::CreateGuestChara() {
  const int kind = DrawGuestKind();
  // Saved before the next draw, so the two guests made in Init differ when there is more than one
  // kind.
  SaveSelectCharaNoArray(kind);
  if (auto* game = CutFoodGameManager::Instance();
      game && charaCount >= 0 && static_cast<std::size_t>(charaCount) < game->SaveGuestNo.size())
    game->SaveGuestNo[static_cast<std::size_t>(charaCount)] = kind;
  // Counted even if the template turns out to be unusable, so each call has its own slot in
  // SaveGuestNo.
  charaCount += 1;
  if (static_cast<std::size_t>(kind) >= guestTemplates.size() || !guestTemplates[static_cast<std::size_t>(kind)]) {
    eng::Log::Warning("CutFoodPlayerManager: no guest template " + std::to_string(kind));
    return;
  }
  eng::GameObject* made = engine().Instantiate(*guestTemplates[static_cast<std::size_t>(kind)], charaCreateAnchor.Get());
  auto* guest = made ? made->GetComponent<GuestCharacter>() : nullptr;
  if (!guest) {
    eng::Log::Warning("CutFoodPlayerManager: guest template " + std::to_string(kind) + " has no GuestCharacter");
    return;
  }
  made->transform().SetLocalPosition({CHARA_INIT_LOCAL_POS_X, 0.0f, 0.0f});
  made->transform().SetLocalEulerAngles({0.0f, 270.0f, 0.0f});
  charaList.push_back(guest->SelfRef<GuestCharacter>());
}

void CutFoodPlayerManager::EndCamera() {
  for (auto& c : worldCamera)
    if (auto* cam = c.Get()) cam->gameObject().SetActive(false);
}

eng::Camera* CutFoodPlayerManager::GetWorldCamera(int _no) const {
  // A number outside the list gives null, as does a camera that is gone, so callers need only one
  // test.
  return _no >= 0 && static_cast<std::size_t>(_no) < worldCamera.size() ? worldCamera[static_cast<std::size_t>(_no)].Get()
                                                                        : nullptr;
}

CutFoodPlayer* CutFoodPlayerManager::GetPlayer(int _no) const {
  return _no >= 0 && static_cast<std::size_t>(_no) < player.size() ? player[static_cast<std::size_t>(_no)].Get() : nullptr;
}

std::vector<int> CutFoodPlayerManager::GetRankArray() const {
  auto* game = CutFoodGameManager::Instance();
  std::vector<int> ranks(static_cast<std::size_t>(PlayerNum), 0);
  if (!game) return ranks;
  for (int i = 0; i < PlayerNum; ++i)
    for (int j = 0; j < PlayerNum; ++j)
      if (game->GetCutCount(j) > game->GetCutCount(i)) ++ranks[static_cast<std::size_t>(i)];
  return ranks;
}

void CutFoodPlayerManager::ShowDecoration(int _level) {
  // Level 2 shows the first decoration, and level 1 has none. This matches Init, where one upgrade
  // shows index 0.
  const int k = _level - 2;
  if (k < 0 || k >= static_cast<int>(decorationObj.size())) return;
  eng::GameObject* deco = decorationObj[static_cast<std::size_t>(k)].Get();
  if (!deco) return;
  deco->SetActive(true);
  if (corationObj)
    if (eng::GameObject* sparkle = engine().Instantiate(*corationObj, deco)) {
      sparkle->SetActive(true);
      sparkle->transform().SetLocalPosition(glm::vec3(0.0f));
    }
}

const CutFoodPlayerManager::Materials* CutFoodPlayerManager::MaterialsOf(PresentationType type) const {
  switch (type) {
    case PresentationType::DISH: return &dishMaterials;
    case PresentationType::LONG_DISH: return &longDishMaterials;
    case PresentationType::WOOD_DISH_S:
    case PresentationType::WOOD_DISH_M:
    case PresentationType::WOOD_DISH_L: return &woodDishMaterials;
    // For the other types the plate keeps the material it has.
    default: return nullptr;
  }
}

void CutFoodPlayerManager::PlayPresentation() {
  auto* targets = CutFoodTargetManager::Live();
  if (!targets) return;
  const std::vector<CutFoodTarget*> list = targets->GetCutFoodTargetList(0);
  if (list.empty()) return;
  auto& rnd = engine().random();
  // The push must be off before the pieces are moved, or it could shove them on the plate.
  if (auto* p = GetPlayer(0)) p->StopPushing();
  // The first food decides the plate for all pieces.
  PresentationType type = list[0]->presentationType;
  if (type == PresentationType::RANDOM) type = static_cast<PresentationType>(rnd.Range(0, 6));
  eng::GameObject* plate = presentationObj[static_cast<std::size_t>(type)].Get();
  if (plate) plate->SetActive(true);
  const Materials* materials = MaterialsOf(type);
  const bool isPercent = targets->IsTargetPercent;
  const std::vector<eng::GameObject*> pieces = targets->GetAllSliceObjects();
  for (eng::GameObject* piece : pieces) {
    const float height = type == PresentationType::BASKET ? rnd.Range(0.4f, 0.7f) : rnd.Range(0.2f, 0.4f);
    if (materials && !materials->empty() && plate)
      if (auto* r = plate->GetComponent<eng::render::MeshRenderer>())
        r->SetSharedMaterial((*materials)[static_cast<std::size_t>(rnd.Range(0, static_cast<int>(materials->size())))]);
    glm::vec3 p = piece->transform().localPosition();
    // Only the height is kept, raised by the random lift. x and z go to the middle of the food
    // parent, and SpreadOnPlate then sets the pieces apart along x.
    piece->transform().SetLocalPosition({0.0f, p.y + height, 0.0f});
    const auto* target = piece->GetComponent<CutFoodTarget>();
    piece->transform().SetLocalEulerAngles(isPercent && target ? target->defLocalEulerAngles : glm::vec3(0.0f));
  }
  // Has to come after the loop above, since it measures the pieces in their new pose, and before
  // the bodies below copy the final positions.
  SpreadOnPlate(pieces);
  for (eng::GameObject* piece : pieces)
    // The body follows the moved piece (it would otherwise pull it back).
    if (auto* body = piece->GetComponent<eng::Rigidbody>()) {
      body->SetPosition(piece->transform().position());
      body->SetRotation(piece->transform().rotation());
      // Speed gained from the knife's push would otherwise carry the piece off its place in the
      // row.
      body->SetVelocity(glm::vec3(0.0f));
    }
}

void CutFoodPlayerManager::SpreadOnPlate(const std::vector<eng::GameObject*>& pieces) {
  // Served pieces would all start at one spot, inside each other, and the
  // physics would spend its time pushing them apart. Instead they sit side by
  // side across the plate, in the order they lie on the board, a small gap
  // apart, the row centred where the food was.
  constexpr float kGap = 0.05f;
  struct Slot {
    eng::GameObject* piece;
    eng::Bounds box;  // in the food parent's frame
  };
  std::vector<Slot> row;
  for (eng::GameObject* piece : pieces) {
    const auto* r = piece->GetComponent<eng::render::MeshRenderer>();
    // A piece without a mesh has no width to lay out and stays in the middle.
    if (!r || !r->mesh) continue;
    row.push_back({piece, r->mesh->GetBounds().Transformed(piece->transform().localMatrix())});
  }
  if (row.size() < 2) return;
  std::stable_sort(row.begin(), row.end(), [](const Slot& a, const Slot& b) { return a.box.center.x < b.box.center.x; });
  float width = kGap * static_cast<float>(row.size() - 1);
  for (const Slot& s : row) width += s.box.size().x;
  // The row is centred on x 0. Widths 0.2 and 0.4 with the gap make 0.65, so it starts at -0.325
  // and the box centres come to -0.225 and 0.125.
  float left = -width * 0.5f;
  for (const Slot& s : row) {
    glm::vec3 at = s.piece->transform().localPosition();
    // The box need not be centred on the piece's pivot, so the pivot moves by the distance between
    // the box's present centre and its wanted one.
    at.x += left + s.box.extents.x - s.box.center.x;
    s.piece->transform().SetLocalPosition(at);
    left += s.box.size().x + kGap;
  }
}

void CutFoodPlayerManager::HidePresentationObj() {
  SetActive(cuttingBoard, true);
  for (auto& plate : presentationObj) SetActive(plate, false);
}

void CutFoodPlayerManager::DebugAddMoney() {
  // The old total is stored before points are added; in the other order the previous and the
  // present total would be equal.
  GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint());
  GameSaveData::AddHavePoint(5000);
  if (auto* ui = CutFoodUiManager::Live()) ui->PlayAddScoreAnim();
}
