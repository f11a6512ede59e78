/*
 * Checks the touch snapshot that turns scripted fingers into down, move and up states, world
 * positions, movement and hits on colliders. Scripts are played through the frame loop and the
 * manager is read in each frame's callback, because its answers hold for the current frame.
 * Positions depend on the camera in use: most tests keep the scene's 2D camera, where world units
 * are screen pixels, and a few set another. The log is read where a wrong argument or a scale must
 * be reported.
 */
#include <gtest/gtest.h>

#include <iterator>

#include <string>

#include "TouchScene.h"
#include "platform/engine/Log.h"

namespace touch_test {
namespace {

using eng::input::TouchScript;

TEST_F(TouchScene, WithNoTouchEveryFingerIsMaxAndTouchesNothing) {
  eng::GameObject& target = engine.CreateObject("target");
  target.transform().SetPosition({375, 667, 50});
  // The collider covers the whole view, so a ray cast for a finger that is not there would hit it.
  target.AddComponent<eng::BoxCollider>(glm::vec3(2000, 2000, 1));
  Play(TouchScript{}, 3, [&](TouchManager& t, int) {
    for (int f = 0; f < TouchManager::TOUCH_MAX; ++f) EXPECT_FALSE(t.TouchFlg(f));
    EXPECT_EQ(t.GetTouchPos(), glm::vec3(0.0f));
    EXPECT_EQ(t.GetTouchPosPrev(), glm::vec3(0.0f));
    EXPECT_FALSE(t.CheckHitObject(&target));
    EXPECT_EQ(t.GetTouchCount(), 0);
  });
}

// The tap goes down in frame 4 and up in frame 5, with no move frame between. One letter is added
// per frame, so D in fourth place is frame 4.
TEST_F(TouchScene, ATapOverTwoFramesIsOneDownFrameAndOneUpFrame) {
  std::string seen;
  TouchScript s;
  s.Tap(4, 0, {100, 100});
  Play(s, 8, [&](TouchManager& t, int) {
    seen += t.CheckTouchDown() ? 'D' : t.CheckTouchMove() ? 'M' : t.CheckTouchUp() ? 'U' : '-';
  });
  EXPECT_EQ(seen, "---DU---");
}

TEST_F(TouchScene, AFifthFingerIsLeftOut) {
  TouchScript s;
  // The fingers stand at x 100 to 500. The fourth, number 3, is still at 400 below, so the extra
  // finger did not push out an earlier one.
  for (int f = 0; f < 5; ++f) s.Down(2, f, {100.0f + 100.0f * f, 300});
  Play(s, 2, [&](TouchManager& t, int frame) {
    if (frame != 2) return;
    EXPECT_EQ(t.GetTouchCount(), 4);
    EXPECT_TRUE(t.IsMultiTouch());
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(t.CheckTouchDown(f)) << f;
    EXPECT_NEAR(t.GetTouchPos(TouchManager::MAX, 3).x, 400.0f, 1e-3f);
  });
}

TEST_F(TouchScene, MovementIsMeasuredFromTheDownPointAndKeptThroughTheRelease) {
  TouchScript s;
  s.Down(2, 0, {200, 500}).Move(3, 0, {215, 500}).Move(4, 0, {230, 500}).Up(6, 0, {240, 520});
  std::vector<glm::vec3> deltas;
  Play(s, 6, [&](TouchManager& t, int frame) {
    // Skipping frame 1 makes deltas[0] the down frame and deltas[4] the release in frame 6.
    if (frame < 2) return;
    deltas.push_back(t.GetDeltaPos());
    if (frame == 2) {
      EXPECT_EQ(t.MoveLength(), 0.0f);
      EXPECT_EQ(t.MoveDir(), glm::vec3(0.0f));
    }
    if (frame == 4) {
      // Length is taken from the down point, 230 - 200 = 30, while the mouse delta is taken from
      // the previous frame, 230 - 215 = 15.
      EXPECT_NEAR(t.MoveLength(), 30.0f, 1e-3f);
      EXPECT_NEAR(t.MoveDir().x, 1.0f, 1e-5f);
      EXPECT_NEAR(t.MoveVec2Length().x, 30.0f, 1e-3f);
      EXPECT_NEAR(t.GetTouchPos(TouchManager::DOWN).x, 200.0f, 1e-3f) << "where the touch began";
      EXPECT_NEAR(t.GetTouchPosPrev().x, 215.0f, 1e-3f);
      EXPECT_NEAR(t.GetMouseDeltaPos().x, 15.0f, 1e-3f);
    }
    if (frame == 6) {
      EXPECT_TRUE(t.CheckTouchUp());
      // The release moves the position to (240, 520), but the delta does not follow: it stays at
      // the zero of frame 5, when the finger was held still.
      EXPECT_NEAR(t.GetTouchPos().x, 240.0f, 1e-3f);
      EXPECT_NEAR(t.GetTouchPos().y, 520.0f, 1e-3f);
    }
  });
  ASSERT_EQ(deltas.size(), 5u);
  EXPECT_EQ(deltas[0], glm::vec3(0.0f)) << "zero on the down frame";
  EXPECT_NEAR(deltas[1].x, 15.0f, 1e-3f);
  EXPECT_NEAR(deltas[2].x, 15.0f, 1e-3f);
  EXPECT_NEAR(glm::length(deltas[3]), 0.0f, 1e-3f) << "held still";
  EXPECT_EQ(deltas[4], deltas[3]) << "the release frame keeps the last move's delta";
}

// The camera looks towards greater z, so the button, whose near face is at 0 - 10 / 2 = -5, is met
// before the panel at 20. One finger hits only the nearest object. Without a finger number the
// check passes if any finger is on the object, so in frame 3 button and panel both count.
TEST_F(TouchScene, TheRayThroughAFingerFindsTheObjectUnderIt) {
  eng::GameObject& button = engine.CreateObject("button");
  button.transform().SetPosition({600, 200, 0});
  button.AddComponent<eng::BoxCollider>(glm::vec3(100, 60, 10));
  eng::GameObject& panel = engine.CreateObject("panel");
  panel.transform().SetPosition({375, 667, 20});
  panel.AddComponent<eng::BoxCollider>(glm::vec3(750, 1334, 1));
  TouchScript s;
  s.Down(2, 0, {610, 190}).Down(3, 1, {100, 1000}).Move(4, 0, {300, 190});
  Play(s, 4, [&](TouchManager& t, int frame) {
    if (frame == 2) {
      EXPECT_TRUE(t.CheckHitObject(&button, 0));
      EXPECT_FALSE(t.CheckHitObject(&panel, 0)) << "the button stands in front of the panel";
      EXPECT_NEAR(t.GetHitObj(0).point.z, -5.0f, 1e-3f);
    }
    if (frame == 3) {
      EXPECT_TRUE(t.CheckHitObject(&panel, 1));
      EXPECT_TRUE(t.CheckHitObject(&button)) << "any finger";
      EXPECT_TRUE(t.CheckHitObject(&panel));
    }
    if (frame == 4) {
      EXPECT_FALSE(t.CheckHitObject(&button)) << "finger 0 slid off the button";
      EXPECT_TRUE(t.CheckHitObject(&panel, 0));
    }
  });
}

// The touch is at the middle of the screen, which this camera sees as the origin, where the cube
// stands. The release frame 4 still counts as a touch. Frames 1, 5 and 6 have no finger and must
// give no hit.
TEST_F(TouchScene, AnotherCameraCastsAFreshRayThroughTheFingersPoint) {
  eng::GameObject& gameCamera = engine.CreateObject("game camera");
  gameCamera.transform().SetPosition({0, 0, -10});
  auto& camera3d = gameCamera.AddComponent<eng::Camera>();
  eng::GameObject& hand = engine.CreateObject("hand");
  hand.AddComponent<eng::BoxCollider>(glm::vec3(1, 1, 1));
  TouchScript s;
  s.Down(2, 0, {375, 667}).Up(4, 0);
  Play(s, 6, [&](TouchManager& t, int frame) {
    EXPECT_EQ(t.CheckHitObject(&camera3d, &hand, 0), frame >= 2 && frame <= 4) << "frame " << frame;
    EXPECT_FALSE(t.CheckHitObject(&camera3d, &hand, 1));
  });
}

TEST_F(TouchScene, APerspectiveCameraKeepsTouchesApartAndFindsWhatIsUnderThem) {
  eng::GameObject& eye = engine.CreateObject("3D camera");
  eye.transform().SetPosition({0, 0, -10});
  touch->SetCamera(&eye.AddComponent<eng::Camera>());
  eng::GameObject& left = engine.CreateObject("left");
  left.transform().SetPosition({-2, 0, 0});
  left.AddComponent<eng::BoxCollider>(glm::vec3(1, 1, 1));
  auto& camera = *eye.GetComponent<eng::Camera>();
  // The touch point is worked out from the camera itself, so the test does not depend on its field
  // of view.
  const glm::vec3 onLeft = camera.WorldToScreenPoint({-2, 0, 0});
  TouchScript s;
  s.Down(2, 0, {onLeft.x, onLeft.y}).Down(2, 1, {600, 667});
  Play(s, 2, [&](TouchManager& t, int frame) {
    if (frame != 2) return;
    // In a perspective view the world position depends on the depth chosen. At the eye's own depth
    // different touches would fall on one point.
    EXPECT_GT(glm::length(t.GetTouchPos(TouchManager::DOWN, 0) - t.GetTouchPos(TouchManager::DOWN, 1)), 0.01f);
    EXPECT_TRUE(t.CheckHitObject(&left, 0));
    EXPECT_FALSE(t.CheckHitObject(&left, 1));
  });
}

TEST_F(TouchScene, TheTouchBoxTakesItsExactEdgesAndNothingPast) {
  // Boxes 50 wide and 20 high placed so the held finger lies exactly on an
  // edge, or just past it. They are placed from the finger's world position
  // (the camera's conversion is not exact to the last bit) and kept within one
  // power of two of it, so that the sums are exact and the edge is the edge.
  struct Box {
    const char* name;
    glm::vec2 offset;  // of the box's centre from the finger
    bool inside;
  };
  // The offset moves the centre away from the finger: with the centre 25 to the left and a width
  // of 50, the right edge lies on the finger. Edges and corners count as inside, and a hundredth
  // of a unit more is outside.
  const Box boxes[] = {
      {"finger on the right edge", {-25, 0}, true},   {"finger on the left edge", {25, 0}, true},
      {"just past the right edge", {-25.01f, 0}, false}, {"just past the left edge", {25.01f, 0}, false},
      {"finger on the top edge", {0, -10}, true},     {"finger on the bottom edge", {0, 10}, true},
      {"just past the top edge", {0, -10.01f}, false}, {"on a corner", {-25, 10}, true},
  };
  TouchScript s;
  s.Down(2, 0, {200, 300}).Up(6, 0);
  int checked = 0;
  Play(s, 6, [&](TouchManager& t, int) {
    if (!t.TouchFlg(0)) return;
    const glm::vec3 finger = t.GetTouchPos();
    ASSERT_NEAR(finger.x, 200.0f, 0.01f);
    ASSERT_NEAR(finger.y, 300.0f, 0.01f);
    for (const Box& box : boxes) {
      const glm::vec3 centre(finger.x + box.offset.x, finger.y + box.offset.y, 0.0f);
      EXPECT_EQ(t.CheckTouchInArea(centre, {50, 20}), box.inside) << box.name;
    }
    EXPECT_FALSE(t.IsMultiTouch()) << "one finger is not a multi-touch";
    EXPECT_EQ(t.GetTouchCount(), 1);
    ++checked;
  });
  // The callback returns early when no finger is down, so this makes sure the boxes were really
  // tested in several frames.
  EXPECT_GE(checked, 3);

  // A second finger makes it one.
  TouchScript two;
  // The first play ended at frame 6, so the new one covers 7 to 9: no finger, then one, then two.
  const std::int64_t next = engine.clock().frameCount() + 1;
  two.Down(next + 1, 0, {10, 10}).Down(next + 2, 1, {20, 20});
  std::string multi;
  Play(two, 3, [&](TouchManager& t, int) { multi += t.IsMultiTouch() ? 'M' : t.TouchFlg(0) ? '1' : '-'; });
  EXPECT_EQ(multi, "-1M");
}

TEST_F(TouchScene, AreasAndAnglesAroundAnotherCamera) {
  eng::GameObject& centred = engine.CreateObject("centred camera");
  centred.transform().SetPosition({0, 0, -10});
  auto& camera = centred.AddComponent<eng::render::PixelPerfectCamera>();
  touch->SetCamera(camera.camera());
  const glm::vec2 size(10, 10);
  TouchScript s;
  // With the camera at the origin, the screen's middle (375, 667) is world (0, 0). The first point
  // is therefore (5, -5), the corner of a box of 10 by 10, and the second is 0.01 past its right
  // edge.
  s.Down(2, 0, {375 + 5, 667 - 5}).Move(3, 0, {375 + 5.01f, 667});
  Play(s, 3, [&](TouchManager& t, int frame) {
    if (frame == 2) {
      EXPECT_TRUE(t.CheckTouchInArea({0, 0, 0}, size)) << "the corner is inside";
    }
    if (frame == 3) {
      EXPECT_FALSE(t.CheckTouchInArea({0, 0, 0}, size));
    }
  });
  // Angles are in degrees from the positive x axis, anticlockwise and never negative: straight
  // down is 270, not -90. From (1, 1) to (0, 2) the step is (-1, 1), which is 135.
  EXPECT_FLOAT_EQ(TouchManager::Rot({0, 0, 0}, {0, -1, 0}), 270.0f);
  EXPECT_FLOAT_EQ(TouchManager::Rot({0, 0, 0}, {1, 0, 0}), 0.0f);
  EXPECT_FLOAT_EQ(TouchManager::Rot({1, 1, 0}, {0, 2, 0}), 135.0f);
  // Two equal points have no direction, and the answer is zero instead of a division by a zero
  // length.
  EXPECT_EQ(TouchManager::DirVec3({1, 1, 1}, {1, 1, 1}), glm::vec3(0.0f));
  EXPECT_EQ(TouchManager::DirVec2({0, 0, 0}, {0, 0, 3}), glm::vec2(0.0f)) << "x and y of the 3-D direction";
}

TEST_F(TouchScene, NativeScaledPositionsSayTheirScaleInTheLog) {
  eng::GameObject& cameraObject = *engine.Find("2D Camera");
  cameraObject.GetComponent<eng::render::PixelPerfectCamera>()->SetNativeResolution(375, 667);
  // The scale is fixed when the manager is created, so the scene's own one is removed and a step
  // is run before a new one is built.
  engine.Destroy(&touch->gameObject());
  engine.Step(kFrame);
  engine.BeginConstruction();
  auto& fresh = engine.CreateObject("Touch").AddComponent<TouchManager>();
  // The camera with the native resolution must be set before construction ends, or the new manager
  // has nothing to take the scale from.
  fresh.pixelPerfectCamera = cameraObject.GetComponent<eng::render::PixelPerfectCamera>()->SelfRef<eng::render::PixelPerfectCamera>();
  engine.EndConstruction();  // the scale is taken here, at creation
  fresh.myCamera = cameraObject.GetComponent<eng::Camera>()->SelfRef<eng::Camera>();
  TouchScript s;
  s.Down(2, 0, {100, 100});
  eng::Log::Clear();
  Play(s, 2, [&](TouchManager& t, int frame) {
    if (frame != 2) return;
    const glm::vec3 world = t.GetTouchPos();
    const glm::vec3 scaled = t.GetTouchPosToNativeScale();
    // The screen is 750 wide and the native width 375, so x doubles. Depth is not scaled.
    EXPECT_FLOAT_EQ(scaled.x, world.x * 2.0f);
    EXPECT_FLOAT_EQ(scaled.z, world.z);
  });
  // The log was cleared just before playing and the scaled position is read once, so one line is
  // expected.
  EXPECT_EQ(eng::Log::Count("native_x:2 y:2"), 1u);
}

// Numbers on both sides of the range, 4 and -2, must give false or a zero vector and not index the
// finger data.
TEST_F(TouchScene, BadFingerNumbersLogAndGiveNothing) {
  eng::Log::Clear();
  EXPECT_FALSE(touch->CheckTouchDown(4));
  EXPECT_EQ(touch->GetTouchPos(TouchManager::DOWN, -2), glm::vec3(0.0f));
  EXPECT_TRUE(eng::Log::Contains("finger 4 is not one of 0 to 3", eng::LogLevel::Error));
}

}  // namespace
}  // namespace touch_test
