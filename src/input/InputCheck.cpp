/*
 * Cleans the text shown in a mesh when its editing ends. Check reads the mesh, passes the text
 * through Clean with the set of the current language and writes the result back. The Japanese set
 * is built once, on first use, and shared by later calls.
 */
#include "input/InputCheck.h"

#include <iconv.h>

#include "core/Define.h"
#include "input/ForbiddenWords.h"
#include "input/Utf8Text.h"
#include "platform/engine/Log.h"
#include "platform/render/TextMesh.h"

namespace {

const std::u32string kEnglish =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/*-+,.!\"#%&'()=~|^\\[]:;_<>?@";

// Rows 1..8 (symbols, full-width forms, kana, Greek, Cyrillic, box drawing)
// and 16..47 (level-1 kanji) of JIS X 0208, decoded from EUC-JP by iconv.
std::unordered_set<char32_t> BuildJapanese() {
  std::unordered_set<char32_t> set(kEnglish.begin(), kEnglish.end());
  set.insert(U'\t');
  iconv_t cd = iconv_open("UTF-32LE", "EUC-JP");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // The English set and the tab are already in, so a failed open still gives a usable set.
    eng::Log::Error("InputCheck: iconv has no EUC-JP; Japanese text keeps only the English set");
    return set;
  }
  auto addRow = [&](int row) {
    for (int col = 1; col <= 94; ++col) {
      // Row and column become the two EUC-JP bytes by adding 0xA0: row 4, column 2 gives A4 A2,
      // "あ".
      char in[2] = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + col)};
      char32_t out = 0;
      char* ip = in;
      char* op = reinterpret_cast<char*>(&out);
      std::size_t inLeft = 2, outLeft = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // Cells with no character make the conversion fail and are skipped; the reset above keeps
      // one failure from affecting the next cell.
      if (iconv(cd, &ip, &inLeft, &op, &outLeft) != static_cast<std::size_t>(-1) && outLeft == 0) set.insert(out);
    }
  };
  for (int row = 1; row <= 8; ++row) addRow(row);
  for (int row = 16; row <= 47; ++row) addRow(row);
  iconv_close(cd);
  return set;
}

}  // namespace

const std::u32string& InputCheck::en_okWord() { return kEnglish; }

const std::unordered_set<char32_t>& InputCheck::okWord() {
  static const std::unordered_set<char32_t> set = BuildJapanese();
  return set;
}

std::string InputCheck::Clean(std::string_view input, bool english) {
  // Words go first because dropping characters could break them up: in English "S●X" would
  // otherwise leave "SX". This pass also takes out tabs, although the Japanese set allows them.
  const std::string withoutWords = forbidden_words::RemoveAll(std::string(input), forbidden_words::TextCheckList());
  std::u32string chars = utf8text::Decode(withoutWords);
  std::u32string kept;
  kept.reserve(chars.size());
  for (char32_t c : chars) {
    const bool allowed = english ? kEnglish.find(c) != std::u32string::npos : okWord().count(c) != 0;
    if (allowed) kept.push_back(c);
  }
  // Dropping characters can join a word back together ("ba漢ka"): check again.
  return forbidden_words::RemoveAll(utf8text::Encode(kept), forbidden_words::TextCheckList());
}

void InputCheck::Start() {
  if (eng::render::TextMesh* t = text.Get()) defaultText_ = t->text();
}

void InputCheck::InputStart() { EditingFlg = true; }

void InputCheck::Check() {
  if (eng::render::TextMesh* t = text.Get()) t->SetText(Clean(t->text(), Define::IsEnglishLanguage()));
  EditingFlg = false;
}
