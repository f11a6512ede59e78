#pragma once
// A TrueType font (through SDL2_ttf / FreeType) at any pixel size: the glyph
// metrics that text layout measures with, the same with or without a window,
// and the glyph pictures that the text renderer packs into atlas pages.
//
// The game's font is DejaVu Sans from Debian's fonts-dejavu-core, found at a
// path set by the program, then $PENCATCH_FONT, then its installed place.
// DejaVu has no Japanese: characters it lacks come from a fallback font,
// VL Gothic from fonts-vlgothic (a set path, then $PENCATCH_FALLBACK_FONT,
// then its installed place), measured and drawn on the same baseline.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace eng::render {

class GlyphAtlas;

class Font {
 public:
  struct Glyph {
    float advance = 0.0f;  // pixels at the size asked for
    bool provided = false; // the font (or its fallback) has a picture for this character
    bool fromFallback = false;
  };
  struct LineMetrics {
    float ascent = 0.0f;   // above the baseline
    float descent = 0.0f;  // below it (negative)
    float height = 0.0f;   // ascent - descent
    float lineSkip = 0.0f; // baseline to baseline
  };

  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;

  // nullptr and a warning when the file cannot be opened as a font.
  static std::shared_ptr<Font> Load(const std::string& path);
  // The game's font (loaded once); nullptr with a warning when it is missing.
  static std::shared_ptr<Font> Default();
  static void SetDefaultPath(const std::string& path);
  static std::string DefaultPath();
  static void SetDefaultFallbackPath(const std::string& path);
  static std::string DefaultFallbackPath();

  // Characters this font lacks are measured and drawn from `fallback`; texts
  // laid out before it came are laid out again.
  void SetFallback(std::shared_ptr<Font> fallback);
  // The game's font takes on its fallback once the file is there: the browser
  // fetches it only for a player in Japanese, after the game has started.
  // True when the game's font has its fallback.
  static bool TakeArrivedFallback();
  // Goes up whenever a glyph a text was laid out with may have changed.
  static int Generation();
  Font* fallback() const { return fallback_.get(); }

  explicit Font(std::string path);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const std::string& path() const { return path_; }
  const Glyph& GetGlyph(std::uint32_t codepoint, int size);
  const LineMetrics& GetLine(int size);
  bool HasCharacter(std::uint32_t codepoint);
  float Advance(std::uint32_t codepoint, int size) { return GetGlyph(codepoint, size).advance; }

  // The FreeType face at a pixel size, opened on first use (nullptr on failure).
  TTF_Font* Face(int size);
  GlyphAtlas& atlas();

 private:
  struct FaceData {
    TTF_Font* ttf = nullptr;
    LineMetrics line;
    std::array<Glyph, 128> ascii{};
    std::array<bool, 128> asciiKnown{};
    std::unordered_map<std::uint32_t, Glyph> other;
  };
  FaceData* FaceFor(int size);

  std::string path_;
  std::map<int, std::unique_ptr<FaceData>> faces_;
  FaceData* lastFace_ = nullptr;
  int lastSize_ = -1;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::shared_ptr<Font> fallback_;
  Glyph missing_;
  LineMetrics noLine_;
};

}  // namespace eng::render
