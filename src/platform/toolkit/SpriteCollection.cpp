/*
 * Parses a sprite index into definitions measured in world units and atlas fractions, then serves
 * them by id or name. Loading the index only records where the atlas files are; the first call to
 * texture() reads them. That call makes one real attempt and remembers it, except while the files
 * are awaited, when later calls look again.
 */
#include "platform/toolkit/SpriteCollection.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/render/PixelFile.h"

namespace eng::render {

SpriteCollection::SpriteCollection(std::string name) : name_(std::move(name)) {}

std::shared_ptr<SpriteCollection> SpriteCollection::LoadIndex(const std::string& jsonPath) {
  std::ifstream in(jsonPath);
  if (!in) {
    Log::Warning(fmt::format("SpriteCollection: cannot open \"{}\"", jsonPath));
    return nullptr;
  }
  // Parsing with exceptions off yields a discarded value on bad JSON, which the next check
  // catches.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    Log::Warning(fmt::format("SpriteCollection: \"{}\" is not a sprite index", jsonPath));
    return nullptr;
  }
  const std::string name = doc.value("name", std::filesystem::path(jsonPath).stem().string());
  const float atlasW = doc.value("width", 1.0f), atlasH = doc.value("height", 1.0f);
  const float ppu = doc.value("pixelsPerUnit", 1.0f);
  // All three are divisors below.
  if (atlasW <= 0.0f || atlasH <= 0.0f || ppu <= 0.0f) {
    Log::Warning(fmt::format("SpriteCollection: \"{}\" has a bad atlas size or scale", jsonPath));
    return nullptr;
  }
  auto collection = std::make_shared<SpriteCollection>(name);
  for (const auto& s : doc["sprites"]) {
    // Skipped entries take no id, so an id can differ from the entry's position in the index.
    if (!s.is_object() || !s.contains("name")) continue;
    SpriteDefinition d;
    d.name = s.value("name", std::string());
    const float x = s.value("x", 0.0f), y = s.value("y", 0.0f), w = s.value("w", 0.0f), h = s.value("h", 0.0f);
    // For x 256 and w 128 in an atlas 1024 wide, u runs from 0.25 to 0.375; at 2 pixels per unit
    // the sprite is 64 units wide.
    d.uvMin = {x / atlasW, y / atlasH};
    d.uvMax = {(x + w) / atlasW, (y + h) / atlasH};
    d.size = {w / ppu, h / ppu};
    if (auto p = s.find("pivot"); p != s.end() && p->is_array() && p->size() == 2)
      d.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4) {
      d.border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
      d.hasBorder = true;
    }
    collection->AddSprite(std::move(d));
  }
  const std::string textureFile = doc.value("texture", name + ".png");
  // File names in the index are relative to the index's own folder, not the working directory.
  collection->texturePath_ = (std::filesystem::path(jsonPath).parent_path() / textureFile).string();
  if (auto pixels = doc.find("pixels"); pixels != doc.end() && pixels->is_string())
    collection->pixelsPath_ = (std::filesystem::path(jsonPath).parent_path() / pixels->get<std::string>()).string();
  return collection;
}

// The id is the position in sprites_, so entries must not be reordered or removed. Adding may move
// the storage, so pointers from GetDefinition do not survive it.
int SpriteCollection::AddSprite(SpriteDefinition definition) {
  const int id = static_cast<int>(sprites_.size());
  byName_.emplace(definition.name, id);  // the first of a repeated name wins
  sprites_.push_back(std::move(definition));
  return id;
}

int SpriteCollection::GetSpriteIdByName(const std::string& spriteName) const {
  auto it = byName_.find(spriteName);
  return it == byName_.end() ? -1 : it->second;
}

const SpriteDefinition* SpriteCollection::GetDefinition(int id) const {
  return IsValidId(id) ? &sprites_[static_cast<std::size_t>(id)] : nullptr;
}

namespace {
// One switch shared by all collections.
bool gTexturesArriving = false;
}  // namespace

void SpriteCollection::SetTexturesArriving(bool arriving) { gTexturesArriving = arriving; }
bool SpriteCollection::TexturesArriving() { return gTexturesArriving; }

// Awaited means not loaded, not tried, arrivals switched on, and neither the picture nor the pixel
// file present. The error code keeps a failed file check from throwing; it counts as not there.
bool SpriteCollection::textureAwaited() const {
  if (texture_ || textureTried_ || texturePath_.empty() || !gTexturesArriving) return false;
  std::error_code error;
  return !std::filesystem::is_regular_file(texturePath_, error) &&
         (pixelsPath_.empty() || !std::filesystem::is_regular_file(pixelsPath_, error));
}

const std::shared_ptr<Texture>& SpriteCollection::texture() const {
  if (!texture_ && !textureTried_ && !texturePath_.empty() && !textureAwaited()) {
    // Set before loading, so a missing or broken atlas is not read again at each draw.
    textureTried_ = true;
    // The build's ready pixels when they are there (the browser build packs
    // only the PNGs, quantised); the PNG otherwise.
    std::error_code error;
    if (!pixelsPath_.empty() && std::filesystem::is_regular_file(pixelsPath_, error))
      texture_ = LoadPixelFile(pixelsPath_);
    // Also reached when the pixel file exists but gives no texture.
    if (!texture_) texture_ = Texture::LoadPng(texturePath_);
  }
  return texture_;
}

void SpriteCollection::SetTexture(std::shared_ptr<Texture> texture, std::string path) {
  texture_ = std::move(texture);
  texturePath_ = std::move(path);
  // Counts as tried even for a null texture, so a later texture() call does not load from the
  // path.
  textureTried_ = true;
}

}  // namespace eng::render
