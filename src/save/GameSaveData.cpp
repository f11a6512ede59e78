/*
 * Reads and writes the player's progress and settings as single ints and strings in the preference
 * store. Getters ask the store on each call and supply the default for a missing key, so stored
 * values have no second copy here. Setters change the store first and then hand their _save flag
 * to one helper, so a caller can make several changes and write the disk once. Getters return
 * numbers as stored, so ClampStoredValues has to run after loading and before game code uses them.
 */
#include "save/GameSaveData.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/DebugManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using eng::prefs::PlayerPrefs;

namespace {
// With save false the change waits in the store for a later Save, so a batch can pass false to all
// but its last setter.
void SaveIf(bool save) {
  if (save) PlayerPrefs::Save();
}
// Sums that could pass the int range are held at its ends.
int SaturatingAdd(int a, int b) {
  // Widening a first makes the addition 64-bit, so it cannot overflow: 2147483647 + 1 gives
  // 2147483648, which the clamp brings back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

// The lock, unlock and query methods all build their key here; another form would orphan the flags
// already stored.
std::string GameSaveData::SkinUnlockKey(int _no) { return KEY_SKIN_UNLOCK_PREFIX + std::to_string(_no); }
std::string GameSaveData::ReviewFlgKey(int _versionNo) { return KEY_REVIEW_FLG_PREFIX + std::to_string(_versionNo); }
std::string GameSaveData::ReviewCountKey(int _versionNo) {
  return KEY_REVIEW_COUNT_PREFIX + std::to_string(_versionNo);
}

void GameSaveData::SetHavePoint(int _point, bool _save) {
  PlayerPrefs::SetInt(KEY_HAVE_POINT, std::min(_point, MAX_HAVE_POINT));
  SaveIf(_save);
}

// The sum saturates first and is then capped: with 9999990 held, adding 20 stores 9999999.
void GameSaveData::AddHavePoint(int _point, bool _save) {
  PlayerPrefs::SetInt(KEY_HAVE_POINT, std::min(SaturatingAdd(GetHavePoint(), _point), MAX_HAVE_POINT));
  SaveIf(_save);
}

// Stops at zero without telling the caller: with 30 held, reducing by 50 stores 0. A caller that
// must cover a price has to compare with GetHavePoint first.
void GameSaveData::ReduceHavePoint(int _point, bool _save) {
  PlayerPrefs::SetInt(KEY_HAVE_POINT, std::max(SaturatingAdd(GetHavePoint(), -_point), 0));
  SaveIf(_save);
}

int GameSaveData::GetHavePoint() { return PlayerPrefs::GetInt(KEY_HAVE_POINT, START_POINT); }

void GameSaveData::SetPrevHavePoint(int _point, bool _save) {
  PlayerPrefs::SetInt(KEY_PREV_HAVE_POINT, _point);
  SaveIf(_save);
}

int GameSaveData::GetPrevHavePoint() { return PlayerPrefs::GetInt(KEY_PREV_HAVE_POINT, 0); }

void GameSaveData::SetUnlockSkin(int _no, bool _save) {
  PlayerPrefs::SetInt(SkinUnlockKey(_no), 1);
  SaveIf(_save);
}

void GameSaveData::SetLockSkin(int _no, bool _save) {
  PlayerPrefs::SetInt(SkinUnlockKey(_no), 0);
  SaveIf(_save);
}

// In debug mode each skin reads as unlocked and the stored flags stay as they were. Otherwise just
// the value 1 counts as unlocked.
bool GameSaveData::IsUnlockSkin(int _no) {
  if (DebugManager::IsDebug()) return true;
  return PlayerPrefs::GetInt(SkinUnlockKey(_no), 0) == 1;
}

void GameSaveData::SetSelectSkinNo(int _no, bool _save) {
  PlayerPrefs::SetInt(KEY_SELECT_SKIN_NO, _no);
  SaveIf(_save);
}

int GameSaveData::GetSelectSkinNo() { return PlayerPrefs::GetInt(KEY_SELECT_SKIN_NO, 0); }

int GameSaveData::GetHighLevel() { return PlayerPrefs::GetInt(KEY_HIGH_LEVEL, 0); }

// True means a new record. With 12 stored, 12 gives false and nothing is written or saved, while
// 13 is stored and gives true.
bool GameSaveData::SetHighLevel(int _level, bool _save) {
  if (GetHighLevel() >= _level) return false;
  PlayerPrefs::SetInt(KEY_HIGH_LEVEL, std::min(_level, MAX_STAGE));
  SaveIf(_save);
  return true;
}

int GameSaveData::GetAllLevel() { return PlayerPrefs::GetInt(KEY_ALL_LEVEL, 0); }

void GameSaveData::AddAllLevel(int _level, bool _save) {
  PlayerPrefs::SetInt(KEY_ALL_LEVEL, SaturatingAdd(GetAllLevel(), _level));
  SaveIf(_save);
}

bool GameSaveData::IsPlayedTutorial() { return PlayerPrefs::GetInt(KEY_PLAY_TUTORIAL, 0) == 1; }

bool GameSaveData::SetPlayedTutorial(bool _save) {
  PlayerPrefs::SetInt(KEY_PLAY_TUTORIAL, 1);
  SaveIf(_save);
  return false;
}

std::string GameSaveData::GetLanguage() { return PlayerPrefs::GetString(KEY_LANGUAGE, "en") == "ja" ? "ja" : "en"; }

void GameSaveData::SetLanguage(const std::string& _code, bool _save) {
  PlayerPrefs::SetString(KEY_LANGUAGE, _code == "ja" ? "ja" : "en");
  SaveIf(_save);
}

std::string GameSaveData::GetPlayerName() { return PlayerPrefs::GetString(KEY_PLAYER_NAME, ""); }

void GameSaveData::SetPlayerName(const std::string& _name, bool _save) {
  PlayerPrefs::SetString(KEY_PLAYER_NAME, _name);
  SaveIf(_save);
}

void GameSaveData::SetVibe(bool _value, bool _save) {
  PlayerPrefs::SetInt(KEY_PLAY_VIBE, _value ? 1 : 0);
  SaveIf(_save);
}

// Until a choice is stored, the answer follows the device: on if it has a vibrator, off if not.
bool GameSaveData::IsPlayVibe() {
  return PlayerPrefs::GetInt(KEY_PLAY_VIBE, eng::device::Device::HasVibrator() ? 1 : 0) == 1;
}

int GameSaveData::GetUpgradeNum() { return PlayerPrefs::GetInt(KEY_UPGRADE, 0); }

void GameSaveData::AddUpgradeNum(bool _save) {
  PlayerPrefs::SetInt(KEY_UPGRADE, SaturatingAdd(GetUpgradeNum(), 1));
  SaveIf(_save);
}

void GameSaveData::SetDebugSelectStage(int _stageNo) {
  eng::Log::Info("STAGE NO : " + std::to_string(_stageNo));
  debugSelectStageNo = _stageNo;
}

void GameSaveData::ClampStoredValues() {
  struct Range {
    std::string key;
    int low, high;
  };
  // The on/off flags need no row, because their readers compare with 1 and take any other number
  // as off.
  const Range ranges[] = {
      {KEY_HAVE_POINT, 0, MAX_HAVE_POINT},
      {KEY_PREV_HAVE_POINT, 0, MAX_HAVE_POINT},
      {KEY_HIGH_LEVEL, 0, MAX_STAGE},
      {KEY_ALL_LEVEL, 0, INT32_MAX},
      {KEY_UPGRADE, 0, MAX_UPGRADE},
      {ReviewCountKey(1), 0, INT32_MAX},
  };
  for (const Range& r : ranges) {
    // Skipping a missing key keeps it missing, so its getter's default still applies.
    if (!PlayerPrefs::HasKey(r.key)) continue;
    const int stored = PlayerPrefs::GetInt(r.key, 0);
    // An upgrade count of 25 becomes 10, and a point total of -5 becomes 0.
    const int kept = std::clamp(stored, r.low, r.high);
    if (kept == stored) continue;
    eng::Log::WarnUser(fmt::format("save: {} holds {}, outside {} to {}; using {}", r.key, stored, r.low, r.high, kept));
    PlayerPrefs::SetInt(r.key, kept);
  }
  // The skin is checked apart from the table because a clamp would turn 12 into skin 7; here it
  // becomes 0.
  const int skin = GetSelectSkinNo();
  if (skin < 0 || skin >= SKIN_NUM) {
    eng::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(skin));
    SetSelectSkinNo(0, false);
  }
}

// Touches just the two static members; the store keeps its values.
void GameSaveData::ResetProcessState() {
  selectMainGameMode = MainGameMode::TITLE;
  debugSelectStageNo = -1;
}
