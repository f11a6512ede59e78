#pragma once
// Every sprite collection the game has, by name: loaded from the built assets
// at start (or registered by tests), looked up by screens when they build.
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/SpriteCollection.h"

namespace eng::render {

class SpriteCollections {
 public:
  static void Register(std::shared_ptr<SpriteCollection> collection);
  // nullptr and a warning when no collection has that name.
  static std::shared_ptr<SpriteCollection> Find(const std::string& name);
  // The collection that holds a sprite of that name (and its id), or nullptr.
  static std::shared_ptr<SpriteCollection> FindHolding(const std::string& spriteName, int* idOut = nullptr);
  // Registers every index (*.json) in a folder; returns how many were read.
  static int LoadFolder(const std::string& folder);
  static std::vector<std::string> Names();
  static void Clear();
};

}  // namespace eng::render
