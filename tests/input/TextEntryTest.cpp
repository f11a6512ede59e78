/*
 * Checks how text gets from a keyboard into a name field, from the helpers up to the field itself.
 * The first tests call the width conversion, byte count, word lists, character filter and default
 * names directly. The NameField tests swap in a scripted keyboard, so typing, confirming and
 * cancelling happen on command, and the field takes up the result in the next engine step. A
 * recording component notes the callbacks in order. The field's static flags are shared by all
 * fields and outlive a test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TouchScene.h"
#include "input/CutomCharacterList.h"
#include "input/DefaultNameList.h"
#include "input/ForbiddenWords.h"
#include "input/InputCheck.h"
#include "input/InputFieldCustom.h"
#include "input/StringExtension.h"
#include "input/Utf8Text.h"
#include "platform/engine/Log.h"
#include "platform/input/ScriptedKeyboard.h"
#include "platform/input/TextInput.h"
#include "platform/render/TextMesh.h"

namespace {

using eng::input::TouchScript;

// --- full-width, half-width and Shift-JIS bytes --------------------------------

TEST(StringExtensionTest, ConvertsLettersDigitsAndTheSpace) {
  // The second argument says whether the space is converted as well: with false it stays as it
  // was, in both directions. The 63 characters are 52 letters, ten digits and the space.
  EXPECT_EQ(StringExtension::ConvStrEm("AB 1", false), "ＡＢ １");
  EXPECT_EQ(StringExtension::ConvStrHalf(StringExtension::ConvStrEm("AB 1", false)), "AB 1");
  EXPECT_EQ(StringExtension::ConvStrEm("Az09 x"), "Ａｚ０９　ｘ");
  EXPECT_EQ(StringExtension::ConvStrHalf("Ａｚ０９　ｘ", false), "Az09　x");
  // Only the 63 characters convert: punctuation, kana and kanji stay.
  EXPECT_EQ(StringExtension::ConvStrEm("a-b!あ漢"), "ａ-ｂ!あ漢");
  EXPECT_EQ(StringExtension::ConvStrHalf("！＠ａ"), "！＠a");
}

TEST(StringExtensionTest, CountsShiftJisBytes) {
  struct Case {
    const char* text;
    int bytes;
  };
  // Two kanji and a letter weigh 2 + 2 + 1 = 5, and half-width katakana one each. The odd entries
  // pin the borders: U+0080 weighs one but U+0081 two, U+F8F0 weighs one, and U+FF9F is the last
  // half-width mark at one. An emoji weighs two although it takes four bytes in UTF-8.
  const Case cases[] = {
      {"", 0},        {"漢字a", 5},    {"ｱｲｳ", 3},  {"アイウ", 6}, {"ＡＢ", 4},       {"\x7F", 1},
      {"\xC2\x80", 1}, {"\xC2\x81", 2}, {"¥", 2},    {"‾", 2},      {"\xEF\xA3\xB0", 1}, {"🍣", 2},
      {"｡｢", 2},      {"\xEF\xBE\x9F", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtension::GetByteCount(c.text), c.bytes) << c.text;
  // Neither cut splits a character. With a limit of 3, the first kanji uses two bytes and the
  // second would reach 4, so it is left out and one byte goes unused.
  EXPECT_EQ(StringExtension::SafeSubstringInByte("漢字a", 3), "漢");
  EXPECT_EQ(StringExtension::SafeSubstringInByte("漢字a", 5), "漢字a");
  EXPECT_EQ(StringExtension::SubstringInByte("漢字a", 4), "漢字");
  EXPECT_EQ(StringExtension::SubstringInByte("a漢", 2), "a");
  EXPECT_EQ(StringExtension::SubstringInByte("漢", 0), "");
  // The katakana test begins at U+FF65, yet marks below it such as ｡ and ｢ still count as one
  // byte.
  EXPECT_TRUE(StringExtension::IsCharHalfKatakana(0xFF65));
  EXPECT_FALSE(StringExtension::IsCharHalfKatakana(0xFF64));
}

// --- the word lists -----------------------------------------------------------

enum class Script { Japanese, Latin, Mixed, Other };
// Any ASCII character counts as Latin, digits and signs included. Characters outside both groups
// set no flag, so a word made only of them, full-width letters for instance, comes out as Other,
// while a kanji beside an ASCII letter gives Mixed.
Script ScriptOf(const std::string& word) {
  bool latin = false, japanese = false;
  for (char32_t c : utf8text::Decode(word)) {
    if (c < 0x80) latin = true;
    else if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || c == U'○' || c == U'●') japanese = true;
  }
  if (latin && japanese) return Script::Mixed;
  if (latin) return Script::Latin;
  return japanese ? Script::Japanese : Script::Other;
}

TEST(ForbiddenWordsTest, TheListsHaveTheirMakeUp) {
  const auto& check = forbidden_words::TextCheckList();
  const auto& field = forbidden_words::NameFieldList();
  // The sizes are asserted first because the lines below index both lists and compare the first
  // 142 entries, which would read past the end of a shorter one.
  ASSERT_EQ(check.size(), 142u);
  ASSERT_EQ(field.size(), 144u);
  EXPECT_EQ(check[0], "\n");
  EXPECT_EQ(check[1], "\t");
  EXPECT_EQ(check[2], " ");
  EXPECT_TRUE(std::equal(check.begin(), check.end(), field.begin()));
  int counts[4] = {};
  // The count starts at 3 to leave out the newline, tab and space, which ScriptOf would call
  // Latin.
  for (std::size_t i = 3; i < check.size(); ++i) {
    ++counts[static_cast<int>(ScriptOf(check[i]))];
    const std::size_t len = utf8text::Decode(check[i]).size();
    EXPECT_TRUE(len >= 1 && len <= 9) << check[i];
  }
  // The three counts add up to 139, which is 142 less the three blanks, so no word is left over
  // for Other.
  EXPECT_EQ(counts[0], 128);
  EXPECT_EQ(counts[1], 8);
  EXPECT_EQ(counts[2], 3);
  for (std::size_t i = 142; i < 144; ++i) {
    EXPECT_EQ(ScriptOf(field[i]), Script::Japanese);
    EXPECT_EQ(utf8text::Decode(field[i]).size(), 3u);
  }
  // None holds another, so the order of removal never matters for a lone word.
  for (const std::string& a : field)
    for (const std::string& b : field)
      if (&a != &b) {
        // Entries are told apart by address and not by text, so a word listed twice would fail
        // here as well.
        EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
      }
  EXPECT_EQ(std::set<std::string>(field.begin(), field.end()).size(), field.size());
}

TEST(ForbiddenWordsTest, RemovesWordsWhereverTheyAreAndThoseTheyHid) {
  const auto& words = forbidden_words::NameFieldList();
  struct Case {
    const char* in;
    const char* out;
  };
  // Removal has to repeat until nothing is found. In the third case, taking out the middle two
  // characters brings the outer two together as another listed word, which one pass over the list
  // could leave behind. Blanks vanish because they are list entries themselves.
  const Case cases[] = {
      {"たろうばかたろう", "たろうたろう"},  // inside a longer text
      {"ばか あほ", ""},                    // two words and the space between
      {"しばかね", ""},                      // removing one word joins another
      {"ばかばかばか", ""},
      {"Baka", "Baka"},                      // case-sensitive
      {"はなこ", "はなこ"},
      {"死ね\n消えろ\t", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(forbidden_words::RemoveAll(c.in, words), c.out) << c.in;
}

// Characters outside the set are dropped, not converted: full-width ABC disappears instead of
// becoming ABC. The word check must come after that filter, since dropping the kanji in the last
// English case is what forms the listed word. The tab in the Japanese case passes the character
// set and is then removed as a listed entry.
TEST(InputCheckTest, EnglishKeepsOnlyItsNinetyCharacters) {
  EXPECT_EQ(InputCheck::en_okWord().size(), 90u);
  EXPECT_EQ(InputCheck::Clean("Taro 太郎!", true), "Taro!");
  EXPECT_EQ(InputCheck::Clean("ＡＢＣabc $`{}", true), "abc");
  // The string holds 28 different marks, and 28 with the 62 letters and digits make 90.
  EXPECT_EQ(InputCheck::Clean("a/b*c-d+e,f.g!h\"i#j%k&l'm(n)o=p~q|r^s\\t[u]v:w;x_y<z>?@", true),
            "a/b*c-d+e,f.g!h\"i#j%k&l'm(n)o=p~q|r^s\\t[u]v:w;x_y<z>?@");
  EXPECT_EQ(InputCheck::Clean("ba漢ka", true), "") << "a word split by a dropped character";
  // Japanese keeps kana, kanji, full-width forms and the tab, not emoji.
  EXPECT_EQ(InputCheck::Clean("たろう\tＡ漢🍣", false), "たろうＡ漢");
  EXPECT_GT(InputCheck::okWord().size(), 3400u);
}

TEST(DefaultNameListTest, DrawsFromTheListsWithTheEnginesRandomSource) {
  EXPECT_EQ(DefaultNameList::BoyName.size(), 40u);
  EXPECT_EQ(DefaultNameList::GirlName.size(), 40u);
  EXPECT_EQ(DefaultNameList::SpecialName.size(), 65u);
  EXPECT_EQ(DefaultNameList::EN_BoyName.size(), 34u);
  EXPECT_EQ(DefaultNameList::EN_GirlName.size(), 30u);
  // Two generators with one seed must give the same names draw by draw, which holds only if the
  // names depend on the generator passed in and each call uses it equally.
  eng::Random a(7), b(7);
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) {
    const std::string name = DefaultNameList::GetRandomAll(a);
    EXPECT_EQ(name, DefaultNameList::GetRandomAll(b));
    seen.insert(name);
  }
  // More than 60 different names cannot come from one of the 40-name lists alone.
  EXPECT_GT(seen.size(), 60u);
  const std::string boyOrGirl = DefaultNameList::GetRandomName(a);
  const auto in = [&](const std::vector<std::string>& l) { return std::find(l.begin(), l.end(), boyOrGirl) != l.end(); };
  EXPECT_TRUE(in(DefaultNameList::BoyName) || in(DefaultNameList::GirlName));
}

// --- the name field -----------------------------------------------------------

// Records the field's callbacks in order.
struct Calls : eng::Component {
  void Started() { log.push_back("start"); }
  void OpenCancel() { log.push_back("open-cancel"); }
  void Cancel(const std::string& t) { log.push_back("cancel:" + t); }
  void Done(const std::string& t) { log.push_back("done:" + t); }
  void Complete(const std::string& t) { log.push_back("complete:" + t); }
  void Change(const std::string& t) { log.push_back("change:" + t); }
  // The text after the colon lets a test compare both the order of the callbacks and what each was
  // given.
  std::vector<std::string> log;
};

class NameField : public touch_test::TouchScene {
 protected:
  void SetUp() override {
    TouchScene::SetUp();
    // Left set by another test, either flag would make the field refuse to open.
    InputFieldCustom::allDisableFlg = false;
    InputFieldCustom::isOpenAnyKeyboard = false;
    field = MakeField("name", {375, 667, 0});
  }
  void TearDown() override {
    InputFieldCustom::isOpenAnyKeyboard = false;
    TouchScene::TearDown();
  }
  // Makes a field with its text mesh, and connects its callbacks to the one shared recorder, so
  // two fields write into the same log. The engine owns the object, so the returned pointer is
  // good only until the field is destroyed.
  InputFieldCustom* MakeField(const char* name, glm::vec3 at) {
    eng::GameObject& o = engine.CreateObject(name);
    o.transform().SetPosition(at);
    auto& text = o.AddComponent<eng::render::TextMesh>();
    auto& f = o.AddComponent<InputFieldCustom>();
    f.touchArea = {300, 80, 10};
    f.inputText = text.SelfRef<eng::render::TextMesh>();
    using S = eng::Delegate<void(const std::string&)>;
    f.OnInputStart = eng::Delegate<void()>::Bind<&Calls::Started>(calls, "Started");
    f.OnInputOpenCancel = eng::Delegate<void()>::Bind<&Calls::OpenCancel>(calls, "OpenCancel");
    f.OnInputCancel = S::Bind<&Calls::Cancel>(calls, "Cancel");
    f.OnInputDone = S::Bind<&Calls::Done>(calls, "Done");
    f.OnInputComplete = S::Bind<&Calls::Complete>(calls, "Complete");
    f.OnChangeText = S::Bind<&Calls::Change>(calls, "Change");
    return &f;
  }
  // Runs frames without any touch script, enough for the field to notice what the keyboard did.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(touch_test::kFrame);
  }
  // Opens the field, types, confirms and lets a frame pass: the confirmed text.
  std::string Confirm(const std::string& typed) {
    // The field must be open before text is set, and the step must follow Confirm, because the
    // field picks up the keyboard's outcome in the frame loop.
    field->OpenKeyboard();
    keyboard->SetText(typed);
    keyboard->Confirm();
    Step();
    return field->Text();
  }

  // These initialisers run after the base class has built the engine and before SetUp, where
  // MakeField needs the recorder. The service takes ownership of the keyboard, and this pointer
  // only borrows it. The cast relies on the service returning the very keyboard it was given.
  eng::input::ScriptedKeyboard* keyboard = static_cast<eng::input::ScriptedKeyboard*>(
      engine.AddService<eng::input::TextInput>(std::make_unique<eng::input::ScriptedKeyboard>()).keyboard());
  Calls* calls = &engine.CreateObject("calls").AddComponent<Calls>();
  InputFieldCustom* field = nullptr;
};

// The second tap comes while the keyboard is open and lands outside the field. It neither makes
// another request nor closes the field.
TEST_F(NameField, ATapOnTheFieldOpensTheKeyboardWithTheShownText) {
  field->inputText->SetText("たろう");
  TouchScript s;
  s.Tap(2, 0, {380, 660});  // down in frame 2, up in frame 3
  s.Tap(8, 0, {100, 100});  // elsewhere: nothing
  Play(s, 10);
  ASSERT_EQ(keyboard->requests.size(), 1u);
  EXPECT_EQ(keyboard->requests[0].text, "たろう");
  EXPECT_EQ(keyboard->requests[0].placeholder, "名前を入力してください");
  EXPECT_FALSE(keyboard->requests[0].multiline);
  EXPECT_FALSE(keyboard->requests[0].autocorrection);
  EXPECT_TRUE(field->IsOpen());
  EXPECT_TRUE(InputFieldCustom::isOpenAnyKeyboard);
  EXPECT_EQ(calls->log, std::vector<std::string>{"start"});
}

TEST_F(NameField, ConfirmingCleansTheText) {
  field->characterLimit = 5;
  struct Case {
    const char* typed;
    const char* confirmed;
  };
  // The limit counts weight, with half-width katakana at one half: ten weigh 5 and fit, an
  // eleventh would make 5.5. Cutting before cleaning shows in the tenth case, where the first five
  // characters keep one listed word and leave three. Cleaning first would have left six and cut
  // them to five.
  const Case cases[] = {
      {"たろう ", "たろう"},
      {"   ", ""},
      {"　　", "　　"},                      // ideographic spaces are not on the list
      {"あいうえおかき", "あいうえお"},       // seven full-width: the first five
      {"ｱｲｳｴｵｶｷｸｹｺ", "ｱｲｳｴｵｶｷｸｹｺ"},   // ten half-width katakana weigh five
      {"ｱｲｳｴｵｶｷｸｹｺｻ", "ｱｲｳｴｵｶｷｸｹｺ"},
      {"ばか", ""},                           // only a forbidden word
      {"ばか あほ", ""},
      {"はなばかこ", "はなこ"},
      {"はなこばかはなこ", "はなこ"},         // cut to five first, then cleaned
      {"A\xEE\x80\x80Z", "AZ"},               // U+E000: no font draws it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Confirm(c.typed), c.confirmed);
    EXPECT_EQ(field->inputText->text(), c.confirmed);
    EXPECT_FALSE(field->IsOpen());
    EXPECT_FALSE(InputFieldCustom::isOpenAnyKeyboard);
  }
  // This depends on the table's last entry: the flag tells of the latest confirmed text and stays
  // set although the character has been deleted from it.
  EXPECT_TRUE(field->IsCanNotUseCharcterIncude());
  EXPECT_TRUE(InputFieldCustom::CheckBlankOnly("　 "));
  EXPECT_TRUE(InputFieldCustom::CheckBlankOnly(""));
  EXPECT_FALSE(InputFieldCustom::CheckBlankOnly(" a"));
}

TEST_F(NameField, UndrawableCharactersAreMarkedWhenNotDeleted) {
  field->isCanNotUseCharacterAutoDelete = false;
  // With deletion off, each character that cannot be drawn is replaced by 斷, and the flag is still
  // raised. The next confirmation without such a character lowers it.
  EXPECT_EQ(Confirm("A\xEE\x80\x80Z"), "A斷Z");
  EXPECT_TRUE(field->IsCanNotUseCharcterIncude());
  EXPECT_EQ(Confirm("AZ"), "AZ");
  EXPECT_FALSE(field->IsCanNotUseCharcterIncude());
  // With a set of its own, only those characters are drawable.
  field->customFont = "abc";
  field->isCanNotUseCharacterAutoDelete = true;
  EXPECT_EQ(Confirm("abxc"), "abc");
  // The limit check counts and does not filter: both kana stay though the set lacks them. At one
  // half each they would weigh 1, but outside the set they weigh 2.
  EXPECT_EQ(field->CheckCharacterLimit("ｱｲ"), "ｱｲ");
  EXPECT_FLOAT_EQ(field->characterNum(), 2.0f) << "half-width kana the set lacks weigh one";
}

// Typed text shows in the field while the keyboard is still open, so cancelling has to put back
// the text from before the opening. The log starts with start, so SetTextValue made no callback,
// and no entry carries the abandoned text. Completion is reported after a cancel too.
TEST_F(NameField, CancellingRestoresTheShownTextAndReportsIt) {
  field->SetTextValue("はなこ");
  field->OpenKeyboard();
  keyboard->Type("さん");
  Step();
  EXPECT_EQ(field->Text(), "はなこさん");
  keyboard->Cancel();
  Step();
  EXPECT_EQ(field->Text(), "はなこ");
  EXPECT_EQ(field->inputText->text(), "はなこ");
  EXPECT_EQ(calls->log,
            (std::vector<std::string>{"start", "change:はなこ", "cancel:はなこ", "complete:はなこ"}));
}

// The space would not survive a confirmation, so finding it shows that this way of closing skips
// the cleaning.
TEST_F(NameField, ClosedAnotherWayKeepsTheLastTypedTextUncleaned) {
  field->OpenKeyboard();
  keyboard->Type("a b");
  keyboard->LoseFocus();
  Step();
  EXPECT_EQ(field->Text(), "a b");
  EXPECT_EQ(calls->log.back(), "complete:a b");
}

// Three openings are refused: while another field is open, on a disabled field, and with all
// fields disabled. None reaches the keyboard, so the request count stays at 1, but only two of
// them report open-cancel.
TEST_F(NameField, OnlyOneKeyboardOpensAndADisabledFieldRefuses) {
  InputFieldCustom* other = MakeField("other", {375, 300, 0});
  field->OpenKeyboard();
  other->OpenKeyboard();
  EXPECT_EQ(keyboard->requests.size(), 1u);
  EXPECT_FALSE(other->IsOpen());
  keyboard->Confirm();
  Step();
  other->SetDisableFlg(true);
  other->OpenKeyboard();
  InputFieldCustom::allDisableFlg = true;
  field->OpenKeyboard();
  InputFieldCustom::allDisableFlg = false;
  EXPECT_EQ(keyboard->requests.size(), 1u);
  EXPECT_EQ(std::count(calls->log.begin(), calls->log.end(), "open-cancel"), 2);
  // A number pad asks for a number.
  other->SetDisableFlg(false);
  other->keyboardType = InputFieldCustom::KEYBOARD_TYPE_NUMBER_PAD;
  other->OpenKeyboard();
  EXPECT_EQ(keyboard->requests.back().placeholder, "数字を入力してください");
}

// If the shared flag stayed set after its field was gone, no other field could open a keyboard.
TEST_F(NameField, DestroyingAnOpenFieldFreesTheKeyboard) {
  field->OpenKeyboard();
  engine.Destroy(&field->gameObject());
  Step();
  EXPECT_FALSE(InputFieldCustom::isOpenAnyKeyboard);
  EXPECT_FALSE(keyboard->active());
}

TEST(CutomCharacterListTest, TheFontsOrTheSettingDecide) {
  eng::Engine engine{1};
  auto& list = engine.CreateObject("chars").AddComponent<CutomCharacterList>();
  EXPECT_TRUE(list.CheckCanUseCharacter(U'A'));
  EXPECT_TRUE(list.CheckCanUseCharacter(U'あ')) << "the Japanese fallback font (fonts-vlgothic)";
  EXPECT_FALSE(list.CheckCanUseCharacter(U'\n'));
  EXPECT_FALSE(list.CheckCanUseCharacter(char32_t{0xE000}));
  // The string form gives the place of the first usable character, counted in characters and not
  // bytes: the first one takes three bytes, yet the answer is 1. With none usable it is -1. The
  // literal is split because a b straight after \x80 would be read as part of the hex escape.
  EXPECT_EQ(list.CheckCanUseCharacter("\xEE\x80\x80" "b"), 1);
  list.customFont = "xyz";
  EXPECT_FALSE(list.CheckCanUseCharacter(U'A'));
  EXPECT_EQ(list.CheckCanUseCharacter("abc"), -1);
  EXPECT_EQ(list.CheckCanUseCharacter("a" "z"), 1);
}

}  // namespace
