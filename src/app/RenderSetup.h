#pragma once
// Installs the render services for this run (the real ones, or headless forms).
//
// Windowed: a portrait window with the GL renderer. Headless: the null
// renderer, which still measures texts and sprites; when screenshots are
// asked for, a hidden window on SDL's offscreen driver draws just those frames.
// Either way the sprite collections are loaded from the built assets and
// toolkit buttons take presses through eng::render::ButtonInput.
//
// The desktop loop, once a frame:
//   while (PumpRenderWindow()) {
//     engine.Step(measured seconds);
//     PresentRenderFrame(engine.runSettings().targetFrameRate);
//   }
// SDL events: PumpRenderWindow reads the queue; the window hands every event
// to its listeners (RenderWindow()->AddEventListener), so the touch input
// reads the same events. Window::ToScreenPoint turns mouse and touch
// coordinates into the screen points (pixels, origin bottom-left) the game uses.
#include <string>

#include "app/AppOptions.h"
#include "platform/engine/Engine.h"

namespace eng::render {
class Window;
}

// False when the run cannot go on (the program then exits non-zero).
bool InstallRenderer(eng::Engine& engine, const AppOptions& options);

// Reads the window's events; false once the player has closed it. Headless: true.
bool PumpRenderWindow();
// Shows the frame just drawn, then waits out the rest of the frame's time
// (1 / targetFrameRate seconds since the last one). Headless: returns at once.
void PresentRenderFrame(int targetFrameRate = 60);
// The window of this run, or nullptr.
eng::render::Window* RenderWindow();
// Closes the window; call after the engine is gone.
void CloseRenderWindow();

// At the end of a run: tells the player of screenshots whose frame never came.
void FinishRender(eng::Engine& engine);
