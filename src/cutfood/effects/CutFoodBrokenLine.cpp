/*
 * Redraws a running dashed line each frame. LateUpdate advances the timer, Layout works out the
 * two ends of each dash, and SyncPool then places, makes or removes dash objects to match, so it
 * relies on Layout having run first. Start seeds the pool with linePiece, which is why entry 0 is
 * never treated as surplus. While an anchor is missing, the timer and the dashes stay as they are.
 */
#include "cutfood/effects/CutFoodBrokenLine.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace {
// Anchors closer than this make no line: no dash count can reach past them.
constexpr float kShortestLine = 1e-5f;
// However the settings are set, a frame never lays out more dashes than this.
constexpr int kMostDashes = 1000;
}  // namespace

float CutFoodBrokenLine::BothPosition::Length() const { return glm::length(startPos - endPos); }

void CutFoodBrokenLine::Start() {
  lineObjList.clear();
  if (linePiece) lineObjList.push_back(linePiece);
}

void CutFoodBrokenLine::LateUpdate() {
  auto* from = startAnchor.Get();
  auto* to = endAnchor.Get();
  if (!from || !to) return;
  timer += engine().clock().deltaTime();
  Layout(from->transform().position(), to->transform().position());
  SyncPool();
}

void CutFoodBrokenLine::Layout(const glm::vec3& from, const glm::vec3& to) {
  linePos.clear();
  const float d = glm::distance(from, to);
  // Also guards the divisions below against zero. With lineCount 0, SyncPool hides the first dash
  // and removes the rest.
  if (d < kShortestLine || baseLineCount < 1) {
    lineCount = 0;
    return;
  }
  const glm::vec3 r = (to - from) / d;
  // A period is three units, two of dash and one of gap: d = 3 with 10 dashes gives u = 0.1, dash
  // 0.2, gap 0.1.
  const float u = d / static_cast<float>(baseLineCount) / 3.0f;
  lineLength = 2.0f * u;
  lineSpace = u;
  const float period = lineLength + lineSpace;
  // Only the fraction of a period matters, as the pattern repeats: a timer of 2.25 at speed 1
  // gives 0.25.
  const float phase = timer * moveSpeed - std::floor(timer * moveSpeed);
  // Counts dashes until the next one's tail would lie past the end anchor. For d = 3 and phase
  // 0.25 that gives 11, one more than baseLineCount, because both end dashes are partial.
  int n = 1;
  while (period * (phase + static_cast<float>(n)) - lineLength <= d && n < kMostDashes) ++n;
  lineCount = n;
  for (int i = 0; i < n; ++i) {
    const float f = period * (phase + static_cast<float>(i));
    BothPosition dash;
    dash.endPos = from + r * f;
    dash.startPos = dash.endPos - r * lineLength;
    // In that example the last dash spans 2.875 to 3.075 and is cut at 3, while the first spans
    // -0.125 to 0.075 and is cut at 0.
    if (f > d) dash.endPos = to;
    if (f - lineLength < 0.0f) dash.startPos = from;
    linePos.push_back(dash);
  }
  // Radians to degrees, plus a quarter turn because a dash is long along its own y axis.
  lineAngleZ = std::atan2(r.y, r.x) * 57.29578f + 90.0f;
}

void CutFoodBrokenLine::SyncPool() {
  // Pieces removed from outside (the scene going away) leave the pool.
  while (!lineObjList.empty() && !lineObjList.back()) lineObjList.pop_back();
  for (int i = 0; i < lineCount; ++i) {
    if (static_cast<int>(lineObjList.size()) <= i) {
      eng::GameObject* made = pieceTemplate ? engine().Instantiate(*pieceTemplate, &gameObject()) : nullptr;
      auto* piece = made ? made->GetComponent<CutFoodBrokenLinePiece>() : nullptr;
      if (!piece) {
        if (!warnedNoTemplate_)
          eng::Log::Warning("CutFoodBrokenLine: no dash template to make more dashes from; the line shows fewer");
        warnedNoTemplate_ = true;
        // Otherwise a useless object would be left behind on every frame.
        if (made) engine().Destroy(made);
        break;
      }
      lineObjList.push_back(piece->SelfRef<CutFoodBrokenLinePiece>());
    }
    auto* piece = lineObjList[static_cast<std::size_t>(i)].Get();
    if (!piece) continue;
    // Brings back the first dash after a frame without a line.
    piece->gameObject().SetActive(true);
    const BothPosition& dash = linePos[static_cast<std::size_t>(i)];
    eng::Transform& t = piece->transform();
    t.SetPosition(dash.CenterPos());
    glm::vec3 local = t.localPosition();
    local.z = DASH_LOCAL_Z;
    t.SetLocalPosition(local);
    t.SetLocalEulerAngles({0.0f, 0.0f, lineAngleZ});
    piece->SetLength(dash.Length());
  }
  // Surplus dashes go; the first dash is the template object and stays, hidden.
  const std::size_t keep = static_cast<std::size_t>(std::max(lineCount, 1));
  while (lineObjList.size() > keep) {
    if (auto* piece = lineObjList.back().Get()) engine().Destroy(&piece->gameObject());
    lineObjList.pop_back();
  }
  if (lineCount == 0 && !lineObjList.empty())
    if (auto* first = lineObjList.front().Get()) first->gameObject().SetActive(false);
}
