#pragma once
// Every value the game keeps between runs, under the keys below, in the
// preference store; plus the main game mode and a debug stage number, which
// live only as long as the process.
//
// Flags are ints, 1 for on; a missing key reads as its default. Each setter
// with a _save argument (true by default) writes the store to disk at once.
#include <string>

class GameSaveData {
 public:
  static constexpr int MAX_HAVE_POINT = 9999999;
  static constexpr int START_POINT = 0;
  static constexpr int MAX_STAGE = 99999;
  // The catalogue's skins (numbers 0 to 7) and the cut-food upgrades one can buy.
  static constexpr int SKIN_NUM = 8;
  static constexpr int MAX_UPGRADE = 10;

  enum class MainGameMode { TITLE = 0, MAIN = 1, NONE = 2 };

  // Keys of the store.
  static inline const char* const KEY_HAVE_POINT = "HAVE_POINT";
  static inline const char* const KEY_PREV_HAVE_POINT = "PREV_HAVE_POINT";
  static inline const char* const KEY_SKIN_UNLOCK_PREFIX = "IS_SKIN_UNLOCK_";
  static inline const char* const KEY_SELECT_SKIN_NO = "SELECT_SKIN_NO";
  static inline const char* const KEY_HIGH_LEVEL = "PREF_HIGH_LEVEL";
  static inline const char* const KEY_ALL_LEVEL = "PREF_ALL_LEVEL";
  static inline const char* const KEY_PLAY_TUTORIAL = "PREF_PLAY_TUTORIAL";
  static inline const char* const KEY_PLAYER_NAME = "PREF_PLAYER_NAME";
  static inline const char* const KEY_PLAY_VIBE = "IS_PLAY_VIBE";
  static inline const char* const KEY_UPGRADE = "PREF_UPGRADE";
  static inline const char* const KEY_BGM_FLG = "PREF_BGM_FLG";
  static inline const char* const KEY_SE_FLG = "PREF_SE_FLG";
  static inline const char* const KEY_VOICE_FLG = "PREF_VOICE_FLG";
  static inline const char* const KEY_SHOW_VIRTUAL_STICK = "PREF_IS_SHOW_VIRTUAL_STICK";
  static inline const char* const KEY_SELECT_CHARA_NO_ARRAY = "PREF_SELECT_CHARA_NO_ARRAY";
  static inline const char* const KEY_REVIEW_FLG_PREFIX = "SAVE_REVIEW_FLG";
  static inline const char* const KEY_REVIEW_COUNT_PREFIX = "SAVE_REVIEW_COUNT";
  static inline const char* const KEY_STANDARD_TIME = "PREF_STANDARD_TIME";
  static inline const char* const KEY_OPERATION_TIME = "PREF_OPERATION_TIME";
  static inline const char* const KEY_FIRST_START = "PREF_FIRST_START";
  static inline const char* const KEY_LANGUAGE = "PREF_LANGUAGE";

  // "IS_SKIN_UNLOCK_3", "SAVE_REVIEW_FLG1", ...
  static std::string SkinUnlockKey(int _no);
  static std::string ReviewFlgKey(int _versionNo);
  static std::string ReviewCountKey(int _versionNo);

  static void SetSelectMainGameMode(MainGameMode _mode) { selectMainGameMode = _mode; }
  static MainGameMode GetSelectMainGameMode() { return selectMainGameMode; }
  static bool CheckSelectMainGameMode(MainGameMode _mode) { return selectMainGameMode == _mode; }

  static void SetHavePoint(int _point, bool _save = true);
  static void AddHavePoint(int _point, bool _save = true);
  static void ReduceHavePoint(int _point, bool _save = true);
  static int GetHavePoint();
  static void SetPrevHavePoint(int _point, bool _save = true);
  static int GetPrevHavePoint();

  static void SetUnlockSkin(int _no, bool _save = true);
  static void SetLockSkin(int _no, bool _save = true);
  static bool IsUnlockSkin(int _no);
  static void SetSelectSkinNo(int _no, bool _save = true);
  static int GetSelectSkinNo();

  static int GetHighLevel();
  static bool SetHighLevel(int _level, bool _save = true);
  static int GetAllLevel();
  static void AddAllLevel(int _level, bool _save = true);
  // A stored level is a game's count, the number of the pen it ended on: one
  // more than the pens caught, which is what the player is shown.
  static constexpr int PensCaught(int _level) { return _level > 0 ? _level - 1 : 0; }
  static int GetHighPensCaught() { return PensCaught(GetHighLevel()); }

  static bool IsPlayedTutorial();
  static bool SetPlayedTutorial(bool _save = true);

  // The language the player chose: "ja" for Japanese, else "en" (anything
  // else stored reads as English).
  static std::string GetLanguage();
  static void SetLanguage(const std::string& _code, bool _save = true);
  static std::string GetPlayerName();
  static void SetPlayerName(const std::string& _name, bool _save = true);

  static void SetVibe(bool _value, bool _save = true);
  static bool IsPlayVibe();

  static int GetUpgradeNum();
  static void AddUpgradeNum(bool _save = true);

  static int GetDebugSelectStage() { return debugSelectStageNo; }
  static void SetDebugSelectStage(int _stageNo);

  // After the store is loaded: every stored number the game reads is brought
  // into its range (a hand-edited or damaged file can hold any int), with a
  // warning line each, so no sum on them can overflow. A skin number out of
  // range falls back to skin 0 with the catalogue's own line. Not saved by
  // itself: the next save writes the corrected values.
  static void ClampStoredValues();

  // Back to the values a new process starts with (for tests and restarts of the host).
  static void ResetProcessState();

 private:
  static inline MainGameMode selectMainGameMode = MainGameMode::TITLE;
  static inline int debugSelectStageNo = -1;
};
