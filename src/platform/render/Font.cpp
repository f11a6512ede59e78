/*
 * Opens a font file at the sizes asked for and caches its line metrics and glyph measurements.
 * GetLine and GetGlyph both go through FaceFor, which keeps one entry per size. Characters the
 * font lacks are taken from a fallback font, so cached glyphs depend on it and SetFallback must
 * drop them. Default shares one font across callers, and TakeArrivedFallback completes it once the
 * fallback's file exists.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/render/detail/GlyphAtlas.h"

namespace eng::render {

namespace {
constexpr const char* kInstalledFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kInstalledFallbackFont = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";

std::string& SetPath() {
  static std::string path;
  return path;
}
std::string& SetFallbackPath() {
  static std::string path;
  return path;
}

int& GenerationCounter() {
  static int generation = 0;
  return generation;
}

// A failed start is tried again on the next call, as only success is remembered by the library.
bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(fmt::format("Font: the font library did not start ({})", TTF_GetError()));
    return false;
  }
  return true;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
  if (!EnsureTtf()) return nullptr;
  auto font = std::make_shared<Font>(path);
  // The constructor does not touch the file, so opening one size here is what reveals a bad path.
  // That face stays cached.
  if (!font->Face(16)) {
    Log::Warning(fmt::format("Font: cannot open \"{}\" ({})", path, TTF_GetError()));
    return nullptr;
  }
  return font;
}

void Font::SetDefaultPath(const std::string& path) { SetPath() = path; }

std::string Font::DefaultPath() {
  if (!SetPath().empty()) return SetPath();
  // An empty variable counts as unset.
  if (const char* env = std::getenv("PENCATCH_FONT"); env && *env) return env;
  return kInstalledFont;
}

void Font::SetDefaultFallbackPath(const std::string& path) { SetFallbackPath() = path; }

std::string Font::DefaultFallbackPath() {
  if (!SetFallbackPath().empty()) return SetFallbackPath();
  if (const char* env = std::getenv("PENCATCH_FALLBACK_FONT"); env && *env) return env;
  return kInstalledFallbackFont;
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font;
  static std::string loadedFrom;
  // Both paths form one key, so a change to either reloads the font; callers holding the old
  // pointer keep the old font.
  const std::string path = DefaultPath() + '\n' + DefaultFallbackPath();
  if (!font || loadedFrom != path) {
    loadedFrom = path;
    // After a failed load the pointer stays null, so the next call tries again.
    font = Load(DefaultPath());
    // Without the fallback the game still runs; Japanese then shows as gaps.
    // It is optional (the browser build does not carry it), so its absence
    // is an info line, not a warning.
    std::error_code ec;
    if (font && std::filesystem::exists(DefaultFallbackPath(), ec))
      font->SetFallback(Load(DefaultFallbackPath()));
    else if (font)
      Log::Info(fmt::format("Font: no fallback font at \"{}\"; characters the main font lacks show as gaps",
                            DefaultFallbackPath()));
  }
  return font;
}

// Can be called repeatedly: false while the fallback is absent or cannot be opened, true once it
// is in place.
bool Font::TakeArrivedFallback() {
  std::shared_ptr<Font> font = Default();
  if (!font) return false;
  if (font->fallback()) return true;
  std::error_code ec;
  if (!std::filesystem::exists(DefaultFallbackPath(), ec)) return false;
  std::shared_ptr<Font> fallback = Load(DefaultFallbackPath());
  if (!fallback) return false;
  font->SetFallback(std::move(fallback));
  Log::Info(fmt::format("Font: the fallback font \"{}\" is in", DefaultFallbackPath()));
  return true;
}

int Font::Generation() { return GenerationCounter(); }

void Font::SetFallback(std::shared_ptr<Font> fallback) {
  fallback_ = std::move(fallback);
  // Characters measured or drawn as missing may be there now.
  for (auto& [size, face] : faces_) {
    // The faces stay open; only measurements are dropped, to be taken again on demand. Clearing
    // the map ends the life of its glyphs, so references GetGlyph gave for non-ASCII characters
    // must not be held across this call.
    face->asciiKnown.fill(false);
    face->other.clear();
  }
  if (atlas_) atlas_->ForgetMissing();
  // Lets code that keeps results derived from glyphs notice that they are out of date.
  ++GenerationCounter();
}

Font::Font(std::string path) : path_(std::move(path)) {}

Font::~Font() {
  // The atlas was built on a reference to this font, so it goes while the faces are still open.
  atlas_.reset();
  for (auto& [size, face] : faces_)
    if (face->ttf) TTF_CloseFont(face->ttf);
}

// A size that fails to open is cached too, with a null ttf, so the file is not tried again for
// each character. The last size is remembered to skip the map lookup in runs of text at one size.
Font::FaceData* Font::FaceFor(int size) {
  size = std::clamp(size, kMinSize, kMaxSize);
  if (size == lastSize_) return lastFace_;
  auto it = faces_.find(size);
  if (it == faces_.end()) {
    auto face = std::make_unique<FaceData>();
    if (EnsureTtf()) face->ttf = TTF_OpenFont(path_.c_str(), size);
    if (face->ttf) {
      face->line.ascent = static_cast<float>(TTF_FontAscent(face->ttf));
      face->line.descent = static_cast<float>(TTF_FontDescent(face->ttf));
      face->line.height = static_cast<float>(TTF_FontHeight(face->ttf));
      face->line.lineSkip = static_cast<float>(TTF_FontLineSkip(face->ttf));
    }
    it = faces_.emplace(size, std::move(face)).first;
  }
  lastSize_ = size;
  lastFace_ = it->second.get();
  return lastFace_;
}

TTF_Font* Font::Face(int size) { return FaceFor(size)->ttf; }

const Font::LineMetrics& Font::GetLine(int size) {
  FaceData* f = FaceFor(size);
  return f->ttf ? f->line : noLine_;
}

const Font::Glyph& Font::GetGlyph(std::uint32_t cp, int size) {
  FaceData* f = FaceFor(size);
  if (!f->ttf) return missing_;
  auto measure = [&](Glyph& g) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    g.provided = TTF_GlyphIsProvided32(f->ttf, cp) != 0;
    if (g.provided && TTF_GlyphMetrics32(f->ttf, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
      g.advance = static_cast<float>(advance);
    } else if (fallback_ && fallback_.get() != this && fallback_->GetGlyph(cp, size).provided) {
      g = fallback_->GetGlyph(cp, size);
      // Set after the copy, which would overwrite it.
      g.fromFallback = true;
    } else {
      g = Glyph{};  // a character no font has takes no room, as if it were not there
    }
  };
  // ASCII indexes an array directly; other characters go through the map. Missing ones are stored
  // as well, so each is searched for once until the fallback changes.
  if (cp < 128) {
    if (!f->asciiKnown[cp]) {
      measure(f->ascii[cp]);
      f->asciiKnown[cp] = true;
    }
    return f->ascii[cp];
  }
  auto it = f->other.find(cp);
  if (it == f->other.end()) {
    Glyph g;
    measure(g);
    it = f->other.emplace(cp, g).first;
  }
  return it->second;
}

// Also true when only the fallback has the character. Size 16 is the face Load has already opened.
bool Font::HasCharacter(std::uint32_t cp) { return GetGlyph(cp, 16).provided; }

GlyphAtlas& Font::atlas() {
  if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>(*this);
  return *atlas_;
}

}  // namespace eng::render
