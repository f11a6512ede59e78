// Numbers drawn in character sprites: the row built from a template and the
// fixed digit places.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Resources.h"
#include "platform/toolkit/Sprite.h"
#include "ui/NumberSpriteManager.h"
#include "ui/SpriteController.h"
#include "ui/SpriteNumbers.h"

namespace {

// Characters 20 wide in a font of digits and a minus.
class NumberSpritesTest : public UiFixture {
 protected:
  // The row and the template are ready before a test body runs, so each test starts with a row at
  // x 100 that has not been given a number yet.
  NumberSpritesTest() {
    font = std::make_shared<eng::render::SpriteCollection>("Digits");
    // The font holds two sets of names: the bare characters are what the row shows, and the
    // number_ names are what the fixed places show.
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "number_0", "number_1", "number_2",
                             "number_3", "number_4", "number_5", "number_6", "number_7", "number_8", "number_9",
                             "number_minus"}) {
      eng::render::SpriteDefinition d;
      d.name = name;
      d.size = {20.0f, 30.0f};
      font->AddSprite(d);
    }
    // A member cannot be captured by value on its own, so a local copy is made; the template then
    // holds its own share of the font instead of pointing back at the fixture.
    auto shared = font;
    engine.resources().RegisterTemplate("Test_NumberChar", [shared](eng::GameObject& root) {
      root.AddComponent<eng::render::Sprite>().SetSprite(shared, "0");
      root.AddComponent<SpriteController>();
    });
    auto& o = engine.CreateObject("Row");
    o.transform().SetPosition({100.0f, 50.0f, 0.0f});
    row = &o.AddComponent<NumberSpriteManager>();
    row->mFont = {font};
    row->mSpriteTemplate = engine.resources().LoadTemplate("Test_NumberChar");
  }
  // World x of the characters on show, left to right. Sprites kept from a longer text stay in the
  // list but inactive, so they are skipped here and in Shown.
  std::vector<float> CentresX() {
    std::vector<float> xs;
    for (const auto& s : row->Sprites())
      if (s && s->gameObject().activeSelf()) xs.push_back(s->transform().position().x);
    return xs;
  }
  std::string Shown() {
    std::string out;
    for (const auto& s : row->Sprites())
      if (s && s->gameObject().activeSelf()) out += s->TextureName();
    return out;
  }

  std::shared_ptr<eng::render::SpriteCollection> font;
  NumberSpriteManager* row = nullptr;
};

TEST_F(NumberSpritesTest, RowsSitByTheirAnchor) {
  row->SetAnchorType(NumberSpriteManager::ANCHOR_TYPE::LEFT);
  // With a width of 20 and a gap of 4 the step is 24. The left edge sits at 100, so the first
  // centre is 100 + 10 = 110, then 134 and 158.
  row->SetNumber("123", 1.0f, 4.0f);
  EXPECT_EQ(Shown(), "123");
  EXPECT_EQ(CentresX(), (std::vector<float>{110.0f, 134.0f, 158.0f}));

  row->SetAnchorType(NumberSpriteManager::ANCHOR_TYPE::CENTER);
  row->SetNumber("1234", 1.0f, 4.0f);
  std::vector<float> xs = CentresX();
  ASSERT_EQ(xs.size(), 4u);
  // An even count has no middle character, so the point halfway between the second and third must
  // fall on the row's position. With three characters the second one sits there itself.
  EXPECT_FLOAT_EQ((xs[1] + xs[2]) / 2.0f, 100.0f);
  row->SetNumber("123", 1.0f, 4.0f);
  EXPECT_FLOAT_EQ(CentresX()[1], 100.0f);
  EXPECT_FLOAT_EQ(row->GetCenterPos().x, 100.0f);

  row->SetAnchorType(NumberSpriteManager::ANCHOR_TYPE::RIGHT);
  row->SetNumber("12", 1.0f, 4.0f);
  xs = CentresX();
  // The gap follows the last character too: its centre is at 86, its edge at 96, and the gap of 4
  // reaches 100.
  EXPECT_FLOAT_EQ(xs.back() + 10.0f + 4.0f, 100.0f) << "the last character ends one gap before the position";
}

