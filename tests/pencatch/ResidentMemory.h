#pragma once
// What the process holds in memory now, for tests that play game after game
// and check that nothing piles up.
#include <unistd.h>

#include <fstream>

inline long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;  // its quarantine holds freed memory on purpose
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
