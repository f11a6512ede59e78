// A texture whose rows change after it went up (a glyph page gaining glyphs)
// is sent again only in those rows; what the screen shows must be what a whole
// upload of the same pixels shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

namespace {

namespace r = eng::render;

void PaintRows(r::Texture& texture, int top, int bottom, const glm::vec4& rgba) {
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < texture.width(); ++x) texture.SetPixel(x, y, rgba);
}

TEST(TextureRowsTest, ChangedRowsAloneDrawAsTheWholePictureWould) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  r::WindowOptions options;
  options.designWidth = 64;
  options.designHeight = 64;
  options.fitToDesktop = false;
  options.resizable = false;
  options.hidden = true;
  auto window = r::Window::Open(options);
  ASSERT_TRUE(window) << "no GL window";
  {
    eng::Engine engine(1);
    auto& gl = engine.AddService<r::GlRenderer>(*window);
    ASSERT_TRUE(gl.ok());
    window->SyncScreen(engine.screen());
    auto& camObj = engine.CreateObject("Camera");
    camObj.transform().SetPosition({0.0f, 0.0f, -4.0f});
    camObj.AddComponent<eng::Camera>().backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};

    auto texture = std::make_shared<r::Texture>(8, 8, "rows");
    texture->filter = r::TextureFilter::Nearest;
    texture->mipmaps = false;
    texture->Fill({1.0f, 0.0f, 0.0f, 1.0f});
    auto material = std::make_shared<r::Material>("rows", r::ShaderKind::Unlit);
    material->mainTexture = texture;
    auto& box = engine.CreateObject("Box").AddComponent<r::MeshRenderer>();
    box.mesh = r::primitives::Box({2.0f, 2.0f, 2.0f});
    box.SetSharedMaterial(material);

    auto frame = [&] {
      engine.Step(1.0f / 60.0f);
      std::vector<std::uint8_t> rgba;
      int w = 0, h = 0;
      EXPECT_TRUE(gl.ReadPixels(rgba, w, h));
      return rgba;
    };
    const std::vector<std::uint8_t> before = frame();

    // Two changes before the next frame: the rows of both go up.
    PaintRows(*texture, 1, 3, {0.0f, 1.0f, 0.0f, 1.0f});
    texture->ApplyRows(1, 3);
    PaintRows(*texture, 5, 7, {0.0f, 0.0f, 1.0f, 1.0f});
    texture->ApplyRows(5, 7);
    const std::vector<std::uint8_t> rowsOnly = frame();

    texture->Apply();  // the whole picture again
    const std::vector<std::uint8_t> whole = frame();

    ASSERT_FALSE(before.empty());
    EXPECT_NE(rowsOnly, before) << "the changed rows never reached the screen";
    EXPECT_TRUE(rowsOnly == whole) << "the rows sent alone differ from the whole picture";
  }
}

}  // namespace