TEST_F(NumberSpritesTest, AShorterTextReusesTheRowAndALongerOneRebuildsIt) {
  row->SetNumber("12345", 1.0f, 0.0f);
  // A copy of the references, not of the objects, so that they can later show whether the same
  // characters were kept or destroyed.
  std::vector<eng::Ref<SpriteController>> first = row->Sprites();
  row->SetNumber("12", 1.0f, 0.0f);
  // The three spare characters remain in the list, hidden, ready for a longer text.
  ASSERT_EQ(row->Sprites().size(), 5u);
  EXPECT_EQ(row->Sprites()[0].Get(), first[0].Get());
  EXPECT_EQ(row->Sprites()[1].Get(), first[1].Get());
  EXPECT_EQ(Shown(), "12");
  // Places count from 0 at the left, so place 1 of "12" holds 2.
  EXPECT_EQ(row->GetNumber(1), 2);

  row->SetNumber("1234567", 1.0f, 0.0f);
  // The frame comes before the checks so that the replaced characters are really destroyed and
  // their references read as empty.
  Frames(1);
  ASSERT_EQ(row->Sprites().size(), 7u);
  EXPECT_EQ(Shown(), "1234567");
  for (const auto& old : first) EXPECT_FALSE(old) << "the old row is gone";
}

TEST_F(NumberSpritesTest, ANumberWiderThanItsRoomShrinksToFit) {
  // Room for five characters against a text of eight gives a scale of 5 / 8 = 0.625, and the gap
  // shrinks with it from 8 to 5.
  row->DIGITS_NUM = 5;
  row->SetAnchorType(NumberSpriteManager::ANCHOR_TYPE::LEFT);
  row->SetNumber("12345678", 1.0f, 8.0f);
  EXPECT_FLOAT_EQ(row->FontScale(), 5.0f / 8.0f);
  EXPECT_FLOAT_EQ(row->StrSpace(), 5.0f);
  const std::vector<float> xs = CentresX();
  ASSERT_EQ(xs.size(), 8u);
  // Centre to centre leaves out half a character at each end, so one scaled width of 12.5 is
  // added: 7 × 17.5 + 12.5 = 135, which equals 5 × 20 + 7 × 5.
  const float width = (xs.back() - xs.front()) + 20.0f * 5.0f / 8.0f;
  EXPECT_NEAR(width, 5.0f * 20.0f + 7.0f * 5.0f, 1e-3f) << "the row takes the room of five characters";
  EXPECT_NEAR(row->SpriteAt(0)->ScaleX(), 5.0f / 8.0f, 1e-6f);
  // The scale is worked out anew for each text, so the earlier shrinking must not carry over.
  row->SetNumber("123", 1.0f, 8.0f);
  EXPECT_FLOAT_EQ(row->FontScale(), 1.0f) << "a text that fits keeps its size";
}

TEST_F(NumberSpritesTest, WidthAndHeightScalesCloseUpTowardsTheAnchor) {
  row->SetAnchorType(NumberSpriteManager::ANCHOR_TYPE::LEFT);
  row->SetNumber("111", 1.0f, 0.0f);
  // Half width makes the step 10, while the first centre stays at 110 instead of moving to 105.
  row->SetWidthScale(0.5f);
  EXPECT_EQ(CentresX(), (std::vector<float>{110.0f, 120.0f, 130.0f}));
  // The second argument picks one character by its place; its neighbours keep their height.
  row->SetHeightScale(2.0f, 1);
  EXPECT_FLOAT_EQ(row->SpriteAt(1)->ScaleY(), 2.0f);
  EXPECT_FLOAT_EQ(row->SpriteAt(0)->ScaleY(), 1.0f);
  EXPECT_EQ(&row->GetTransform(9), &row->transform()) << "out of range: the row's own";
  EXPECT_EQ(row->GetNumber(-1), 0);
}

