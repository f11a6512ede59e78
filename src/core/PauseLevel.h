#pragma once
// The global pause bits: which groups of objects have their clocks stopped.
enum class PAUSE_LEVEL : int {
  NONE = 0,
  ALL = 1,            // everything; also stops the game's time
  GAME = 2,           // the game; also stops the game's time
  EFFECT_CUT_IN = 4,
  EFFECT = 8,
  CHARACTER = 16,
  OBJECT = 32,
  MAX = 64,
};

constexpr PAUSE_LEVEL operator|(PAUSE_LEVEL a, PAUSE_LEVEL b) {
  return static_cast<PAUSE_LEVEL>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr PAUSE_LEVEL operator&(PAUSE_LEVEL a, PAUSE_LEVEL b) {
  return static_cast<PAUSE_LEVEL>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Any(PAUSE_LEVEL a) { return static_cast<int>(a) != 0; }
