/*
 * Holds the name lists and draws one name at random. A draw takes two numbers from the caller's
 * random source, first for the list and then for the entry, so both the order of the calls and the
 * order of the entries decide which name a seeded game gets.
 */
#include "input/DefaultNameList.h"

// The lists are built during static initialisation, so another file's static initialiser must not
// draw from them.
const std::vector<std::string> DefaultNameList::BoyName = {
    "たろう", "じろう", "たかし", "ひろし", "けんた", "しょうた", "だいき", "ゆうき", "かずや", "まさと",
    "りょうた", "こうき", "はると", "そうた", "ゆうと", "れん",   "けんじ", "まこと", "あきら", "さとし",
    "つよし", "たくや", "なおき", "しんじ", "ゆうた", "こうた", "いっせい", "かいと", "りく",   "そら",
    "はやと", "ようへい", "しゅん", "たいが", "ごろう", "けいすけ", "ひでき", "まさる", "てつや", "のぶお",
};

const std::vector<std::string> DefaultNameList::GirlName = {
    "はなこ", "さちよ", "かずこ", "ようこ", "さくら", "ゆい",   "あおい", "ひなた", "みさき", "あかり",
    "まい",   "ゆか",   "えみ",   "なつみ", "かおり", "ちひろ", "みゆき", "あやか", "りこ",   "もえ",
    "ゆき",   "はるか", "さやか", "ともこ", "まゆみ", "くみこ", "のぞみ", "あゆみ", "ちなつ", "めぐみ",
    "ひとみ", "あすか", "りな",   "ことね", "つむぎ", "みお",   "ほのか", "かな",   "ななみ", "すず",
};

// The longest entries, such as "ぬいぐるみ", have five characters, one more than the longest boys'
// names, which matters where a length limit applies.
const std::vector<std::string> DefaultNameList::SpecialName = {
    "えんぴつ", "消しゴム", "ブランコ", "すべりだい", "ものさし", "ノート",   "クレヨン", "ふでばこ", "じょうぎ",
    "コンパス", "ランドセル", "せんせい", "はんちょう", "ポチ",   "タマ",     "ミケ",     "コロ",     "ピーちゃん",
    "おにぎり", "たまご",   "みかん",   "りんご",   "バナナ",   "いちご",   "ぶどう",   "メロン",   "すいか",
    "おもち",   "だんご",   "プリン",   "ケーキ",   "カステラ", "せんべい", "あめだま", "チョコ",   "ドーナツ",
    "かさ",     "ながぐつ", "てぶくろ", "マフラー", "ぼうし",   "くつした", "かばん",   "とけい",   "めがね",
    "じてんしゃ", "でんしゃ", "バス",   "ロケット", "ひこうき", "ふうせん", "たこあげ", "こま",     "けんだま",
    "なわとび", "つみき",   "ぬいぐるみ", "ロボット", "お月さま", "お日さま", "ほしぞら", "にじ",   "かみなり",
    "ゆきだるま", "かかし",
};

// No draw reads the English lists, so editing them leaves seeded results unchanged.
const std::vector<std::string> DefaultNameList::EN_BoyName = {
    "Jacob",  "Joshua", "Michael", "Matthew", "Andrew", "Daniel", "Ethan",  "Joseph",  "Ryan",
    "Nathan", "Tyler",  "Logan",   "Noah",    "Liam",   "Mason",  "Lucas",  "Oliver",  "James",
    "Henry",  "Jack",   "Owen",    "Samuel",  "Dylan",  "Caleb",  "Isaac",  "Aaron",   "Adam",
    "Evan",   "Gavin",  "Leo",     "Max",     "Oscar",  "Peter",  "Simon",
};

const std::vector<std::string> DefaultNameList::EN_GirlName = {
    "Emily",  "Emma",  "Olivia", "Sophia", "Ava",   "Mia",   "Grace", "Chloe",  "Lily",  "Ella",
    "Anna",   "Hannah", "Sarah", "Zoe",    "Lucy",  "Ruby",  "Alice", "Clara",  "Ivy",   "Julia",
    "Leah",   "Maya",  "Nora",   "Rose",   "Stella", "Violet", "Amy", "Bella",  "Daisy", "Holly",
};

namespace {
// The upper bound of Range is exclusive: 40 entries give indexes 0 to 39. The list must not be
// empty, as there is no valid index then.
const std::string& Pick(const std::vector<std::string>& list, eng::Random& random) {
  return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}
}  // namespace

std::string DefaultNameList::GetRandomName(eng::Random& random) {
  return Pick(random.Range(0, 2) == 0 ? BoyName : GirlName, random);
}

std::string DefaultNameList::GetRandomAll(eng::Random& random) {
  // The lists differ in size, so names are not equally likely: a given boys' name comes up 1 time
  // in 120 (3 x 40), a special one 1 time in 195 (3 x 65).
  switch (random.Range(0, 3)) {
    case 0: return Pick(BoyName, random);
    case 1: return Pick(GirlName, random);
    default: return Pick(SpecialName, random);
  }
}
