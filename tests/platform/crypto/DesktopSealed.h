#pragma once
// The values the desktop build sealed (desktop-sealed.tsv beside this file):
// both cipher builds are held to them, so a value written by one reads in
// the other and nothing stored changes form.
#include <fstream>
#include <string>
#include <vector>

struct SealedValue {
  std::string passPhrase;
  std::string text;
  std::string sealed;  // Base64
};

inline std::vector<SealedValue> ReadDesktopSealed(const std::string& path) {
  std::vector<SealedValue> out;
  std::ifstream in(path);
  std::string line;
  auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto a = line.find('\t'), b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    SealedValue v{line.substr(0, a), {}, line.substr(b + 1)};
    for (std::size_t i = a + 1; i + 1 < b; i += 2) v.text += static_cast<char>(nibble(line[i]) * 16 + nibble(line[i + 1]));
    out.push_back(v);
  }
  return out;
}
