#pragma once
// The eight looks of the catching hand, by skin number (the skin the player
// picks on the skin-select screen). Each is a style (which decides the
// shapes: a bare hand, a glove, a mitten, a robot's hand ...) and colours.
#include <glm/vec4.hpp>

namespace content::models {

inline constexpr int kHandSkinCount = 8;

enum class HandStyle {
  Bare,     // skin, nails
  Glove,    // a glove with a cuff band
  Mitten,   // fingers in one pouch, a fluffy cuff, a pattern
  Robot,    // metal bones with joints, a glowing palm
  Golden,   // a gold glove with a jewelled ring
  Zebra,    // a white glove with black stripes
  Boxing,   // a padded boxing glove with laces
  Wizard,   // a glove in a wide starry sleeve
};

struct HandSkinLook {
  // The look of a skin; skins outside 0..7 log an error and give skin 0's.
  explicit HandSkinLook(int skin);

  const char* name;   // "bare", "red_glove" ...
  HandStyle style;
  glm::vec4 palm;     // palm and back of the hand
  glm::vec4 fingers;
  glm::vec4 thumb;
  glm::vec4 cuff;     // wrist band, sleeve, cuff
  glm::vec4 pattern;  // stripes, stars, nails, joints, stitches
  glm::vec4 detail;   // a gem, the palm light, laces

  static bool IsSkin(int skin) { return skin >= 0 && skin < kHandSkinCount; }
};

}  // namespace content::models
