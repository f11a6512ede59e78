#pragma once
// The resource names of the game's clips, in index order: the files the build
// makes under the clip folder (Se/, Bgm/; the voices under Girl/, which the
// manager puts in front of these names itself).
#include <string>
#include <vector>

namespace audio_clips {

std::vector<std::string> BgmNames();        // "Bgm/main_game", ...
std::vector<std::string> SeNames();         // "Se/button_common", ...
std::vector<std::string> VoiceGirlNames();  // "ball", ... (loaded as "Girl/ball")
std::vector<std::string> VoiceBoyNames();   // none

}  // namespace audio_clips
