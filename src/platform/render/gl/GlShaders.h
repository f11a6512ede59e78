#pragma once
// The renderer's two programs: textured, vertex-coloured quads (sprites,
// glyphs, overlay pictures) and meshes with a material (colour, texture,
// one directional light plus ambient, "_Fade"). GLSL ES 3.00, with the
// version line of the context in use.
#include <string>

#include "platform/render/gl/GlFunctions.h"

namespace eng::render {

struct GlProgram {
  GLuint id = 0;
  GLint viewProjection = -1;
  GLint model = -1;
  GLint normalMatrix = -1;
  GLint color = -1;
  GLint texture = -1;
  GLint lit = -1;
  GLint lightDirection = -1;
  GLint lightColor = -1;
  GLint ambient = -1;
  GLint fade = -1;
};

// Both programs, or false with an error line carrying the compiler's words.
bool BuildQuadProgram(const GlFunctions& gl, bool gles, GlProgram& out);
bool BuildMeshProgram(const GlFunctions& gl, bool gles, GlProgram& out);

}  // namespace eng::render
