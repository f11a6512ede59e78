#pragma once
// The game's three music loops, composed in code: a lead melody, a bass line,
// soft chords and a drum kit, each bar written out in note names below. Every
// loop is rendered round a circle (a note still ringing at the end goes on at
// the start), so the last sample leads into the first as any two neighbours do
// and the loop point cannot click.
#include <vector>

namespace music {

struct Loop {
  std::vector<double> samples;  // mono, peak about 0.7
  int rate = 44100;
};

Loop MenuLoop(int rate);      // title and menus: relaxed, a bell over a soft pulse
Loop PenCatchLoop(int rate);  // the pen-catch game: quick and driving
Loop CutFoodLoop(int rate);   // cut food: bouncy marimba and off-beat chords

}  // namespace music
