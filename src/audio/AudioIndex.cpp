/*
 * Turns a sound's enum value into its name, through one table per set laid out in the enum's
 * order. AudioManager names its channel objects with the result.
 */
#include "audio/AudioIndex.h"

namespace {

// The size comes from the table itself. With three music names, 1 gives "MENU", while 3 (MAX_NUM)
// and -1 give an empty view instead of reading outside the table.
template <class E, std::size_t N>
std::string_view Lookup(const std::string_view (&names)[N], E index) {
  const int i = static_cast<int>(index);
  return i >= 0 && i < static_cast<int>(N) ? names[i] : std::string_view{};
}

constexpr std::string_view kBgmNames[] = {"MAIN_GAME", "MENU", "BGM_PEN_MAIN"};
constexpr std::string_view kSeNames[] = {
    "BUTTON_COMMON",    "CANCEL",           "SCORE_IN",         "CRACKER",        "CHEER_JOY",      "BOOING",
    "UNLOCK",           "FOOD_HIT",         "RESULT_SCORE_UP",  "SE_PEN_CATCH_1", "SE_PEN_CATCH_2", "SE_PEN_CATCH_3",
    "SE_PEN_FAILURE_1", "SE_PEN_FAILURE_2", "SE_PEN_FAILURE_3", "SE_PEN_FALL_1",  "SE_PEN_FALL_2",  "SE_PEN_FALL_3"};
constexpr std::string_view kGirlNames[] = {"BALL", "CHANGE", "FOUL", "FOURBALL", "GAMESET", "HOMERUN",
                                           "KICKEROUT", "OUT", "PLAYBALL", "SAFE", "STRIKE"};

}  // namespace

std::string_view IndexName(BGM_INDEX index) { return Lookup(kBgmNames, index); }
std::string_view IndexName(SE_INDEX index) { return Lookup(kSeNames, index); }
std::string_view IndexName(VOICE_GIRL_INDEX index) { return Lookup(kGirlNames, index); }
std::string_view IndexName(VOICE_BOY_INDEX) { return {}; }
