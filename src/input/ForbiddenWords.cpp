#include "input/ForbiddenWords.h"

namespace {

// Our own list: rude words, insults, death wishes and a few sexual terms,
// written in hiragana, katakana and kanji (some with ○ or ● for a letter),
// romanised or in English, and three mixed forms. None holds another.
const std::vector<std::string> kTextCheckWords = {
    "\n",
    "\t",
    " ",
    "しね",
    "シネ",
    "死ね",
    "きえろ",
    "キエロ",
    "消えろ",
    "ころす",
    "コロス",
    "殺す",
    "くたばれ",
    "クタバレ",
    "じさつしろ",
    "ジサツシロ",
    "自殺しろ",
    "しんでしまえ",
    "シンデシマエ",
    "死んでしまえ",
    "ばか",
    "バカ",
    "馬鹿",
    "あほ",
    "アホ",
    "阿呆",
    "まぬけ",
    "マヌケ",
    "間抜け",
    "とんま",
    "トンマ",
    "のろま",
    "ノロマ",
    "くず",
    "クズ",
    "屑",
    "かす",
    "カス",
    "うざい",
    "ウザイ",
    "きもい",
    "キモイ",
    "ぶす",
    "ブス",
    "でぶ",
    "デブ",
    "はげ",
    "ハゲ",
    "ちび",
    "チビ",
    "ぼけ",
    "ボケ",
    "くそ",
    "クソ",
    "糞",
    "うんこ",
    "ウンコ",
    "う○こ",
    "う●こ",
    "げす",
    "ゲス",
    "下衆",
    "ひきょうもの",
    "ヒキョウモノ",
    "卑怯者",
    "ごみ",
    "ゴミ",
    "きさま",
    "キサマ",
    "貴様",
    "てめえ",
    "テメエ",
    "ざこ",
    "ザコ",
    "雑魚",
    "へんたい",
    "ヘンタイ",
    "変態",
    "ちかん",
    "チカン",
    "痴漢",
    "すけべ",
    "スケベ",
    "えっち",
    "エッチ",
    "おっぱい",
    "オッパイ",
    "ちんこ",
    "チンコ",
    "ち○こ",
    "まんこ",
    "マンコ",
    "ま○こ",
    "せっくす",
    "セックス",
    "のうなし",
    "ノウナシ",
    "能無し",
    "やくたたず",
    "ヤクタタズ",
    "役立たず",
    "ろくでなし",
    "ロクデナシ",
    "ひとでなし",
    "ヒトデナシ",
    "人でなし",
    "ぶさいく",
    "ブサイク",
    "不細工",
    "いんきゃ",
    "インキャ",
    "陰キャ",
    "うすのろ",
    "ウスノロ",
    "あばずれ",
    "アバズレ",
    "ごくつぶし",
    "ゴクツブシ",
    "穀潰し",
    "ク○ソ",
    "ばけもの",
    "バケモノ",
    "化け物",
    "おたんちん",
    "オタンチン",
    "ぶた",
    "ブタ",
    "豚",
    "こじき",
    "コジキ",
    "乞食",
    "baka",
    "kuso",
    "shineyo",
    "kutabare",
    "fuck",
    "shit",
    "bitch",
    "asshole",
    "F○CK",
    "S●X",
    "死neよ",
};

const std::vector<std::string> kNameFieldWords = [] {
  std::vector<std::string> words = kTextCheckWords;
  for (const char* w : {
      "ふぬけ",
      "ぶざま",
       })
    words.emplace_back(w);
  return words;
}();

// One pass removes every occurrence of each entry in order.
bool RemovePass(std::string& text, const std::vector<std::string>& words) {
  bool removed = false;
  std::string out;
  for (const std::string& w : words) {
    std::size_t at = text.find(w);
    if (at == std::string::npos) continue;
    out.clear();
    std::size_t from = 0;
    while (at != std::string::npos) {
      out.append(text, from, at - from);
      from = at + w.size();
      at = text.find(w, from);
    }
    out.append(text, from, std::string::npos);
    text.swap(out);
    removed = true;
  }
  return removed;
}

}  // namespace

namespace forbidden_words {

const std::vector<std::string>& TextCheckList() { return kTextCheckWords; }
const std::vector<std::string>& NameFieldList() { return kNameFieldWords; }

std::string RemoveAll(std::string text, const std::vector<std::string>& words) {
  // Removing a word can join the pieces around it into another ("しばかね"
  // loses "ばか" and becomes "しね"), so passes repeat until one finds nothing.
  // Each pass that finds something shortens the text, so this ends.
  while (RemovePass(text, words)) {
  }
  return text;
}

}  // namespace forbidden_words
