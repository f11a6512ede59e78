#include "platform/engine/TypeSlot.h"

namespace eng {

std::size_t NextTypeSlot() {
  static std::size_t next = 0;  // the game has no threads; slots are handed out on the main one
  return next++;
}

}  // namespace eng
