/*
 * Holds ready-made opaque colours as shared constants, so callers read them from the type and need
 * no instance of it. Channels run from 0 to 1, and alpha is 1 in each entry; a translucent variant
 * has to be a changed copy, since the constants cannot be written. Being inline, each has one
 * definition for the whole program however many files include it.
 */
#pragma once
// Named colours (red, green, blue, alpha) for screens.
#include <glm/vec4.hpp>

struct ColorPalet {
  static inline const glm::vec4 purple{0.7f, 0.0f, 1.0f, 1.0f};
  static inline const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  static inline const glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
  static inline const glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
  static inline const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
  static inline const glm::vec4 lightgreen{0.6f, 1.0f, 0.0f, 1.0f};
  static inline const glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static inline const glm::vec4 gray{0.5f, 0.5f, 0.5f, 1.0f};
  static inline const glm::vec4 cyan{0.0f, 1.0f, 1.0f, 1.0f};
  static inline const glm::vec4 magenta{1.0f, 0.0f, 1.0f, 1.0f};
  static inline const glm::vec4 orange{1.0f, 0.6f, 0.35f, 1.0f};
  static inline const glm::vec4 lightblue{0.3f, 0.9f, 1.0f, 1.0f};
  static inline const glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
  static inline const glm::vec4 pink{1.0f, 0.55f, 1.0f, 1.0f};
  static inline const glm::vec4 brown{0.67f, 0.21f, 0.0f, 1.0f};
};
