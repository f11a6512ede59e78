/*
 * Drives buttons through a headless engine and checks when a press turns into a click. Each test
 * places buttons under a centred 2-D camera, steps once so that the new objects are running, and
 * then presses and releases at screen points through the input service. Clicks come back through
 * listeners into one list of names, so a test checks both which button answered and in what order.
 * The last test leaves out the direct calls and feeds a scripted touch list through the engine's
 * input instead.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/NullRenderer.h"
#include "platform/toolkit/ButtonInput.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/Sprite.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands on a button's target object and keeps each message it is sent, in order of arrival.
struct MessageLog : eng::Component, eng::render::ButtonMessageReceiver {
  void OnButtonMessage(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// A 750 × 1334 screen whose 2-D camera is centred on the origin: screen
// point (375, 667) is world (0, 0).
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    engine.AddService<eng::render::NullRenderer>(750, 1334);
    input = &engine.AddService<eng::render::ButtonInput>();
    auto& cam = engine.CreateObject("Camera2D");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::render::PixelPerfectCamera>();
    collection = std::make_shared<eng::render::SpriteCollection>("UI");
    eng::render::SpriteDefinition d;
    d.name = "face";
    d.size = {200.0f, 100.0f};
    collection->AddSprite(d);
    // Both faces have the same size, so swapping one for the other leaves the pressable area as it
    // was.
    d.name = "face_down";
    collection->AddSprite(d);
  }
  eng::render::Button& AddButton(const std::string& name, glm::vec3 at, int order = 0) {
    auto& o = engine.CreateObject(name);
    o.transform().SetPosition(at);
    auto& s = o.AddComponent<eng::render::Sprite>();
    s.SetCollection(collection);
    s.sortingOrder = order;
    auto& b = o.AddComponent<eng::render::Button>();
    // The name is captured by value because the listener outlives this call and its reference
    // parameter.
    b.clickListeners.push_back([this, name] { clicked.push_back(name); });
    return b;
  }
  // Takes two frames: the press and the release each get a step of their own.
  void Tap(glm::vec2 at) {
    input->PressAt(engine, at);
    engine.Step(kFrame);
    input->ReleaseAt(engine, at);
    engine.Step(kFrame);
  }

  eng::Engine engine{9};
  eng::render::ButtonInput* input = nullptr;
  std::shared_ptr<eng::render::SpriteCollection> collection;
  std::vector<std::string> clicked;
};

TEST_F(ButtonTest, ATapOnTheButtonClicksItAndSendsItsMessage) {
  auto& b = AddButton("play", {100, -200, 0});
  auto& log = b.gameObject().AddComponent<MessageLog>();
  b.SetTarget(&b.gameObject());
  b.messageName = "ButtonClick";
  engine.Step(kFrame);
  // World (195, -245): 95 and 45 units from the button's centre, within the face's half size of
  // 100 by 50.
  Tap({375 + 100 + 95, 667 - 200 - 45});  // inside, near the corner
  EXPECT_EQ(clicked, std::vector<std::string>{"play"});
  EXPECT_EQ(log.messages, std::vector<std::string>{"ButtonClick"});
  Tap({375 + 100 + 105, 667 - 200});  // just outside
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ButtonTest, ReleasingAwayFromTheButtonDoesNotClick) {
  auto& b = AddButton("play", {0, 0, 0});
  engine.Step(kFrame);
  EXPECT_TRUE(input->PressAt(engine, {375, 667}));
  EXPECT_TRUE(b.isPressed());
  engine.Step(kFrame);
  // World y is 100 - 667 = -567, far below the face's lower edge at -50, so the release ends the
  // press without a click.
  EXPECT_FALSE(input->ReleaseAt(engine, {375, 100}));
  EXPECT_TRUE(clicked.empty());
  EXPECT_FALSE(b.isPressed());
}

TEST_F(ButtonTest, APressGrowsTheButtonAndAClickBlocksPressesForTheWaitTime) {
  auto& b = AddButton("play", {0, 0, 0});
  b.targetScale = 1.2f;
  b.scaleTime = 0.05f;
  b.pressedWaitTime = 0.3f;
  engine.Step(kFrame);
  input->PressAt(engine, {375, 667});
  // Four frames last about 0.067 s, more than the 0.05 s of scaleTime, so the growth has reached
  // its end.
  for (int i = 0; i < 4; ++i) engine.Step(kFrame);  // past the scale time
  EXPECT_NEAR(b.transform().localScale().x, 1.2f, 1e-5f);
  EXPECT_FLOAT_EQ(b.transform().localScale().z, 1.0f);
  input->ReleaseAt(engine, {375, 667});
  for (int i = 0; i < 4; ++i) engine.Step(kFrame);
  EXPECT_NEAR(b.transform().localScale().x, 1.0f, 1e-5f);
  EXPECT_FALSE(input->PressAt(engine, {375, 667}));  // 5 frames after the click: still waiting
  // With the four frames above these make 18, and 18 / 60 s is the whole 0.3 s wait, so the next
  // tap counts.
  for (int i = 0; i < 14; ++i) engine.Step(kFrame);
  Tap({375, 667});
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ButtonTest, TheTopmostButtonTakesThePress) {
  AddButton("under", {0, 0, 0}, 0);
  AddButton("over", {50, 0, 0}, 3);
  // Nearer the camera and higher in order than the other two, and lying under both taps: it would
  // take them if inactive buttons counted.
  auto& hidden = AddButton("hidden", {0, 0, -1}, 5);
  hidden.gameObject().SetActive(false);
  engine.Step(kFrame);
  // World x = 20 lies on both faces, "under" from -100 to 100 and "over" from -50 to 150, so the
  // higher sorting order decides.
  Tap({375 + 20, 667});
  Tap({375 - 90, 667});  // only the lower one is there
  EXPECT_EQ(clicked, (std::vector<std::string>{"over", "under"}));
}

TEST_F(ButtonTest, SpriteNamesSwapWhilePressedUnlessCleared) {
  auto& b = AddButton("play", {0, 0, 0});
  auto* sprite = b.gameObject().GetComponent<eng::render::Sprite>();
  b.buttonDownSprite = "face_down";
  b.buttonUpSprite = "face";
  engine.Step(kFrame);
  input->PressAt(engine, {375, 667});
  // No step has run since the press, so the name has to change within the call itself.
  EXPECT_EQ(sprite->CurrentSpriteName(), "face_down");
  input->ReleaseAt(engine, {375, 667});
  EXPECT_EQ(sprite->CurrentSpriteName(), "face");
}

}  // namespace

namespace {

TEST_F(ButtonTest, TheButtonsColliderDecidesWhereItCanBePressed) {
  auto& b = AddButton("wide", {0, 0, 0});
  // Size 400 around a centre offset of 100 spans x from -100 to 300, so it reaches past the face
  // on the right alone.
  auto& box = b.gameObject().AddComponent<eng::BoxCollider>(glm::vec3(400, 100, 10), glm::vec3(100, 0, 0));
  engine.Step(kFrame);
  Tap({375 + 250, 667});  // beyond the face's 100 units, within the collider's 300
  EXPECT_EQ(clicked.size(), 1u);
  box.SetEnabled(false);  // back to the face
  // A third of a second passes, so a wait of up to that length after the first click is not what
  // turns the second tap away.
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  Tap({375 + 250, 667});
  EXPECT_EQ(clicked.size(), 1u);
}

// The same tap, but from the platform's touch list as the player makes it.
TEST_F(ButtonTest, AScriptedTapOnTheTouchListClicksTheButton) {
  eng::input::TouchScript script;
  // The second tap falls at world (-355, -647), off the button; the drag starts on its centre and
  // ends 607 units lower.
  script.Tap(3, 0, {375, 667}).Tap(10, 0, {20, 20}).Drag(20, 0, {375, 667}, {375, 60}, 5);
  engine.AddService<eng::input::Input>(std::make_unique<eng::input::ScriptedTouchSource>(script));
  AddButton("play", {0, 0, 0});
  for (int i = 0; i < 40; ++i) engine.Step(kFrame);
  // Only the first tap: the second misses and the drag lets go elsewhere.
  EXPECT_EQ(clicked, std::vector<std::string>{"play"});
}

}  // namespace
