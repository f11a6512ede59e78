#pragma once
// The characters the game's fonts can draw, for the text entry checks:
//
//   CutomCharacterList* list = ...;            // scene-unique, reached as Instance()
//   list->CheckCanUseCharacter(U'あ');          // true with the Japanese fallback font
//   list->CheckCanUseCharacter("ab漢");          // index of the first drawable element, -1 when none
//
// `customFont` (a scene setting) lists every drawable character as a text.
// Left empty, the set is what the game's font and its fallback (see
// render/Font.h) have pictures for. Control characters (line feed, tab) are
// never drawable. A text element (a character with its joining marks) is
// drawable when every character in it is.
#include <string>
#include <string_view>

#include "core/SingletonCustom.h"

class CutomCharacterList : public SingletonCustom<CutomCharacterList> {
 public:
  // Scene setting: every drawable character, UTF-8; empty: ask the fonts.
  std::string customFont;

  bool CheckCanUseCharacter(char32_t _char) const { return CanDraw(customFont, _char); }
  // The index (in text elements) of the first element of _str that can be
  // drawn; -1 when none can.
  int CheckCanUseCharacter(std::string_view _str) const;
  bool CheckCanUseElement(std::u32string_view element) const { return CanDrawElement(customFont, element); }

  // The same checks on a given set (empty: the fonts), for code with no list
  // in its scene.
  static bool CanDraw(const std::string& drawable, char32_t c);
  static bool CanDrawElement(const std::string& drawable, std::u32string_view element);
};
