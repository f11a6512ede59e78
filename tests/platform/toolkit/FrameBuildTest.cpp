/*
 * Checks what a headless renderer would draw: the passes, the order of their items and how many
 * draw calls they take. Each test fills a scene under a pixel-perfect camera at z = -10, steps the
 * engine once to build a frame, and then reads the renderer's statistics or the draw list of a
 * pass. Because the camera looks along +z, an object at z has depth z + 10, which is where the
 * expected depths come from. Any change to the scene needs another step before it shows in the
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/Sprite.h"

namespace {

using eng::render::DrawItem;

// A 2-D screen: a pixel-perfect camera at the origin looking along +z, and a
// headless renderer that builds each frame's passes.
class FrameBuildTest : public ::testing::Test {
 protected:
  FrameBuildTest() {
    renderer = &engine.AddService<eng::render::NullRenderer>(750, 1334);
    // Without this flag the tests would have no passes to read, since they look at the frames the
    // renderer builds and not at pixels.
    renderer->buildFrames = true;
    auto& camObj = engine.CreateObject("Camera2D");
    camObj.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camObj.AddComponent<eng::render::PixelPerfectCamera>();
    collection = std::make_shared<eng::render::SpriteCollection>("Atlas");
    collection->SetTexture(std::make_shared<eng::render::Texture>(4, 4));
    eng::render::SpriteDefinition d;
    d.name = "dot";
    d.size = {10.0f, 10.0f};
    collection->AddSprite(d);
  }
  // The sprites share one collection and so one texture, which is what lets neighbours in the draw
  // order join in a single call.
  eng::render::Sprite& AddSprite(const std::string& name, glm::vec3 at, int order = 0) {
    auto& s = engine.CreateObject(name).AddComponent<eng::render::Sprite>();
    s.SetCollection(collection);
    s.sortingOrder = order;
    s.transform().SetPosition(at);
    return s;
  }
  // Valid after a step has built a frame with at least one pass; before that there is no element 0
  // to refer to.
  const eng::render::DrawList& FirstPass() { return renderer->builder().passes()[0].list; }

  eng::Engine engine{5};
  eng::render::NullRenderer* renderer = nullptr;
  std::shared_ptr<eng::render::SpriteCollection> collection;
};

TEST_F(FrameBuildTest, HundredsOfSpritesFromOneCollectionTakeOneDrawCall) {
  // A grid of 25 columns and 20 rows, x from -250 to 230 and y from 0 to 380, which lies wholly in
  // view. The depths repeat through seven values, so the one call has to survive sorting.
  for (int i = 0; i < 500; ++i)
    AddSprite(std::to_string(i), {static_cast<float>(i % 25) * 20.0f - 250.0f, static_cast<float>(i / 25) * 20.0f,
                                       static_cast<float>(i % 7)});
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(renderer->lastStats().quads, 500);
  EXPECT_EQ(renderer->lastStats().drawCalls, 1);
}

TEST_F(FrameBuildTest, BlendedItemsDrawBySortingOrderThenFarToNear) {
  AddSprite("near", {0, 0, 1});
  AddSprite("far", {0, 0, 5});
  // The farthest of the four at depth 19, yet drawn last, because sorting order is compared before
  // depth.
  AddSprite("onTop", {0, 0, 9}, 2);
  AddSprite("alsoNear", {0, 0, 1});
  engine.Step(1.0f / 60.0f);
  const auto& items = FirstPass().items();
  ASSERT_EQ(items.size(), 4u);
  // Depth is the distance from the camera at z = -10.
  EXPECT_FLOAT_EQ(items[0].depth, 15.0f);
  EXPECT_FLOAT_EQ(items[1].depth, 11.0f);
  EXPECT_FLOAT_EQ(items[2].depth, 11.0f);
  EXPECT_LT(items[1].sequence, items[2].sequence);  // equals keep scene order
  EXPECT_EQ(items[3].sortingOrder, 2);
}

TEST_F(FrameBuildTest, ATextBetweenSpritesSplitsTheirBatch) {
  AddSprite("back", {0, 0, 3});
  auto& text = engine.CreateObject("label").AddComponent<eng::render::TextMesh>();
  text.SetText("Hi");
  text.transform().SetPosition({0, 0, 2});
  AddSprite("front", {0, 0, 1});
  engine.Step(1.0f / 60.0f);
  // Far to near gives back, label, front. The text's own texture comes between the two sprites, so
  // neither can join the other: three calls.
  EXPECT_EQ(renderer->lastStats().drawCalls, 3);
  // The label's depth is now 10 against 13 and 11 for the sprites, which become neighbours and
  // share one call, with the text as the second.
  text.transform().SetPosition({0, 0, 0});  // now nearest: the sprites share a call again
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(renderer->lastStats().drawCalls, 2);
}

TEST_F(FrameBuildTest, CamerasSeeOnlyTheLayersOfTheirMaskAndDrawByDepth) {
  auto& camera2d = *engine.Find("Camera2D")->GetComponent<eng::Camera>();
  // The world camera is created later but keeps its default depth and draws first; the higher
  // value puts the 2-D camera's pass over it.
  camera2d.depth = 1.0f;
  camera2d.cullingMask = eng::Layers::Mask(5);
  auto& worldCam = engine.CreateObject("Camera3D").AddComponent<eng::Camera>();
  worldCam.cullingMask = eng::Layers::Mask(0);
  // Layer 5 is in the 2-D camera's mask alone, while the ball stays on the default layer 0 for the
  // world camera. Each pass therefore ends up with exactly one item.
  AddSprite("ui", {0, 0, 0}).gameObject().SetLayer(5);
  auto& ball = engine.CreateObject("ball");
  ball.transform().SetPosition({0, 0, 5});
  auto& mr = ball.AddComponent<eng::render::MeshRenderer>();
  mr.mesh = eng::render::primitives::Sphere(1.0f);
  mr.SetSharedMaterial(std::make_shared<eng::render::Material>());
  engine.Step(1.0f / 60.0f);
  ASSERT_EQ(renderer->builder().passCount(), 2u);
  const auto& first = renderer->builder().passes()[0];
  const auto& second = renderer->builder().passes()[1];
  EXPECT_EQ(first.camera, &worldCam);
  ASSERT_EQ(first.list.items().size(), 1u);
  EXPECT_EQ(first.list.items()[0].kind, DrawItem::Kind::Mesh);
  ASSERT_EQ(second.list.items().size(), 1u);
  EXPECT_EQ(second.list.items()[0].kind, DrawItem::Kind::Quads);
}

// Covers three ways to draw nothing: a disabled component, an inactive object and a colour with
// zero alpha. None of them may leave a quad behind.
TEST_F(FrameBuildTest, HiddenRenderersAndInactiveObjectsDrawNothing) {
  auto& a = AddSprite("a", {0, 0, 0});
  auto& b = AddSprite("b", {0, 0, 0});
  AddSprite("c", {0, 0, 0}).SetColor({1, 1, 1, 0});  // fully transparent
  a.SetEnabled(false);
  b.gameObject().SetActive(false);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(renderer->lastStats().quads, 0);
}

TEST_F(FrameBuildTest, OpaqueMeshesDrawBeforeBlendedOnesNearestFirst) {
  auto material = std::make_shared<eng::render::Material>();
  auto glass = std::make_shared<eng::render::Material>("glass");
  glass->blend = eng::render::BlendMode::Alpha;
  // The blend mode and the queue are both set, so that the glass counts as transparent and sorts
  // after the opaque boxes.
  glass->renderQueue = eng::render::Material::kQueueTransparent;
  auto add = [&](const char* name, float z, std::shared_ptr<eng::render::Material> m) {
    auto& o = engine.CreateObject(name);
    o.transform().SetPosition({0, 0, z});
    auto& r = o.AddComponent<eng::render::MeshRenderer>();
    r.mesh = eng::render::primitives::Box(glm::vec3(1.0f));
    r.SetSharedMaterial(std::move(m));
  };
  add("glassNear", 1, glass);
  add("far", 8, material);
  add("near", 2, material);
  add("glassFar", 6, glass);
  engine.Step(1.0f / 60.0f);
  std::vector<float> depths;
  for (const auto& item : FirstPass().items()) depths.push_back(item.depth);
  // Opaque boxes come first, near to far: z 2 and 8 give 12 and 18. The glass follows far to near:
  // z 6 and 1 give 16 and 11. Depth is taken at the object's position, not at the box's front
  // face, which would be half a unit less.
  EXPECT_EQ(depths, (std::vector<float>{12, 18, 16, 11}));
}

}  // namespace

namespace {
// Equal sprites (same order, same depth) draw in scene order however the tree
// got that way: moved among siblings, under another parent, into the
// persistent scene, or added later under an early parent.
TEST_F(FrameBuildTest, EqualsDrawInSceneOrderAfterTheTreeChanges) {
  // Draws a frame and names each item by its sprite's x. An item's first vertex is on the left
  // edge of the 10-unit dot, so adding 5 gives the centre: for b, 15 + 5 = 20.
  auto drawnXs = [&] {
    engine.Step(1.0f / 60.0f);
    std::vector<int> xs;
    const auto& list = FirstPass();
    for (const DrawItem& item : list.items())
      xs.push_back(static_cast<int>(std::lround(list.vertices()[item.firstVertex].position.x + 5.0f)));
    return xs;
  };
  // These sprites all sit at depth 12 with order 0, so nothing but their place in the scene can
  // decide who draws first.
  eng::render::Sprite& a = AddSprite("a", {0, 0, 2});
  eng::render::Sprite& b = AddSprite("b", {20, 0, 2});
  eng::render::Sprite& c = AddSprite("c", {40, 0, 2});
  EXPECT_EQ(drawnXs(), (std::vector<int>{0, 20, 40}));
  c.gameObject().SetSiblingIndex(0);  // the camera's place: c is now the first root
  EXPECT_EQ(drawnXs(), (std::vector<int>{40, 0, 20}));
  // Passing true keeps a's world position, so it is still recognised by x = 0 under its new
  // parent.
  a.gameObject().SetParent(&b.gameObject(), true);  // a after its new parent b
  EXPECT_EQ(drawnXs(), (std::vector<int>{40, 20, 0}));
  engine.DontDestroyOnLoad(&c.gameObject());  // the persistent scene draws after the loaded one
  EXPECT_EQ(drawnXs(), (std::vector<int>{20, 0, 40}));
  eng::render::Sprite& d = AddSprite("d", {60, 0, 2});
  // The new parent takes d in after a; the sibling index then moves it in front, so a late arrival
  // has to draw before an older sprite.
  d.gameObject().SetParent(&b.gameObject(), true);
  d.gameObject().SetSiblingIndex(0);  // b's first child, before a
  EXPECT_EQ(drawnXs(), (std::vector<int>{20, 60, 0, 40}));
  // Takes the children a and d out along with b, which leaves c alone.
  b.gameObject().SetActive(false);
  EXPECT_EQ(drawnXs(), (std::vector<int>{40}));
  b.gameObject().SetActive(true);
  engine.Destroy(&a.gameObject());
  // Coming back to life, b and d keep their former places ahead of the persistent c, and the
  // destroyed a is gone by the next frame.
  EXPECT_EQ(drawnXs(), (std::vector<int>{20, 60, 40}));
}
}  // namespace
