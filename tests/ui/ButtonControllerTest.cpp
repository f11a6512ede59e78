/*
 * Checks a button controller together with the toolkit button, face sprite and caption it works
 * on. Clicks come either from simulated input or from ButtonClick directly, and both reach the
 * listeners. Colour and texture calls go to whichever kind of sprite is found on the same object,
 * with fixed fallbacks when there is none.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "ui/ButtonController.h"

namespace {

// Counts the clicks that reach it.
struct ClickCounter : eng::Component {
  void Count() { ++clicks; }
  void Other() { ++others; }
  int clicks = 0;
  int others = 0;
};

class ButtonControllerTest : public UiFixture {
 protected:
  // A button with a plain face and a text caption at the centre of the screen.
  ButtonController& MakeButton(bool withFace = true) {
    // Creation is held open until EndConstruction, so that the caption and the wait time are
    // already set when the controller sets itself up. Set later, they would miss the hand-over to
    // the toolkit button.
    engine.BeginConstruction();
    auto& o = engine.CreateObject("button");
    if (withFace) o.AddComponent<eng::render::Sprite>().SetSprite(collection, "btn");
    auto& caption = engine.CreateObject("caption", &o).AddComponent<eng::render::TextMesh>();
    caption.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    auto& b = o.AddComponent<ButtonController>();
    b.text = caption.SelfRef<eng::render::TextMesh>();
    b.pressedWaitTime = 0.1f;
    engine.EndConstruction();
    return b;
  }
  // The engine owns the counter; this is only a pointer to it, valid as long as the fixture's
  // engine.
  ClickCounter* counter = &engine.CreateObject("counter").AddComponent<ClickCounter>();
};

TEST_F(ButtonControllerTest, ATapOnTheButtonCallsEveryListener) {
  auto& b = MakeButton();
  b.AddClickEvent(ButtonController::Listener::Bind<&ClickCounter::Count>(counter, "Count"));
  b.AddClickEvent(ButtonController::Listener::Bind<&ClickCounter::Other>(counter, "Other"));
  EXPECT_FLOAT_EQ(b.Button()->pressedWaitTime, 0.1f);  // handed on at creation
  Frames(1);
  ASSERT_TRUE(input->PressAt(engine, {375, 667}));
  Frames(1);
  input->ReleaseAt(engine, {375, 667});
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(counter->others, 1);
}

TEST_F(ButtonControllerTest, RemovingAListenerTakesOnlyThatOneAndNoneTakesAll) {
  auto& b = MakeButton();
  b.AddClickEvent(ButtonController::Listener::Bind<&ClickCounter::Count>(counter, "Count"));
  b.AddClickEvent(ButtonController::Listener::Bind<&ClickCounter::Other>(counter, "Other"));
  // A newly bound listener matches the one added before by its target and method, so callers need
  // not keep the original.
  b.RemoveClickEvent(ButtonController::Listener::Bind<&ClickCounter::Count>(counter, "Count"));
  b.ButtonClick();
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(counter->others, 1);
  // Count is put back first, so the call without an argument has two listeners to remove.
  b.AddClickEvent(ButtonController::Listener::Bind<&ClickCounter::Count>(counter, "Count"));
  b.RemoveClickEvent();
  b.ButtonClick();
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(counter->others, 1);
}

TEST_F(ButtonControllerTest, HalvingTheAlphaHalvesFaceAndCaptionKeepingTheirColours) {
  auto& b = MakeButton();
  b.SetColor({1.0f, 0.5f, 0.25f, 1.0f});
  b.SetColorA(0.5f);
  EXPECT_EQ(b.Color(), glm::vec4(1.0f, 0.5f, 0.25f, 0.5f));
  // The caption takes the alpha of 0.5 but keeps its own red, green and blue: the colour given to
  // SetColor above does not reach it.
  EXPECT_EQ(b.Text()->GetColor(), glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_FLOAT_EQ(b.ColorA(), 0.5f);
}

TEST_F(ButtonControllerTest, AButtonWithoutAFaceReadsEmptyAndWhiteAndIgnoresSets) {
  auto& b = MakeButton(false);
  EXPECT_EQ(b.TextureName(), "");
  EXPECT_EQ(b.Color(), glm::vec4(1.0f));
  // Without a face the fallbacks differ: the whole colour reads as white, but a single channel
  // reads as 0.
  EXPECT_EQ(b.ColorR(), 0.0f);
  EXPECT_EQ(b.ColorA(), 0.0f);
  b.SetTextureName("btn");
  b.SetColor({1, 0, 0, 1});
  EXPECT_EQ(b.TextureName(), "");
  EXPECT_EQ(b.spriteType, SPRITE_TYPE::NONE);
}

TEST_F(ButtonControllerTest, TheFaceIsFoundOnTheObjectByItsKind) {
  auto& plain = MakeButton();
  EXPECT_EQ(plain.TextureName(), "btn");
  EXPECT_EQ(plain.spriteType, SPRITE_TYPE::SPRITE);
  engine.BeginConstruction();
  auto& o = engine.CreateObject("sliced");
  // This sprite is of another class, yet the controller offers the same calls and records the kind
  // it found in spriteType.
  o.AddComponent<eng::render::SlicedSprite>().SetSprite(collection, "panel");
  auto& sliced = o.AddComponent<ButtonController>();
  engine.EndConstruction();
  sliced.SetTextureName("other");
  EXPECT_EQ(sliced.spriteType, SPRITE_TYPE::SLICED);
  EXPECT_EQ(o.GetComponent<eng::render::SlicedSprite>()->CurrentSpriteName(), "other");
}

TEST_F(ButtonControllerTest, TheToolkitButtonDoesNotSwapFacesUnlessTold) {
  auto& b = MakeButton();
  Frames(1);
  input->PressAt(engine, {375, 667});
  auto* face = b.gameObject().GetComponent<eng::render::Sprite>();
  // Until a name for the pressed state is given, the face keeps its texture while held down.
  EXPECT_EQ(face->CurrentSpriteName(), "btn");
  input->ReleaseAt(engine, {375, 667});
  b.SetTextureNameDown("other");
  // The wait of 0.1 seconds is six frames at 60 a second, so ten frames leave room before the next
  // press.
  Frames(10);  // past the wait after the click
  input->PressAt(engine, {375, 667});
  EXPECT_EQ(face->CurrentSpriteName(), "other");
}

}  // namespace
