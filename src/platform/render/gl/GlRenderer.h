#pragma once
// The renderer on OpenGL (ES 3.0 level): each frame clears the window, draws
// every camera's pass in its viewport (clearing it as the camera asks), then
// the overlay canvases, and saves any screenshot due. Textures and meshes
// are uploaded on first use and again after they change. Presenting the
// frame is the window's Swap, called by the program's loop.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderService.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/Window.h"

namespace eng::render {

class GlRenderer : public RenderService {
 public:
  explicit GlRenderer(Window& window);
  ~GlRenderer() override;

  // False when GL could not be set up on the window (an error line says why).
  bool ok() const { return ok_; }
  // Off: draws only the frames that have a screenshot due (headless runs
  // that still want pictures).
  bool drawEveryFrame = true;

  bool CanCapture() const override { return ok_; }
  void BeginFrame(Engine& engine) override;
  void Render(Engine& engine) override;

  // The last drawn frame, RGBA with row 0 at the top.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  bool SaveScreenshot(const std::string& path);
  // Waits until the GPU has finished everything asked of it (for timings).
  void WaitForGpu();

  FrameBuilder& builder() { return builder_; }
  Window& window() { return window_; }

 private:
  bool Init();
  void DrawFrame(Engine& engine);
  void DrawList(const eng::render::DrawList& list, const glm::mat4& viewProjection);
  void DrawMesh(const DrawItem& item);
  void BindTexture(const Texture* texture);
  void UseBlend(BlendMode blend);
  void EnsureQuadIndices(std::size_t quads);

  Window& window_;
  GlFunctions gl_;
  bool ok_ = false;
  std::shared_ptr<void> alive_ = std::make_shared<int>(1);  // resources outliving us skip their GL delete
  GlProgram quadProgram_, meshProgram_;
  GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
  std::size_t quadIndexCapacity_ = 0;  // quads the index buffer covers
  std::size_t quadVboBytes_ = 0;
  GLuint whiteTexture_ = 0;
  std::vector<SpriteVertex> sorted_;
  std::vector<std::uint32_t> itemQuadStart_;
  FrameBuilder builder_;
  SceneLight light_;
  glm::mat4 viewProjection_{1.0f};
  int blend_ = -1;
  bool depthWritten_ = false;  // an opaque mesh has drawn into this pass's depth
  GLuint program_ = 0;
  int screenW_ = 0, screenH_ = 0;
};

}  // namespace eng::render
