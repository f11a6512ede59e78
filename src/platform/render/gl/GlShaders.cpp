/*
 * Turns GLSL source strings into the linked quad and mesh programs. Both builds go through Link,
 * which compiles the two stages with a version header in front, links them and looks up the
 * uniform locations. The result is written only after a successful link, so a failed build leaves
 * the caller's GlProgram as it was. Attribute slots are fixed in the sources, and vertex arrays
 * must feed the same numbers.
 */
#include "platform/render/gl/GlShaders.h"

#include <vector>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace eng::render {

namespace {

// There is no model matrix here because BaseSprite::Collect already writes its corners in world
// space.
const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  outColor = texture(uTexture, vUv) * vColor;
}
)";

// The normal matrix may change a normal's length, so the fragment stage normalizes it again.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vUv = vec2(aUv.x, 1.0 - aUv.y);  // mesh uvs count up from the bottom, pictures down from the top
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// uLightDirection is the way the light travels, hence the minus sign, and must have unit length. A
// surface facing the light squarely gets uAmbient + uLightColor, one turned away only uAmbient. A
// uFade of 0 keeps the alpha and 1 makes the mesh fully transparent.
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uFade;
out vec4 outColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor * vColor;
  vec3 rgb = base.rgb;
  if (uLit == 1) {
    float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    rgb = base.rgb * (uAmbient + uLightColor * facing);
  }
  outColor = vec4(rgb, base.a * (1.0 - uFade));
}
)";

// GLSL wants the version line before everything else, so this goes in front of the source. ES has
// no default float precision in fragment shaders and needs one declared.
std::string Header(bool gles) { return gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n"; }

// Returns 0 on failure, which GL never uses as the name of a real shader.
GLuint Compile(const GlFunctions& gl, GLenum kind, const std::string& source, const char* what) {
  const GLuint s = gl.CreateShader(kind);
  const char* text = source.c_str();
  gl.ShaderSource(s, 1, &text, nullptr);
  gl.CompileShader(s);
  GLint ok = 0;
  gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl.GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so that log.data() is a valid empty string even when the driver
    // has no message.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    gl.GetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    Log::Error(fmt::format("GL: the {} shader did not compile: {}", what, log.data()));
    gl.DeleteShader(s);
    return 0;
  }
  return s;
}

bool Link(const GlFunctions& gl, bool gles, const char* vs, const char* fs, const char* what, GlProgram& out) {
  const GLuint v = Compile(gl, GL_VERTEX_SHADER, Header(gles) + vs, what);
  // Skipped when the vertex stage failed, so only v can be left to delete below.
  const GLuint f = v ? Compile(gl, GL_FRAGMENT_SHADER, Header(gles) + fs, what) : 0;
  if (!v || !f) {
    if (v) gl.DeleteShader(v);
    return false;
  }
  const GLuint p = gl.CreateProgram();
  gl.AttachShader(p, v);
  gl.AttachShader(p, f);
  gl.LinkProgram(p);
  // A shader attached to a program is only marked for deletion here and goes away with the
  // program.
  gl.DeleteShader(v);
  gl.DeleteShader(f);
  GLint ok = 0;
  gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl.GetProgramInfoLog(p, sizeof(log), nullptr, log);
    Log::Error(fmt::format("GL: the {} program did not link: {}", what, log));
    gl.DeleteProgram(p);
    return false;
  }
  // A uniform the program lacks gets location -1, which GL ignores when it is set; the quad
  // program has no uModel, for example.
  out.id = p;
  out.viewProjection = gl.GetUniformLocation(p, "uViewProjection");
  out.model = gl.GetUniformLocation(p, "uModel");
  out.normalMatrix = gl.GetUniformLocation(p, "uNormalMatrix");
  out.color = gl.GetUniformLocation(p, "uColor");
  out.texture = gl.GetUniformLocation(p, "uTexture");
  out.lit = gl.GetUniformLocation(p, "uLit");
  out.lightDirection = gl.GetUniformLocation(p, "uLightDirection");
  out.lightColor = gl.GetUniformLocation(p, "uLightColor");
  out.ambient = gl.GetUniformLocation(p, "uAmbient");
  out.fade = gl.GetUniformLocation(p, "uFade");
  return true;
}

}  // namespace

bool BuildQuadProgram(const GlFunctions& gl, bool gles, GlProgram& out) {
  return Link(gl, gles, kQuadVertex, kQuadFragment, "quad", out);
}

bool BuildMeshProgram(const GlFunctions& gl, bool gles, GlProgram& out) {
  return Link(gl, gles, kMeshVertex, kMeshFragment, "mesh", out);
}

}  // namespace eng::render