class SpriteNumbersTest : public NumberSpritesTest {
 protected:
  // Builds a holder with its digits under a separate root, since the alignment moves that root and
  // the holder stays put. Place 0 is the units digit at x 0, and each higher place lies 30 further
  // left, so the array runs from right to left. numberSpace has to match that step.
  SpriteNumbers& Places(int count, bool zeroFill = false) {
    auto& holder = engine.CreateObject("Holder");
    auto& root = engine.CreateObject("Digits", &holder);
    auto& numbers = holder.AddComponent<SpriteNumbers>();
    for (int i = 0; i < count; ++i) {
      std::string name = "D";
      name += std::to_string(i);
      auto& d = engine.CreateObject(name, &root);
      d.transform().SetLocalPosition({-30.0f * static_cast<float>(i), 0.0f, 0.0f});
      auto& s = d.AddComponent<eng::render::Sprite>();
      s.SetSprite(font, "number_0");
      numbers.arraySpriteNumber.push_back(s.SelfRef<eng::render::Sprite>());
    }
    numbers.root = root.SelfRef();
    numbers.numberSpace = 30.0f;
    numbers.isZeroFill = zeroFill;
    return numbers;
  }
  // Lists the faces from the units upwards, so the text reads backwards compared with the screen;
  // a lone "-" is a hidden place, not a minus sign.
  static std::string Faces(const SpriteNumbers& n) {
    std::string out;
    for (const auto& s : n.GetArraySpriteNumbers()) {
      out += s->gameObject().activeSelf() ? s->CurrentSpriteName() : std::string("-");
      out += ' ';
    }
    return out;
  }
};

TEST_F(SpriteNumbersTest, DigitsMinusZeroFillAndTheLargestNumber) {
  SpriteNumbers& n = Places(3);
  n.Set(-5);
  // The minus takes the place just above the highest digit and counts towards the length, which is
  // therefore 2.
  EXPECT_EQ(Faces(n), "number_5 number_minus - ");
  EXPECT_EQ(n.NumLength(), 2);
  // Three places can show at most 999, so the faces stop there while the length still reports the
  // five digits of the number asked for.
  n.Set(12345);
  EXPECT_EQ(Faces(n), "number_9 number_9 number_9 ");
  EXPECT_EQ(n.NumLength(), 5);
  EXPECT_EQ(n.Max(), 999);

  SpriteNumbers& filled = Places(3, true);
  // With zero fill the unused places show 0 instead of being hidden.
  filled.Set(7);
  EXPECT_EQ(Faces(filled), "number_7 number_0 number_0 ");
}

TEST_F(SpriteNumbersTest, TheRootMovesToKeepTheAlignment) {
  SpriteNumbers& n = Places(4);
  n.center = SpriteNumbers::VERTICAL_CENTER::CENTER;
  // The digits in use sit at 0, -30 and -60, so their middle is at -30 and the root moves by 30 to
  // bring it to the holder's origin. LEFT brings the highest digit there with 60, and RIGHT leaves
  // the units where they are.
  n.Set(123);
  EXPECT_FLOAT_EQ(n.root->transform().localPosition().x, 30.0f);
  n.center = SpriteNumbers::VERTICAL_CENTER::LEFT;
  n.Set(123);
  EXPECT_FLOAT_EQ(n.root->transform().localPosition().x, 60.0f);
  n.center = SpriteNumbers::VERTICAL_CENTER::RIGHT;
  n.Set(123);
  EXPECT_FLOAT_EQ(n.root->transform().localPosition().x, 0.0f);
  // Alpha set on the number reaches the colour of the digit sprites themselves.
  n.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(n.GetArraySpriteNumbers()[0]->GetColor().a, 0.5f);
}

}  // namespace
