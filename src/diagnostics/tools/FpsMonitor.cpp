#include "diagnostics/tools/FpsMonitor.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"

std::string FpsMonitor::Label() const { return fmt::format("fps : {:.1f}", fps); }

void FpsMonitor::Update() {
  // Real frame time: the display goes on counting while the game is paused.
  ++tick;
  elapsed += engine().clock().unscaledDeltaTime();
  if (elapsed < 1.0f) return;
  fps = static_cast<float>(tick) / elapsed;
  tick = 0;
  elapsed = 0.0f;
  if (auto* text = label.Get()) text->SetText(Label());
}
