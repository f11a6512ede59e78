/*
 * Keeps a process-wide table of sprite collections under their names. Folders of index files or
 * single collections fill it, and lookups go by collection name or by a sprite's name. The table
 * shares ownership, so a collection found here outlives its removal while the caller holds it.
 */
#include "platform/toolkit/SpriteCollections.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace eng::render {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation. The map's
// name order also fixes the search order in FindHolding.
std::map<std::string, std::shared_ptr<SpriteCollection>>& All() {
  static std::map<std::string, std::shared_ptr<SpriteCollection>> all;
  return all;
}
}  // namespace

void SpriteCollections::Register(std::shared_ptr<SpriteCollection> collection) {
  if (!collection) return;
  // A collection of the same name is replaced.
  All()[collection->name()] = std::move(collection);
}

std::shared_ptr<SpriteCollection> SpriteCollections::Find(const std::string& name) {
  auto it = All().find(name);
  if (it == All().end()) {
    Log::Warning(fmt::format("SpriteCollections: no collection \"{}\"", name));
    return nullptr;
  }
  return it->second;
}

// The first collection by name wins. A miss is silent, unlike in Find, and leaves idOut untouched.
std::shared_ptr<SpriteCollection> SpriteCollections::FindHolding(const std::string& spriteName, int* idOut) {
  for (const auto& [name, c] : All()) {
    const int id = c->GetSpriteIdByName(spriteName);
    if (id >= 0) {
      if (idOut) *idOut = id;
      return c;
    }
  }
  return nullptr;
}

int SpriteCollections::LoadFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> indexes;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") indexes.push_back(entry.path());
  if (ec) {
    Log::Warning(fmt::format("SpriteCollections: cannot read the folder \"{}\"", folder));
    return 0;
  }
  // Directory order is unspecified; sorting makes duplicates predictable. If a.json and b.json
  // both name their collection "UI", b's stays, though both are counted.
  std::sort(indexes.begin(), indexes.end());
  int loaded = 0;
  for (const auto& path : indexes)
    if (auto c = SpriteCollection::LoadIndex(path.string())) {
      Register(std::move(c));
      ++loaded;
    }
  return loaded;
}

std::vector<std::string> SpriteCollections::Names() {
  std::vector<std::string> out;
  for (const auto& [name, c] : All()) out.push_back(name);
  return out;
}

void SpriteCollections::Clear() { All().clear(); }

}  // namespace eng::render
