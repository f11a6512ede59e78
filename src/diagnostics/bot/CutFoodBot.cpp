#include "diagnostics/bot/CutFoodBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "cutfood/CutFoodPlayer.h"
#include "cutfood/CutFoodPlayerManager.h"
#include "cutfood/CutFoodTargetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/geometry/PlaneThroughRays.h"
#include "platform/render/MeshRenderer.h"
#include "platform/engine/DesignSize.h"

namespace bot {
namespace {

constexpr int kThinkMin = 25, kThinkMax = 60;
constexpr float kTwoPi = 6.28318530718f;

eng::MeshData WorldMesh(const eng::GameObject& food, const eng::MeshData& mesh) {
  eng::MeshData world;
  world.indices = mesh.indices;
  const glm::mat4 m = food.transform().localToWorldMatrix();
  world.positions.reserve(mesh.positions.size());
  for (const glm::vec3& p : mesh.positions) world.positions.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
  return world;
}

const eng::MeshData* MeshOf(const eng::GameObject& o) {
  auto* r = o.GetComponent<eng::render::MeshRenderer>();
  return r && r->mesh ? r->mesh.get() : nullptr;
}

eng::Camera* WorldCamera() {
  auto* players = CutFoodPlayerManager::Live();
  return players ? players->GetWorldCamera(0) : nullptr;
}

}  // namespace

float CutFoodBot::Normal(eng::Random& random) const {
  const float u1 = std::max(random.Value(), 1e-7f);
  const float u2 = random.Value();
  return std::sqrt(-2.0f * std::log(u1)) * std::cos(kTwoPi * u2);
}

void CutFoodBot::Reset() {
  waitUntil_ = -1;
  swipeFrame_ = -1;
}

bool CutFoodBot::AimAt(const eng::GameObject& food, float share, float& x, float& yLow, float& yHigh, float* width) {
  eng::Camera* cam = WorldCamera();
  const eng::MeshData* local = MeshOf(food);
  if (!cam || !local || local->positions.empty()) return false;
  const eng::MeshData world = WorldMesh(food, *local);
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
  for (const glm::vec3& p : world.positions) {
    const glm::vec3 s = cam->WorldToScreenPoint(p);
    minX = std::min(minX, s.x);
    maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y);
    maxY = std::max(maxY, s.y);
  }
  yLow = minY;
  yHigh = maxY;
  if (width) *width = maxX - minX;
  const double total = std::abs(eng::MeshVolume(world));
  if (!(total > 0.0) || maxX <= minX) return false;
  const float midY = (minY + maxY) * 0.5f;
  // The share left of a line down the screen at u: the cut plane runs through
  // the eye and that line, as the knife's does.
  auto leftShare = [&](float u) {
    const eng::Ray a = cam->ScreenPointToRay({u, minY}), b = cam->ScreenPointToRay({u, maxY});
    const eng::Plane plane = eng::PlaneThroughRays(a.origin, a.direction, b.origin, b.direction);
    const eng::Ray leftRay = cam->ScreenPointToRay({minX - 1000.0f, midY});
    const int leftSide = plane.Side(leftRay.GetPoint(3.0f)) >= 0 ? 1 : -1;
    const eng::SliceResult cut = eng::SliceMesh(world, plane);
    if (!cut.IsCut()) return u < (minX + maxX) * 0.5f ? 0.0 : 1.0;
    double left = 0.0;
    for (const eng::SlicePiece& piece : cut.pieces)
      if (piece.side == leftSide) left += std::abs(eng::MeshVolume(piece.mesh));
    return left / total;
  };
  float lo = minX, hi = maxX;
  for (int i = 0; i < 14; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (leftShare(mid) < share ? lo : hi) = mid;
  }
  x = (lo + hi) * 0.5f;
  return true;
}

bool CutFoodBot::Collect(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out) {
  using Kind = eng::input::TouchEvent::Kind;
  if (swipeFrame_ >= 0) {
    ++swipeFrame_;
    const float f = std::min(1.0f, static_cast<float>(swipeFrame_) / static_cast<float>(aim_.swipeFrames));
    const glm::vec2 at = from_ + (to_ - from_) * f;
    if (swipeFrame_ > aim_.swipeFrames) {
      out.touches.push_back({Kind::Up, 0, to_});
      swipeFrame_ = -1;
      waitUntil_ = -1;
    } else {
      out.touches.push_back({Kind::Move, 0, at});
    }
    return true;
  }
  auto* players = CutFoodPlayerManager::Live();
  auto* targets = CutFoodTargetManager::Live();
  CutFoodPlayer* knife = players ? players->GetPlayer(0) : nullptr;
  if (!knife || !targets || knife->IsCtrlWait || !knife->CheckControlState(CutFoodPlayer::ControlState::Control)) {
    waitUntil_ = -1;
    return false;
  }
  eng::Random& random = eng::Engine::Current().random();
  if (waitUntil_ < 0) waitUntil_ = frame + random.Range(kThinkMin, kThinkMax);
  if (frame < waitUntil_) return false;

  // The food to cut and the share of it to leave on the left.
  const std::vector<eng::GameObject*> pieces = targets->GetAllSliceObjects();
  if (pieces.empty()) return false;
  eng::GameObject* food = pieces[0];
  float share = 0.5f;
  if (targets->IsTargetPercent) {
    share = static_cast<float>(targets->GetTargetPercent(0)) / 100.0f;
  } else {
    double total = 0.0, largest = -1.0;
    for (eng::GameObject* p : pieces) {
      const eng::MeshData* m = MeshOf(*p);
      const double v = m ? std::abs(eng::MeshVolume(*m)) : 0.0;
      total += v;
      if (v > largest) {
        largest = v;
        food = p;
      }
    }
    const int n = std::max(targets->GetTargetDivideNum(), 2);
    share = largest > 0.0 ? static_cast<float>(std::clamp(total / n / largest, 0.05, 0.95)) : 0.5f;
  }
  float x = 0.0f, yLow = 0.0f, yHigh = 0.0f, width = 0.0f;
  if (!AimAt(*food, share, x, yLow, yHigh, &width)) {
    waitUntil_ = frame + kThinkMax;
    return false;
  }
  x += Normal(random) * aim_.aimSpread * std::max(width, 1.0f);
  // Long enough for the knife: at least the shortest swipe, with room to spare.
  const float minLength = CutFoodPlayer::MIN_TOUCH_LENGTH * static_cast<float>(screen.height) / static_cast<float>(eng::kDesignHeight) * 1.3f;
  const float margin = std::max(30.0f, (minLength - (yHigh - yLow)) * 0.5f + 10.0f);
  from_ = {x + Normal(random) * aim_.tiltSpread, yLow - margin};
  to_ = {x + Normal(random) * aim_.tiltSpread, yHigh + margin};
  if (random.Value() < 0.5f) std::swap(from_, to_);  // some cooks swipe up, some down
  out.touches.push_back({Kind::Down, 0, from_});
  swipeFrame_ = 0;
  ++swipes_;
  return true;
}

}  // namespace bot
