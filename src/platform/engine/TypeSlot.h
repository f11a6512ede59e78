#pragma once
// A small number for each C++ type asked about, the same for the whole
// process: tables indexed by type (the engine's finds, its services) use it
// in place of a hash or a chain of casts.
#include <cstddef>

namespace eng {

std::size_t NextTypeSlot();

template <class T>
std::size_t TypeSlot() {
  static const std::size_t slot = NextTypeSlot();
  return slot;
}

}  // namespace eng
