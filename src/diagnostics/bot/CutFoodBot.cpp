#include "diagnostics/bot/CutFoodBot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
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
  // One slicer for all the trial cuts of the same mesh: its buffers are reused.
  eng::MeshSlicer slicer;
  // The share left of a line down the screen at u: the cut plane runs through
  // the eye and that line, as the knife's does.
  auto leftShare = [&](float u) {
    const eng::Ray a = cam->ScreenPointToRay({u, minY}), b = cam->ScreenPointToRay({u, maxY});
    const eng::Plane plane = eng::PlaneThroughRays(a.origin, a.direction, b.origin, b.direction);
    const eng::Ray leftRay = cam->ScreenPointToRay({minX - 1000.0f, midY});
    const int leftSide = plane.Side(leftRay.GetPoint(3.0f)) >= 0 ? 1 : -1;
    const eng::SliceResult cut = slicer.Slice(world, plane);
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

namespace {

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain: the outline of the drawn corners, anticlockwise.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  if (points.size() < 3) return points;
  std::vector<glm::vec2> hull(points.size() * 2);
  std::size_t k = 0;
  for (const glm::vec2& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

float Area(const std::vector<glm::vec2>& polygon) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) * 0.5f;
}

// The area of the outline left of the line x = u; `kept` is room for the cut outline.
float AreaLeftOf(const std::vector<glm::vec2>& polygon, float u, std::vector<glm::vec2>& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[(i + 1) % polygon.size()];
    const bool aIn = a.x <= u, bIn = b.x <= u;
    if (aIn) kept.push_back(a);
    if (aIn != bIn) kept.push_back(a + (b - a) * ((u - a.x) / (b.x - a.x)));
  }
  return kept.size() < 3 ? 0.0f : Area(kept);
}

// What the eye last made of a mesh: its corners, each once (a food's mesh
// repeats a corner for every face that meets there with its own normal or
// colour, and the outline is the same without the repeats), and the outline
// they drew with the view it was drawn from. Kept for the few meshes looked at
// lately (a food and its pieces are looked at again at every swipe; a piece
// at rest draws the same outline again), while they live.
struct View {
  glm::mat4 model{1.0f}, camera{1.0f}, projection{1.0f};
  eng::Rect pixels{};
  // Bit for bit: only the very same numbers are sure to draw the same outline.
  bool Same(const View& o) const { return std::memcmp(this, &o, sizeof(View)) == 0; }
};

struct Seen {
  std::weak_ptr<const eng::render::Mesh> mesh;
  const eng::render::Mesh* at = nullptr;
  std::size_t positions = 0;
  std::vector<glm::vec3> corners;
  bool drawn = false;  // outline and area hold what `view` showed
  View view;
  std::vector<glm::vec2> outline;
  float area = 0.0f;
};

Seen* SeenOf(const eng::GameObject& food) {
  static std::vector<Seen> seen;
  auto* r = food.GetComponent<eng::render::MeshRenderer>();
  if (!r || !r->mesh) return nullptr;
  const eng::render::Mesh* mesh = r->mesh.get();
  for (Seen& s : seen)
    if (s.at == mesh && s.positions == mesh->positions.size() && !s.mesh.expired()) return &s;
  seen.erase(std::remove_if(seen.begin(), seen.end(), [](const Seen& s) { return s.mesh.expired(); }), seen.end());
  constexpr std::size_t kKept = 32;
  if (seen.size() >= kKept) seen.erase(seen.begin());
  Seen& fresh = seen.emplace_back();
  fresh.mesh = r->mesh;
  fresh.at = mesh;
  fresh.positions = mesh->positions.size();
  fresh.corners = mesh->positions;
  auto less = [](const glm::vec3& a, const glm::vec3& b) {
    return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z)));
  };
  std::sort(fresh.corners.begin(), fresh.corners.end(), less);
  fresh.corners.erase(std::unique(fresh.corners.begin(), fresh.corners.end()), fresh.corners.end());
  return &fresh;
}

// The food's outline on screen and its area; false when nothing of it is drawn.
bool Outline(const eng::GameObject& food, std::vector<glm::vec2>& outline, float& area) {
  eng::Camera* cam = WorldCamera();
  Seen* seen = SeenOf(food);
  if (!cam || !seen || seen->corners.empty()) return false;
  View view;
  view.model = food.transform().localToWorldMatrix();
  view.camera = cam->worldToCameraMatrix();
  view.projection = cam->projectionMatrix();
  view.pixels = cam->pixelRect();
  if (!seen->drawn || !seen->view.Same(view)) {
    const glm::mat4& m = view.model;
    std::vector<glm::vec2> drawn;
    drawn.reserve(seen->corners.size());
    for (const glm::vec3& p : seen->corners) {
      const glm::vec3 s = cam->WorldToScreenPoint(glm::vec3(m * glm::vec4(p, 1.0f)));
      if (s.z > 0.0f) drawn.push_back({s.x, s.y});
    }
    seen->outline = Hull(std::move(drawn));
    seen->area = seen->outline.size() >= 3 ? Area(seen->outline) : 0.0f;
    seen->view = view;
    seen->drawn = true;
  }
  outline = seen->outline;
  area = seen->area;
  return area > 0.0f;
}

// Where on the outline the person would cut to leave `share` of its area on the left.
void JudgeOutline(const std::vector<glm::vec2>& outline, float area, float share, float& x, float& yLow, float& yHigh,
                  float& width) {
  float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
  for (const glm::vec2& p : outline) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  yLow = minY;
  yHigh = maxY;
  width = maxX - minX;
  float lo = minX, hi = maxX;
  std::vector<glm::vec2> kept;
  kept.reserve(outline.size() + 2);
  for (int i = 0; i < 20; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (AreaLeftOf(outline, mid, kept) < share * area ? lo : hi) = mid;
  }
  x = (lo + hi) * 0.5f;
}

}  // namespace

