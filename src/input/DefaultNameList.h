#pragma once
// Default names for a player who has not typed one, drawn from the engine's
// random source so a seeded game draws the same:
//
//   std::string name = DefaultNameList::GetRandomName(engine().random());
//
// GetRandomName: a boys' or a girls' name (each list with probability one
// half), then a uniform pick in the list. GetRandomAll: the boys', girls' or
// special list (one third each), then a uniform pick. The English lists are
// kept for an English name draw; neither operation uses them.
#include <string>
#include <vector>

#include "platform/engine/Random.h"

class DefaultNameList {
 public:
  static const std::vector<std::string> BoyName;      // 40, hiragana
  static const std::vector<std::string> GirlName;     // 40, hiragana
  static const std::vector<std::string> SpecialName;  // 65: nicknames and everyday things
  static const std::vector<std::string> EN_BoyName;   // 34
  static const std::vector<std::string> EN_GirlName;  // 30

  static std::string GetRandomName(eng::Random& random);
  static std::string GetRandomAll(eng::Random& random);
};
