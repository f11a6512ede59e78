#pragma once
// The game's sounds by number: effects, music and the two voice sets, and the
// kinds of sound. MAX_NUM counts the real members; in stop requests it stands
// for every channel of its set.
#include <string_view>

enum class BGM_INDEX : int { MAIN_GAME = 0, MENU, BGM_PEN_MAIN, MAX_NUM };

enum class SE_INDEX : int {
  BUTTON_COMMON = 0,
  CANCEL,
  SCORE_IN,
  CRACKER,
  CHEER_JOY,
  BOOING,
  UNLOCK,
  FOOD_HIT,
  RESULT_SCORE_UP,
  SE_PEN_CATCH_1,
  SE_PEN_CATCH_2,
  SE_PEN_CATCH_3,
  SE_PEN_FAILURE_1,
  SE_PEN_FAILURE_2,
  SE_PEN_FAILURE_3,
  SE_PEN_FALL_1,
  SE_PEN_FALL_2,
  SE_PEN_FALL_3,
  MAX_NUM,
};

enum class VOICE_GIRL_INDEX : int {
  BALL = 0,
  CHANGE,
  FOUL,
  FOURBALL,
  GAMESET,
  HOMERUN,
  KICKEROUT,
  OUT,
  PLAYBALL,
  SAFE,
  STRIKE,
  MAX_NUM,
};

// The boy set has no voices.
enum class VOICE_BOY_INDEX : int { MAX_NUM = 0 };

enum class AUDIO_TYPE : int { SE = 0, BGM, VOICE_GIRL, VOICE_BOY, NONE, MAX };

// The member's name ("BUTTON_COMMON"), which also names its channel object;
// empty outside the set.
std::string_view IndexName(BGM_INDEX index);
std::string_view IndexName(SE_INDEX index);
std::string_view IndexName(VOICE_GIRL_INDEX index);
std::string_view IndexName(VOICE_BOY_INDEX index);
