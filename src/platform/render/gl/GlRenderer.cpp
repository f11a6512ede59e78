/*
 * Draws each camera's pass and then the overlay with OpenGL, uploading textures and meshes when
 * first used or changed. Render decides whether the frame is needed; DrawFrame builds the lists
 * and sets up each view; DrawList issues the quad batches and hands meshes to DrawMesh. The
 * current program, blend mode and whether depth was written are remembered between draws to save
 * state changes, and are reset for each frame. GPU objects hang on the textures and meshes
 * themselves, and alive_ tells their deleters whether this renderer still exists.
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/MipLevels.h"

namespace eng::render {

namespace {

struct GlTextureHandle {
  GLuint id = 0;
};
// The GPU side of one mesh. An indexCount of 0 means there is nothing to draw, which is also how
// an invalid mesh is marked.
struct GlMeshHandle {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

int RoundPx(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// A failed Init leaves ok_ false, and Render, ReadPixels and WaitForGpu then do nothing, since the
// GL functions may not be loaded.
GlRenderer::GlRenderer(Window& window) : window_(window) { ok_ = Init(); }

GlRenderer::~GlRenderer() {
  // The deleters stored with textures and meshes hold only a weak reference to this token. Once it
  // has expired they free their handle without calling GL, so a texture may outlive the renderer.
  alive_.reset();
  if (!ok_) return;
  gl_.DeleteProgram(quadProgram_.id);
  gl_.DeleteProgram(meshProgram_.id);
  gl_.DeleteBuffers(1, &quadVbo_);
  gl_.DeleteBuffers(1, &quadIbo_);
  gl_.DeleteVertexArrays(1, &quadVao_);
  gl_.DeleteTextures(1, &whiteTexture_);
}

bool GlRenderer::Init() {
  // Has to come first: everything below calls through the loaded pointers.
  if (!gl_.Load()) return false;
  if (!BuildQuadProgram(gl_, window_.isGles(), quadProgram_) || !BuildMeshProgram(gl_, window_.isGles(), meshProgram_))
    return false;
  Log::Info(fmt::format("GL: {} on {}", reinterpret_cast<const char*>(gl_.GetString(GL_VERSION)),
                        reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER))));
  gl_.GenVertexArrays(1, &quadVao_);
  gl_.GenBuffers(1, &quadVbo_);
  gl_.GenBuffers(1, &quadIbo_);
  gl_.BindVertexArray(quadVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
  // Each attribute pointer records the buffer bound at that moment, so the vertex buffer is bound
  // before this. The locations 0, 1 and 2 are position, uv and colour, and must agree with the
  // quad program.
  const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  gl_.EnableVertexAttribArray(2);
  // Colour is four bytes, normalised so that 255 reaches the shader as 1.0.
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  EnsureQuadIndices(1024);
  gl_.BindVertexArray(0);

  // One white pixel takes the place of a missing texture, so untextured items can use the same
  // programs.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  gl_.GenTextures(1, &whiteTexture_);
  gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default minifying filter expects mip levels, and this texture has only one, so the filter
  // must be set.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  return true;
}

// Every quad uses the same index pattern, so one buffer serves all draws and is rebuilt only when
// it is too short. Capacity doubles: from 1024, a request for 5000 quads gives 8192.
void GlRenderer::EnsureQuadIndices(std::size_t quads) {
  if (quads <= quadIndexCapacity_) return;
  std::size_t capacity = std::max<std::size_t>(quadIndexCapacity_ * 2, 1024);
  while (capacity < quads) capacity *= 2;
  std::vector<std::uint32_t> indices(capacity * 6);
  for (std::size_t q = 0; q < capacity; ++q) {
    // Four corners make two triangles: quad 1 has base 4 and gives 4, 5, 6 and 4, 6, 7.
    const auto b = static_cast<std::uint32_t>(q * 4);
    const std::uint32_t quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  // The element buffer belongs to the quad vertex array.
  gl_.BindVertexArray(quadVao_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  quadIndexCapacity_ = capacity;
}

void GlRenderer::BeginFrame(Engine& engine) { window_.SyncScreen(engine.screen()); }

void GlRenderer::Render(Engine& engine) {
  if (!ok_) return;
  const std::int64_t frame = engine.clock().frameCount();
  // With drawEveryFrame off, only frames that have a screenshot due are drawn.
  if (!drawEveryFrame && !HasScreenshotDue(frame)) return;
  DrawFrame(engine);
  // Read back straight after drawing, because the back buffer's contents are undefined once the
  // buffers have been swapped.
  for (const std::string& path : TakeDueScreenshots(frame)) SaveScreenshot(path);
}

void GlRenderer::DrawFrame(Engine& engine) {
  builder_.Build(engine);
  stats_ = builder_.stats();
  light_ = builder_.light();
  const glm::ivec2 size = window_.drawableSize();
  screenW_ = size.x;
  screenH_ = size.y;
  // Forgets the remembered state so the first draw sets it again. Clearing program_ also matters
  // for the light, whose uniforms are sent only when the mesh program is switched to.
  blend_ = -1;
  program_ = 0;
  depthWritten_ = false;

  // Clearing obeys both the scissor and the depth mask. The frame before may have left either
  // restricting it, so both are opened to clear the whole screen, including parts no camera
  // covers.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.Viewport(0, 0, screenW_, screenH_);
  gl_.DepthMask(GL_TRUE);
  gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Our triangles run clockwise on screen seen from the side they face.
  gl_.FrontFace(GL_CW);
  gl_.CullFace(GL_BACK);

  for (std::size_t i = 0; i < builder_.passCount(); ++i) {
    CameraPass& pass = builder_.passes()[i];
    // Both edges are rounded, not the width, so neighbouring views meet exactly: 0 to 100.5 and
    // 100.5 to 201 become 0 to 101 and 101 to 201.
    const int x = RoundPx(pass.pixelRect.x), y = RoundPx(pass.pixelRect.y);
    const int w = RoundPx(pass.pixelRect.x + pass.pixelRect.width) - x;
    const int h = RoundPx(pass.pixelRect.y + pass.pixelRect.height) - y;
    if (w <= 0 || h <= 0) continue;
    gl_.Viewport(x, y, w, h);
    // The viewport does not limit a clear; the scissor keeps this camera's clear inside its own
    // rectangle.
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(x, y, w, h);
    // Quads and transparent meshes of the pass before leave depth writes off, which would turn the
    // depth clear into nothing.
    gl_.DepthMask(GL_TRUE);
    // A camera that keeps the depth of the one before may test against it.
    depthWritten_ = depthWritten_ && pass.camera->clearFlags == Camera::Clear::Nothing;
    if (pass.camera->clearFlags == Camera::Clear::Color) {
      const glm::vec4& c = pass.camera->backgroundColor;
      gl_.ClearColor(c.r, c.g, c.b, 1.0f);
      gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.camera->clearFlags == Camera::Clear::DepthOnly) {
      gl_.Clear(GL_DEPTH_BUFFER_BIT);
    }
    DrawList(pass.list, pass.viewProjection);
  }

  gl_.Disable(GL_SCISSOR_TEST);
  gl_.Viewport(0, 0, screenW_, screenH_);
  gl_.Disable(GL_DEPTH_TEST);
  // Maps pixels, with the origin at the bottom left, to GL's -1 to 1 range. Each inner brace is a
  // column. On a screen 1280 wide, x = 640 gives 640 * 2 / 1280 - 1 = 0. The max avoids dividing
  // by zero when the window has no area.
  const glm::mat4 screenSpace =
      glm::mat4{{2.0f / static_cast<float>(std::max(screenW_, 1)), 0, 0, 0},
                {0, 2.0f / static_cast<float>(std::max(screenH_, 1)), 0, 0},
                {0, 0, -1, 0},
                {-1, -1, 0, 1}};
  DrawList(builder_.overlay(), screenSpace);
  gl_.BindVertexArray(0);
}

void GlRenderer::UseBlend(BlendMode blend) {
  if (blend_ == static_cast<int>(blend)) return;
  blend_ = static_cast<int>(blend);
  if (blend == BlendMode::Opaque) {
    gl_.Disable(GL_BLEND);
    return;
  }
  gl_.Enable(GL_BLEND);
  // Additive adds the source colour times its alpha and leaves the target's alpha alone. Otherwise
  // the two are mixed: at alpha 0.25 a quarter comes from the source and three quarters from what
  // is there.
  if (blend == BlendMode::Additive)
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Leaves the texture bound on unit 0, first creating its GL object or bringing its pixels up to
// date if needed.
void GlRenderer::BindTexture(const Texture* texture) {
  gl_.ActiveTexture(GL_TEXTURE0);
  if (!texture) {
    gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
    return;
  }
  GpuSlot& slot = texture->gpu();
  if (!slot.FilledBy(alive_)) {
    auto* h = new GlTextureHandle();
    gl_.GenTextures(1, &h->id);
    std::weak_ptr<void> alive = alive_;
    // The function pointer is copied so that the deleter does not have to reach into this
    // renderer.
    PFNGLDELETETEXTURESPROC del = gl_.DeleteTextures;
    slot.handle = std::shared_ptr<void>(h, [alive, del](void* p) {
      auto* handle = static_cast<GlTextureHandle*>(p);
      if (!alive.expired()) del(1, &handle->id);
      delete handle;
    });
    slot.owner = alive_;
    // Texture revisions start at 1, so 0 counts as never uploaded and leads to a whole upload
    // below.
    slot.revision = 0;
  }
  const auto* h = static_cast<const GlTextureHandle*>(slot.handle.get());
  gl_.BindTexture(GL_TEXTURE_2D, h->id);
  if (slot.revision == texture->revision()) return;
  // If the GPU holds revision 5 and ApplyRows ran twice, the texture is at 7 but since is still 5,
  // so the gathered rows are all that is missing. Any other value of since calls for the whole
  // picture.
  const Texture::ChangedRows& rows = texture->changedRows();
  // Only some rows changed since this picture went up: send just those (its
  // smaller levels, if it has them, are made again whole below).
  if (slot.revision != 0 && rows.since == slot.revision && !texture->mipmaps) {
    if (rows.top < rows.bottom) {
      const std::size_t offset = static_cast<std::size_t>(rows.top) * static_cast<std::size_t>(texture->width()) * 4u;
      gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, texture->width(), rows.bottom - rows.top, GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->pixels().data() + offset);
    }
    // Recording the revision here and restarting the row range have to go together, or the next
    // partial update would not be recognised.
    slot.revision = texture->revision();
    texture->Uploaded();
    return;
  }
  {  // the whole picture, and how it is sampled
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   texture->pixels().data());
    // Filter, mipmaps and repeat are read only during a whole upload, so a change to them takes
    // effect with the next one, for instance after Apply.
    const bool nearest = texture->filter == TextureFilter::Nearest;
    const GLint mag = nearest ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (texture->mipmaps) {
      // Levels made here rather than by glGenerateMipmap, whose blit shader
      // takes software GL tens of milliseconds to compile before the first frame.
      const std::vector<MipLevel> levels =
          MipLevelsBelow(texture->width(), texture->height(), texture->pixels().data());
      for (std::size_t i = 0; i < levels.size(); ++i)
        gl_.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA, levels[i].width, levels[i].height, 0, GL_RGBA,
                       GL_UNSIGNED_BYTE, levels[i].rgba.data());
      if (levels.empty()) {
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);  // GL's default: the whole chain
        gl_.GenerateMipmap(GL_TEXTURE_2D);  // an odd side: the GL's own filter
      } else {
        // Without this limit GL would expect a chain down to 1 x 1 and treat a shorter one as
        // incomplete. Two levels made here give levels 0 to 2.
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
      }
      min = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    slot.revision = texture->revision();
    texture->Uploaded();
  }
}

// Uploads all quads of the list at once and then draws batch by batch, so quads and meshes keep
// their order while the vertex buffer is filled only once.
void GlRenderer::DrawList(const eng::render::DrawList& list, const glm::mat4& viewProjection) {
  const auto& items = list.items();
  if (items.empty()) return;
  viewProjection_ = viewProjection;
  // Quads in drawing order, so each batch is one contiguous range.
  sorted_.clear();
  itemQuadStart_.assign(items.size(), 0);
  const auto& vertices = list.vertices();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != DrawItem::Kind::Quads) continue;
    // Counted in quads, not vertices: items of 8 vertices, a mesh and then 4 vertices put the last
    // item at quad 2. Meshes take no room here.
    itemQuadStart_[i] = static_cast<std::uint32_t>(sorted_.size() / 4);
    sorted_.insert(sorted_.end(), vertices.begin() + items[i].firstVertex,
                   vertices.begin() + items[i].firstVertex + items[i].vertexCount);
  }
  if (!sorted_.empty()) {
    gl_.BindVertexArray(quadVao_);
    // Growing the index buffer must happen before the draws, which index up to the last quad
    // uploaded.
    EnsureQuadIndices(sorted_.size() / 4);
    gl_.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    const std::size_t bytes = sorted_.size() * sizeof(SpriteVertex);
    // The size at least doubles when it grows and never shrinks, so slowly growing scenes do not
    // change it every frame.
    if (bytes > quadVboBytes_) quadVboBytes_ = std::max(bytes, quadVboBytes_ * 2);
    // A fresh store each time: the driver need not wait for the last frame's draws.
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadVboBytes_), nullptr, GL_STREAM_DRAW);
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sorted_.data());
  }

  for (const DrawBatch& batch : list.Batches()) {
    // The first item's blend mode and texture stand for the whole batch; a mesh batch draws its
    // first item only.
    const DrawItem& first = items[batch.firstItem];
    if (first.kind == DrawItem::Kind::Mesh) {
      DrawMesh(first);
      continue;
    }
    std::uint32_t quads = 0;
    for (std::size_t i = 0; i < batch.itemCount; ++i) quads += items[batch.firstItem + i].vertexCount / 4;
    if (program_ != quadProgram_.id) {
      program_ = quadProgram_.id;
      gl_.UseProgram(program_);
      gl_.Uniform1i(quadProgram_.texture, 0);
    }
    // Sent for each batch because the matrix differs between cameras and the overlay while the
    // program may stay the same.
    gl_.UniformMatrix4fv(quadProgram_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    gl_.BindVertexArray(quadVao_);
    UseBlend(first.blend);
    // Blended quads test against what meshes drew but leave the depth alone;
    // with no mesh drawn yet in this pass there is nothing to test against.
    if (depthWritten_) {
      gl_.Enable(GL_DEPTH_TEST);
      gl_.DepthFunc(GL_LEQUAL);
    } else {
      gl_.Disable(GL_DEPTH_TEST);
    }
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_CULL_FACE);
    BindTexture(first.texture);
    // The start is a byte offset into the index buffer: quad 2 begins at 2 * 6 * 4 = 48.
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(itemQuadStart_[batch.firstItem]) * 6u *
                                             sizeof(std::uint32_t)));
  }
}

// Uploads the mesh if its revision changed, then sets everything this material needs and draws it.
// Depth, culling and blending are set here for each mesh because quads change them in between.
void GlRenderer::DrawMesh(const DrawItem& item) {
  const Mesh& mesh = *item.mesh;
  const Material& mat = *item.material;
  GpuSlot& slot = mesh.gpu();
  if (!slot.FilledBy(alive_)) {
    auto* h = new GlMeshHandle();
    gl_.GenVertexArrays(1, &h->vao);
    gl_.GenBuffers(1, &h->vbo);
    gl_.GenBuffers(1, &h->ibo);
    std::weak_ptr<void> alive = alive_;
    // This points into the renderer, so the deleter may follow it only after checking that alive
    // has not expired.
    GlFunctions* gl = &gl_;
    slot.handle = std::shared_ptr<void>(h, [alive, gl](void* p) {
      auto* handle = static_cast<GlMeshHandle*>(p);
      if (!alive.expired()) {
        gl->DeleteBuffers(1, &handle->vbo);
        gl->DeleteBuffers(1, &handle->ibo);
        gl->DeleteVertexArrays(1, &handle->vao);
      }
      delete handle;
    });
    slot.owner = alive_;
    slot.revision = 0;
  }
  auto* h = static_cast<GlMeshHandle*>(slot.handle.get());
  gl_.BindVertexArray(h->vao);
  if (slot.revision != mesh.revision()) {
    if (!mesh.IsValid()) {
      Log::Warning(fmt::format("GL: mesh \"{}\" has indices out of range; not drawn", mesh.name));
      // Recording the revision of a bad mesh makes the warning appear once per change instead of
      // every frame.
      slot.revision = mesh.revision();
      h->indexCount = 0;
      return;
    }
    // Position, normal, uv, colour: twelve floats a vertex (white where the
    // mesh is not painted, so the material's colour shows as it is).
    Mesh withNormals;
    const std::vector<glm::vec3>* normals = &mesh.normals;
    // Missing normals are worked out on a temporary copy, since the mesh itself is const here.
    if (mesh.normals.size() != mesh.positions.size()) {
      withNormals.positions = mesh.positions;
      withNormals.indices = mesh.indices;
      withNormals.RecalculateNormals();
      normals = &withNormals.normals;
    }
    std::vector<float> data;
    data.reserve(mesh.positions.size() * 12);
    const bool painted = mesh.colors.size() == mesh.positions.size();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const glm::vec3& p = mesh.positions[i];
      const glm::vec3& n = (*normals)[i];
      const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
      const glm::vec4 c = painted ? mesh.colors[i] : glm::vec4(1.0f);
      data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    gl_.BindBuffer(GL_ARRAY_BUFFER, h->vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, h->ibo);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    // Twelve floats are 48 bytes; the four attributes start at bytes 0, 12, 24 and 32. The order
    // must match the insert above.
    const GLsizei stride = 12 * sizeof(float);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    h->indexCount = static_cast<GLsizei>(mesh.indices.size());
    slot.revision = mesh.revision();
  }
  if (h->indexCount == 0) return;

  // Uniforms stay with their program, and the light is the same for the whole frame, so switching
  // is the only time it has to be sent.
  if (program_ != meshProgram_.id) {
    program_ = meshProgram_.id;
    gl_.UseProgram(program_);
    gl_.Uniform1i(meshProgram_.texture, 0);
    gl_.Uniform3fv(meshProgram_.lightDirection, 1, glm::value_ptr(glm::normalize(light_.direction)));
    gl_.Uniform3fv(meshProgram_.lightColor, 1, glm::value_ptr(light_.color));
    gl_.Uniform3fv(meshProgram_.ambient, 1, glm::value_ptr(light_.ambient));
  }
  gl_.UniformMatrix4fv(meshProgram_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  gl_.UniformMatrix4fv(meshProgram_.model, 1, GL_FALSE, glm::value_ptr(item.model));
  // The inverse transpose keeps normals perpendicular to stretched surfaces: a scale of 2 along x
  // multiplies a normal's x by 0.5.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  gl_.UniformMatrix3fv(meshProgram_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  gl_.Uniform4fv(meshProgram_.color, 1, glm::value_ptr(mat.color));
  gl_.Uniform1i(meshProgram_.lit, mat.shader == ShaderKind::Lit ? 1 : 0);
  gl_.Uniform1f(meshProgram_.fade, std::clamp(mat.GetFloat("_Fade", 0.0f), 0.0f, 1.0f));
  const bool transparent = mat.IsTransparent();
  // A transparent material still marked Opaque is blended as Alpha, and one that is not
  // transparent is drawn opaque whatever its blend says.
  UseBlend(transparent ? (mat.blend == BlendMode::Opaque ? BlendMode::Alpha : mat.blend) : BlendMode::Opaque);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.DepthMask(transparent ? GL_FALSE : GL_TRUE);
  // From here on, quads in this pass test depth, so they can be hidden behind this mesh.
  if (!transparent) depthWritten_ = true;
  if (mat.cullBackFaces)
    gl_.Enable(GL_CULL_FACE);
  else
    gl_.Disable(GL_CULL_FACE);
  // A mirrored object turns its faces around.
  gl_.FrontFace(glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CCW : GL_CW);
  BindTexture(mat.mainTexture.get());
  gl_.DrawElements(GL_TRIANGLES, h->indexCount, GL_UNSIGNED_INT, nullptr);
  gl_.FrontFace(GL_CW);
}

// Reads the drawable area into rgba with its top row first. On failure rgba is left as it was,
// though width and height may already be set.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (!ok_) return false;
  const glm::ivec2 size = window_.drawableSize();
  width = size.x;
  height = size.y;
  if (width <= 0 || height <= 0) return false;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
  gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL's rows run bottom to top; pictures run top to bottom.
  rgba.resize(raw.size());
  // Rows are copied in reverse: at height 3, picture row 0 comes from GL row 2.
  const std::size_t row = static_cast<std::size_t>(width) * 4u;
  for (int y = 0; y < height; ++y)
    std::copy(raw.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row),
              raw.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - y) * row),
              rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // a screenshot is opaque
  return true;
}

// Blocks until the GPU has finished all the commands given so far.
void GlRenderer::WaitForGpu() {
  if (ok_) gl_.Finish();
}

bool GlRenderer::SaveScreenshot(const std::string& path) {
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPixels(rgba, w, h)) {
    Log::WarnUser(fmt::format("Screenshot: nothing could be read for \"{}\"; none was taken", path));
    return false;
  }
  // WritePng logs a warning of its own, so a failed write is reported twice.
  if (!WritePng(path, w, h, rgba.data())) {
    Log::WarnUser(fmt::format("Screenshot: \"{}\" could not be written", path));
    return false;
  }
  Log::Info(fmt::format("Screenshot: saved \"{}\" ({} x {})", path, w, h));
  return true;
}

}  // namespace eng::render
