#pragma once
// Cleans a text field when its editing ends: forbidden words out, then every
// character outside the allowed set of the game's language:
//
//   field.InputStart();   // editing began
//   field.Check();        // editing ended: the shown text is cleaned
//   std::string clean = InputCheck::Clean("Taro 太郎!", true);   // "Taro!"
//
// English allows 90 characters (en_okWord): A..Z, a..z, 0..9 and the symbols
// / * - + , . ! " # % & ' ( ) = ~ | ^ \ [ ] : ; _ < > ? @ (no space, $, ` or
// braces). Japanese (okWord) allows those, the tab, and the JIS X 0208
// symbols, full-width forms, kana, Greek, Cyrillic, box drawing and level-1
// kanji, taken from the character set through iconv.
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/engine/Ref.h"
#include "core/ComponentExtension.h"

namespace eng::render {
class TextMesh;
}

class InputCheck : public ComponentExtension {
 public:
  // Scene setting: the field whose text is checked.
  eng::Ref<eng::render::TextMesh> text;

  static inline bool EditingFlg = false;  // between InputStart and Check, for every field
  const std::string& defaultText() const { return defaultText_; }

  void Start() override;
  void InputStart();
  void Check();

  static const std::u32string& en_okWord();
  static const std::unordered_set<char32_t>& okWord();
  // The text without forbidden words and without characters outside the
  // allowed set (English or Japanese); the words are checked again after the
  // characters went, so none is left that they had split.
  static std::string Clean(std::string_view text, bool english);

 private:
  std::string defaultText_;
};
