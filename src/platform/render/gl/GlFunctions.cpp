/*
 * Fills the table of OpenGL function pointers through SDL, in list order. It needs a current GL
 * context, and it stops at the first missing function, leaving the pointers after that one as they
 * were.
 */
#include "platform/render/gl/GlFunctions.h"

#include <SDL.h>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace eng::render {

bool GlFunctions::Load() {
#define PENCATCH_GL_LOAD(type, name)                                                   \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                    \
  if (!name) {                                                                         \
    Log::Error(fmt::format("GL: the function gl{} is missing", #name));                \
    return false;                                                                      \
  }
  PENCATCH_GL_FUNCTIONS(PENCATCH_GL_LOAD)
#undef PENCATCH_GL_LOAD
  return true;
}

}  // namespace eng::render
