// What an open dialog costs: whole frames of the title screen with nothing
// open, with the option dialog open, and with the review prompt (the general
// dialog, dimmed, two buttons) open; headless (null renderer) and windowed
// under SDL's offscreen driver on software GL. The three run side by side in
// one process, so their ratio is the figure. A notice (the general dialog
// without dimming) shows what the panel costs apart from the dimming.
// Software GL fills pixels one by one: set LP_NUM_THREADS=0 to have it draw on
// the calling thread, so that the CPU time is the whole of the drawing.
#include <benchmark/benchmark.h>

#include "../common/GameBench.h"

#include <cstdlib>
#include <memory>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "dialogs/DM.h"
#include "dialogs/OptionButton.h"
#include "dialogs/ReviewDialog.h"

namespace {

enum class Open { Nothing, OptionDialog, ReviewPrompt, Notice };

void RunTitleFrames(benchmark::State& state, bool headless, Open open) {
  bench::PrepareGameProcess();
  {
    eng::Engine engine{5};
    if (!bench::InstallGame(engine, headless, state)) return;
    bench::LoadGame(engine);
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);  // the title, settled
    if (open == Open::OptionDialog) {
      if (auto* opener = engine.FindObjectOfType<OptionButton>()) opener->OpenDialog();
    } else if (open == Open::ReviewPrompt) {
      ReviewDialog::ShowDialog();
    } else if (open == Open::Notice) {
      engine.FindObjectOfType<DM>()->OpenDialog({"dialog_text", "Your device\nis not supported."});
    }
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);  // grown open
    const bool shown = open == Open::Nothing ||
                       (open == Open::OptionDialog && engine.FindObjectOfType<OptionDialog>()) ||
                       ((open == Open::ReviewPrompt || open == Open::Notice) && engine.FindObjectOfType<DM>()->IsOpen());
    if (!shown) {
      state.SkipWithError("the dialog did not open");
      return;
    }
    auto* gl = engine.GetService<eng::render::GlRenderer>();
    for (auto _ : state) {
      engine.Step(1.0f / 60.0f);
      if (!headless) {
        PresentRenderFrame(100000);  // show it, without pacing
        if (gl) gl->WaitForGpu();    // and count the drawing itself, not only its orders
      }
    }
  }
  CloseRenderWindow();
}

void BM_HeadlessTitle(benchmark::State& s) { RunTitleFrames(s, true, Open::Nothing); }
void BM_HeadlessTitleWithOptionDialog(benchmark::State& s) { RunTitleFrames(s, true, Open::OptionDialog); }
void BM_HeadlessTitleWithReviewPrompt(benchmark::State& s) { RunTitleFrames(s, true, Open::ReviewPrompt); }
void BM_WindowedTitle(benchmark::State& s) { RunTitleFrames(s, false, Open::Nothing); }
void BM_WindowedTitleWithOptionDialog(benchmark::State& s) { RunTitleFrames(s, false, Open::OptionDialog); }
void BM_WindowedTitleWithReviewPrompt(benchmark::State& s) { RunTitleFrames(s, false, Open::ReviewPrompt); }
void BM_WindowedTitleWithNotice(benchmark::State& s) { RunTitleFrames(s, false, Open::Notice); }

BENCHMARK(BM_HeadlessTitle)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(5);
BENCHMARK(BM_HeadlessTitleWithOptionDialog)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(5);
BENCHMARK(BM_HeadlessTitleWithReviewPrompt)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Repetitions(5);
BENCHMARK(BM_WindowedTitle)->Unit(benchmark::kMillisecond)->Iterations(1500)->Repetitions(5);
BENCHMARK(BM_WindowedTitleWithOptionDialog)->Unit(benchmark::kMillisecond)->Iterations(1500)->Repetitions(5);
BENCHMARK(BM_WindowedTitleWithReviewPrompt)->Unit(benchmark::kMillisecond)->Iterations(1500)->Repetitions(5);
BENCHMARK(BM_WindowedTitleWithNotice)->Unit(benchmark::kMillisecond)->Iterations(1500)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
