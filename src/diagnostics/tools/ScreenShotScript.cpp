/*
 * Polls the S key each frame and asks the renderer to save that frame to one fixed file name, so
 * each picture replaces the one before. Without a renderer or a folder it logs a warning, again on
 * every frame the key is held.
 */
#include "diagnostics/tools/ScreenShotScript.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderService.h"

std::filesystem::path ScreenShotScript::Target() const {
  std::filesystem::path folder = dataFolder;
  if (folder.empty()) folder = eng::prefs::PlayerPrefs::Current().File().parent_path();
  // An empty path tells Update that there is no folder to save to.
  return folder.empty() ? std::filesystem::path() : folder / FILE_NAME;
}

void ScreenShotScript::Update() {
  const eng::input::Input* input = eng::input::Input::Of(engine());
  if (!input || !input->keyHeld(eng::input::Key::S)) return;
  auto* renderer = engine().GetService<eng::render::RenderService>();
  const std::filesystem::path target = Target();
  if (!renderer || target.empty()) {
    eng::Log::Warning("screenshot: no renderer or data folder to save it to");
    return;
  }
  // The frame is saved once it has been drawn, at the end of this frame.
  renderer->RequestScreenshot(engine().clock().frameCount(), target.string());
  eng::Log::Info("screenshot");
}
