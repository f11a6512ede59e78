/*
 * Exports one picture per listed object through a sequence spread over frames. Update turns the
 * isSave flag into one run of _Export, which shows an object with SetMat, waits, asks the renderer
 * for the frame and moves to the next. mSaving guards against a second run, so each way out of
 * _Export has to clear it.
 */
#include "diagnostics/tools/SaveRenderTextureToPng.h"

#include <string>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderService.h"

void SaveRenderTextureToPng::SetMat(int _idx) {
  for (auto& o : arrayCharacterObj)
    if (eng::GameObject* g = o.Get()) g->SetActive(false);
  // An index out of range leaves all objects hidden and does not call onShow.
  if (_idx < 0 || _idx >= static_cast<int>(arrayCharacterObj.size())) return;
  if (eng::GameObject* g = arrayCharacterObj[static_cast<std::size_t>(_idx)].Get()) g->SetActive(true);
  if (onShow) onShow(_idx);
}

std::filesystem::path SaveRenderTextureToPng::PathFor(int _idx) const {
  std::filesystem::path folder = dataFolder;
  if (folder.empty()) folder = eng::prefs::PlayerPrefs::Current().File().parent_path();
  return folder / "ThumCharaSS" / "Image" / ("chara_thumbnail_" + std::to_string(_idx) + ".png");
}

void SaveRenderTextureToPng::Start() {
  // Each call hides the object before it, so the last one stays visible.
  for (int i = 0; i < static_cast<int>(arrayCharacterObj.size()); ++i) SetMat(i);
}

void SaveRenderTextureToPng::Update() {
  if (!isSave) return;
  // Cleared before the mSaving test, so a request made during an export is dropped, not queued.
  isSave = false;
  if (mSaving) return;
  StartSequence(_Export());
}

eng::Sequence SaveRenderTextureToPng::_Export() {
  mSaving = true;
  auto* renderer = engine().GetService<eng::render::RenderService>();
  if (!renderer || !renderer->CanCapture()) {
    eng::Log::Warning("SaveRenderTextureToPng: the renderer cannot capture; no thumbnails are saved");
    mSaving = false;
    co_return;
  }
  std::error_code error;
  std::filesystem::create_directories(PathFor(0).parent_path(), error);
  if (error) {
    eng::Log::WarnUser("SaveRenderTextureToPng: " + PathFor(0).parent_path().string() + " could not be made");
    mSaving = false;
    co_return;
  }
  for (int i = 0; i < static_cast<int>(arrayCharacterObj.size()); ++i) {
    SetMat(i);
    // Unscaled time lets the export go on while the game is paused.
    co_await eng::WaitUnscaledSeconds(SHOW_WAIT);
    renderer->RequestScreenshot(engine().clock().frameCount(), PathFor(i).string());
    co_await eng::NextFrame();  // drawn and saved at the end of the frame it was asked in
    ++mSaved;
    eng::Log::Info("save");
  }
  mSaving = false;
}
