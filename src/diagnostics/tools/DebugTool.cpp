/*
 * Counts frames against the unscaled clock and writes the average to a text object whenever
 * INTERVAL has passed. Start sets the first time mark and shows or hides both texts; Update then
 * counts, writes and starts the next span, and does nothing while mDebugTool is off.
 */
#include "diagnostics/tools/DebugTool.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/TextTarget.h"

namespace {
void SetText(const eng::Ref<eng::GameObject>& obj, const std::string& text) {
  if (eng::GameObject* o = obj.Get())
    if (auto* target = o->GetComponent<eng::TextTarget>()) target->SetText(text);
}
}  // namespace

void DebugTool::Start() {
  gameObject().SetActive(mDebugTool);
  if (auto* o = mFPS.Get()) o->SetActive(mDebugTool);
  if (auto* o = mDebugText.Get()) o->SetActive(mDebugTool);
  mLastShown = engine().clock().unscaledTime();
  mStartFrame = engine().clock().frameCount();
  mFrames = 0;
}

void DebugTool::Update() {
  // The frames after the clock was noted; the one it was noted in is done.
  if (!mDebugTool || engine().clock().frameCount() == mStartFrame) return;
  ++mFrames;
  const double now = engine().clock().unscaledTime();
  const double elapsed = now - mLastShown;
  if (elapsed < INTERVAL) return;
  // Divides by the time really passed, not by INTERVAL, because a span ends on a whole frame: 30
  // frames in 0.5005 s give 59.9.
  SetText(mFPS, fmt::format("FPS : {:.1f}", mFrames / elapsed));
  mFrames = 0;
  mLastShown = now;
}

void DebugTool::SetDebugText(const std::string& _text) { SetText(mDebugText, _text); }

std::string DebugTool::FpsText() const {
  if (eng::GameObject* o = mFPS.Get())
    if (auto* target = o->GetComponent<eng::TextTarget>()) return target->GetText();
  return {};
}
