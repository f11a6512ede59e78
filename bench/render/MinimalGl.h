#pragma once
// The least a frame of ours can do, as a yardstick for the game's frames: an
// SDL2 window with a GL context made as the game's is (3.3 core, else ES 3.0,
// double-buffered, 24-bit depth), one clear and one triangle per frame, then
// the swap. Nothing of the game is linked in; the benchmarks and the
// minimal_gl program draw through this.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>
#include <SDL.h>

#include <string>
#include <utility>

namespace minimal {

class MinimalGl {
 public:
  // The game's design size; the offscreen driver never fits it to a desktop.
  bool Open(int width = 750, int height = 1334) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const int kinds[2][3] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
    for (const auto& kind : kinds) {
      SDL_GL_ResetAttributes();
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind[0]);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind[1]);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind[2]);
      SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
      SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
      window_ = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
      if (window_ && (context_ = SDL_GL_CreateContext(window_))) {
        gles_ = kind[0] == SDL_GL_CONTEXT_PROFILE_ES;
        break;
      }
      if (window_) SDL_DestroyWindow(window_);
      window_ = nullptr;
    }
    if (!context_) return false;
    SDL_GL_SetSwapInterval(0);
    return Load() && Build();
  }

  ~MinimalGl() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
  }

  // Clear, one triangle, swap.
  void Frame() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    viewport_(0, 0, w, h);
    clearColor_(0.2f, 0.3f, 0.4f, 1.0f);
    clear_(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    useProgram_(program_);
    bindVertexArray_(vao_);
    drawArrays_(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window_);
  }

  void WaitForGpu() { finish_(); }

 private:
  template <typename F>
  bool Get(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return f != nullptr;
  }

  bool Load() {
    return Get(viewport_, "glViewport") && Get(clearColor_, "glClearColor") && Get(clear_, "glClear") &&
           Get(useProgram_, "glUseProgram") && Get(bindVertexArray_, "glBindVertexArray") &&
           Get(drawArrays_, "glDrawArrays") && Get(finish_, "glFinish") && Get(createShader_, "glCreateShader") &&
           Get(shaderSource_, "glShaderSource") && Get(compileShader_, "glCompileShader") &&
           Get(createProgram_, "glCreateProgram") && Get(attachShader_, "glAttachShader") &&
           Get(linkProgram_, "glLinkProgram") && Get(genVertexArrays_, "glGenVertexArrays");
  }

  // The triangle's corners come from gl_VertexID: no buffers to fill.
  bool Build() {
    const std::string header = gles_ ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
    const std::string vsText = header + "const vec2 p[3] = vec2[3](vec2(-0.5,-0.5), vec2(0.5,-0.5), vec2(0.0,0.5));\n"
                     "void main() { gl_Position = vec4(p[gl_VertexID], 0.0, 1.0); }\n";
    const std::string fsText = header + "out vec4 color;\n"
                     "void main() { color = vec4(1.0, 0.8, 0.2, 1.0); }\n";
    const char* vs = vsText.c_str();
    const char* fs = fsText.c_str();
    program_ = createProgram_();
    for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
      const GLuint shader = createShader_(type);
      shaderSource_(shader, 1, &source, nullptr);
      compileShader_(shader);
      attachShader_(program_, shader);
    }
    linkProgram_(program_);
    genVertexArrays_(1, &vao_);
    return program_ != 0;
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool gles_ = false;
  GLuint program_ = 0, vao_ = 0;
  PFNGLVIEWPORTPROC viewport_ = nullptr;
  PFNGLCLEARCOLORPROC clearColor_ = nullptr;
  PFNGLCLEARPROC clear_ = nullptr;
  PFNGLUSEPROGRAMPROC useProgram_ = nullptr;
  PFNGLBINDVERTEXARRAYPROC bindVertexArray_ = nullptr;
  PFNGLDRAWARRAYSPROC drawArrays_ = nullptr;
  PFNGLFINISHPROC finish_ = nullptr;
  PFNGLCREATESHADERPROC createShader_ = nullptr;
  PFNGLSHADERSOURCEPROC shaderSource_ = nullptr;
  PFNGLCOMPILESHADERPROC compileShader_ = nullptr;
  PFNGLCREATEPROGRAMPROC createProgram_ = nullptr;
  PFNGLATTACHSHADERPROC attachShader_ = nullptr;
  PFNGLLINKPROGRAMPROC linkProgram_ = nullptr;
  PFNGLGENVERTEXARRAYSPROC genVertexArrays_ = nullptr;
};

}  // namespace minimal
