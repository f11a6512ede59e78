#pragma once
// Colours written as the hex numbers designers pick them by.
#include <glm/vec4.hpp>

namespace content::models {

inline glm::vec4 Rgb(unsigned hex) {
  return {static_cast<float>((hex >> 16) & 0xffu) / 255.0f, static_cast<float>((hex >> 8) & 0xffu) / 255.0f,
          static_cast<float>(hex & 0xffu) / 255.0f, 1.0f};
}

}  // namespace content::models