bool CutFoodBot::JudgeByEye(const eng::GameObject& food, float share, float& x, float& yLow, float& yHigh,
                            float& width, float& area) {
  std::vector<glm::vec2> outline;
  if (!Outline(food, outline, area)) return false;
  JudgeOutline(outline, area, share, x, yLow, yHigh, width);
  return true;
}

int CutFoodBot::LookFrames(eng::Random& random) const {
  const float seconds = eye_.lookMedian * std::exp(eye_.lookSpread * Normal(random));
  return std::max(6, static_cast<int>(std::lround(seconds * 60.0f)));
}

// The ends of a swipe down the screen at x across [yLow, yHigh], long enough
// for the knife with room to spare, each end slipping sideways by `tilt`.
static void SwipeEnds(eng::Random& random, float x, float yLow, float yHigh, float tilt, float screenScale,
                      const std::function<float()>& normal, glm::vec2& from, glm::vec2& to) {
  const float minLength = CutFoodPlayer::MIN_TOUCH_LENGTH * screenScale * 1.3f;
  const float margin = std::max(30.0f, (minLength - (yHigh - yLow)) * 0.5f + 10.0f);
  from = {x + normal() * tilt, yLow - margin};
  to = {x + normal() * tilt, yHigh + margin};
  (void)random;
}

// The food to cut and the share of it to leave on the left; for equal pieces
// the largest piece, by `size` (volume for the oracle, outline area for the eye).
template <class SizeOf>
static eng::GameObject* ChooseFood(CutFoodTargetManager& targets, float& share, SizeOf size) {
  const std::vector<eng::GameObject*> pieces = targets.GetAllSliceObjects();
  if (pieces.empty()) return nullptr;
  eng::GameObject* food = pieces[0];
  share = 0.5f;
  if (targets.IsTargetPercent) {
    share = static_cast<float>(targets.GetTargetPercent(0)) / 100.0f;
    return food;
  }
  double total = 0.0, largest = -1.0;
  for (eng::GameObject* p : pieces) {
    const double v = size(*p);
    total += v;
    if (v > largest) {
      largest = v;
      food = p;
    }
  }
  const int n = std::max(targets.GetTargetDivideNum(), 2);
  share = largest > 0.0 ? static_cast<float>(std::clamp(total / n / largest, 0.05, 0.95)) : 0.5f;
  return food;
}

bool CutFoodBot::PlanOracle(eng::Random& random, glm::vec2& from, glm::vec2& to) {
  auto* targets = CutFoodTargetManager::Live();
  if (!targets) return false;
  float share = 0.5f;
  eng::GameObject* food = ChooseFood(*targets, share, [](const eng::GameObject& p) {
    const eng::MeshData* m = MeshOf(p);
    return m ? std::abs(eng::MeshVolume(*m)) : 0.0;
  });
  float x = 0.0f, yLow = 0.0f, yHigh = 0.0f, width = 0.0f;
  if (!food || !AimAt(*food, share, x, yLow, yHigh, &width)) return false;
  x += Normal(random) * aim_.aimSpread * std::max(width, 1.0f);
  SwipeEnds(random, x, yLow, yHigh, aim_.tiltSpread, screenScale_, [&] { return Normal(random); }, from, to);
  return true;
}

bool CutFoodBot::PlanByEye(eng::Random& random, glm::vec2& from, glm::vec2& to) {
  auto* targets = CutFoodTargetManager::Live();
  if (!targets) return false;
  float share = 0.5f;
  // Sizing up the pieces takes their outlines; the largest one's is then judged.
  struct Sized {
    const eng::GameObject* piece;
    std::vector<glm::vec2> outline;
    float area;
  };
  std::vector<Sized> sized;
  eng::GameObject* food = ChooseFood(*targets, share, [&sized](const eng::GameObject& p) {
    Sized& s = sized.emplace_back(Sized{&p, {}, 0.0f});
    return Outline(p, s.outline, s.area) ? static_cast<double>(s.area) : 0.0;
  });
  float x = 0.0f, yLow = 0.0f, yHigh = 0.0f, width = 0.0f, area = 0.0f;
  if (!food) return false;
  auto seen = std::find_if(sized.begin(), sized.end(), [food](const Sized& s) { return s.piece == food; });
  if (seen != sized.end()) {
    if (!(seen->area > 0.0f)) return false;
    JudgeOutline(seen->outline, seen->area, share, x, yLow, yHigh, width);
  } else if (!JudgeByEye(*food, share, x, yLow, yHigh, width, area)) {
    return false;
  }
  x += Normal(random) * eye_.judgeSpread * std::max(width, 1.0f) + Normal(random) * eye_.handSpread * screenScale_;
  SwipeEnds(random, x, yLow, yHigh, eye_.tiltSpread * screenScale_, screenScale_, [&] { return Normal(random); }, from,
            to);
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
  if (waitUntil_ < 0) waitUntil_ = frame + (cook_ == Cook::Oracle ? random.Range(kThinkMin, kThinkMax) : LookFrames(random));
  if (frame < waitUntil_) return false;
  screenScale_ = static_cast<float>(screen.height) / static_cast<float>(eng::kDesignHeight);
  const bool planned = cook_ == Cook::Oracle ? PlanOracle(random, from_, to_) : PlanByEye(random, from_, to_);
  if (!planned) {
    waitUntil_ = frame + kThinkMax;
    return false;
  }
  if (random.Value() < 0.5f) std::swap(from_, to_);  // some cooks swipe up, some down
  out.touches.push_back({Kind::Down, 0, from_});
  swipeFrame_ = 0;
  ++swipes_;
  return true;
}

}  // namespace bot
