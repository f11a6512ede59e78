/*
 * Lists the clips to load, each list in the order of its enum in AudioIndex.h, because the enum
 * value is the position: "Bgm/menu" is second, and BGM_INDEX::MENU is 1. A name added, dropped or
 * moved here needs the same change in the enum.
 */
#include "audio/AudioClipNames.h"

namespace audio_clips {

std::vector<std::string> BgmNames() { return {"Bgm/main_game", "Bgm/menu", "Bgm/pen_main"}; }

std::vector<std::string> SeNames() {
  return {"Se/button_common", "Se/cancel",        "Se/score_in",      "Se/cracker",       "Se/cheer_joy",
          "Se/booing",        "Se/unlock",        "Se/food_hit",      "Se/result_score_up", "Se/pen_catch_1",
          "Se/pen_catch_2",   "Se/pen_catch_3",   "Se/pen_failure_1", "Se/pen_failure_2", "Se/pen_failure_3",
          "Se/pen_fall_1",    "Se/pen_fall_2",    "Se/pen_fall_3"};
}

std::vector<std::string> VoiceGirlNames() {
  return {"ball", "change", "foul", "fourball", "gameset", "homerun", "kickerout", "out", "playball", "safe", "strike"};
}

std::vector<std::string> VoiceBoyNames() { return {}; }

}  // namespace audio_clips
