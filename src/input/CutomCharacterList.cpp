/*
 * Answers whether a text can be drawn, from single characters up to elements and whole texts. A
 * given list of characters decides when it isn't empty, otherwise the default font does, and with
 * no font nothing is drawable.
 */
#include "input/CutomCharacterList.h"

#include "input/Utf8Text.h"
#include "platform/render/Font.h"

bool CutomCharacterList::CanDraw(const std::string& drawable, char32_t c) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
  // UTF-8 lead and continuation bytes differ, so this byte search can't match in the middle of
  // another character.
  if (!drawable.empty()) return drawable.find(utf8text::Encode(c)) != std::string::npos;
  const std::shared_ptr<eng::render::Font> font = eng::render::Font::Default();
  return font && font->HasCharacter(static_cast<std::uint32_t>(c));
}

bool CutomCharacterList::CanDrawElement(const std::string& drawable, std::u32string_view element) {
  if (element.empty()) return false;
  for (char32_t c : element) {
    // Joining marks are drawn with their base; the zero-width joiner has no picture.
    if (c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)) continue;
    if (!CanDraw(drawable, c)) return false;
  }
  return true;
}

int CutomCharacterList::CheckCanUseCharacter(std::string_view _str) const {
  const std::vector<std::u32string> elements = utf8text::Elements(utf8text::Decode(_str));
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (CheckCanUseElement(elements[i])) return static_cast<int>(i);
  return -1;
}
