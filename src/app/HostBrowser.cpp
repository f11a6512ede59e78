#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "app/GameRun.h"
#include "app/Host.h"
#include "app/RenderSetup.h"
#include "platform/audio/AudioService.h"
#include "core/Define.h"
#include "platform/engine/Log.h"
#include "platform/render/Font.h"
#include "platform/toolkit/SpriteCollection.h"

namespace {

// The run the browser's frames drive; it lives until the page goes away.
struct BrowserRun {
  std::unique_ptr<GameRun> run;
  int frames = 0;  // 0: no end
  int played = 0;
  double lastMs = 0.0;
};

// The run, for the page's "save replay" (nullptr once it is over).
BrowserRun* gRun = nullptr;

// Longer gaps (a hidden tab, a debugger) step as one ordinary slow frame, so
// a pen does not fall through the hand while nobody was looking.
constexpr float kLongestStep = 0.1f;

// A hidden page (another tab, the phone's home screen) pauses the game.
EM_BOOL OnVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* e, void* arg) {
  static_cast<BrowserRun*>(arg)->run->SetHostVisible(!e->hidden);
  return EM_FALSE;
}

// Japanese needs its font, which the page fetches only for a player in
// Japanese (from the start, or once chosen); until it is in, texts draw with
// the Latin font.
void FollowJapaneseFont() {
  static bool asked = false, attached = false;
  if (attached || Define::IsEnglishLanguage()) return;
  if (!asked) {
    asked = true;
    EM_ASM({ if (Module.loadJapaneseFont) Module.loadJapaneseFont(); });
  }
  if (EM_ASM_INT({ return Module.japaneseFontArrived ? 1 : 0; }) == 0) return;
  attached = true;
  if (!eng::render::Font::TakeArrivedFallback()) eng::Log::Warning("browser: the Japanese font came but could not be opened");
}

void StepFrame(void* arg) {
  auto* b = static_cast<BrowserRun*>(arg);
  const double now = emscripten_get_now();
  // A recorded run steps a fixed 1/60 s a frame, as its replay will.
  const float dt = b->played == 0 || b->run->fixedStep() ? 1.0f / 60.0f : static_cast<float>((now - b->lastMs) / 1000.0);
  b->lastMs = now;
  PumpRenderWindow();
  FollowJapaneseFont();
  // The sound files the page fetches after the title: a clip still missing
  // once they are in is missing for good.
  auto* audio = eng::audio::AudioService::Of(b->run->engine());
  if (audio && audio->clipsArriving() && !ClipsStillArriving()) audio->SetClipsArriving(false);
  // Likewise the atlases of screens after the title.
  if (eng::render::SpriteCollection::TexturesArriving() && !AtlasesStillArriving())
    eng::render::SpriteCollection::SetTexturesArriving(false);
  b->run->engine().Step(dt < kLongestStep ? dt : kLongestStep);
  // The browser shows the frame when the callback returns: no swap to wait for.
  PresentRenderFrame(0);
  // The page hides its loading bar at the first frame and keeps step times.
  EM_ASM({ if (Module.onFrame) Module.onFrame($0); }, emscripten_get_now() - now);
  ++b->played;
  if ((b->frames > 0 && b->played >= b->frames) || b->run->enoughGames()) {
    emscripten_cancel_main_loop();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    b->run->Finish();
    eng::Log::Info("browser: the run is over");
    gRun = nullptr;
    delete b;
  }
}

}  // namespace

// The page's "save replay" (debug mode): what was played so far, as a whole
// touch script, handed to the page to download. Between frames, never in one.
extern "C" EMSCRIPTEN_KEEPALIVE void pencatch_save_replay() {
  const std::string script = gRun ? gRun->run->ReplayScript() : std::string();
  if (script.empty()) {
    eng::Log::Warning("save replay: this run is not recorded (open the page with ?debug=1)");
    return;
  }
  EM_ASM({ if (Module.downloadReplay) Module.downloadReplay(UTF8ToString($0)); }, script.c_str());
}

int RunWindowed(std::unique_ptr<GameRun> run, int frames) {
  auto* b = new BrowserRun{std::move(run), frames};
  gRun = b;
  emscripten_set_visibilitychange_callback(b, EM_FALSE, OnVisibilityChange);
  // One step per animation frame; main() returns and the page keeps running.
  emscripten_set_main_loop_arg(StepFrame, b, 0, false);
  return kExitDone;
}

void FlushSavedFiles() {
  // The save folder is the browser's IndexedDB mounted by the page's start-up
  // script; writing memory back to it runs in the background.
  EM_ASM({
    if (typeof Module.flushSaves === 'function') Module.flushSaves();
  });
}

bool ClipsStillArriving() {
  // The page sets Module.soundsArriving while its sound package is on the way.
  return EM_ASM_INT({ return Module.soundsArriving ? 1 : 0; }) != 0;
}

bool AtlasesStillArriving() {
  // And Module.atlasesArriving while the package of later atlases is.
  return EM_ASM_INT({ return Module.atlasesArriving ? 1 : 0; }) != 0;
}
