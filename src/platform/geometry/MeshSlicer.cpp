#include "platform/geometry/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

namespace eng {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

std::uint64_t Mix(std::uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdULL;
  k ^= k >> 33;
  k *= 0xc4ceb9fe1a85ec53ULL;
  k ^= k >> 33;
  return k;
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) { return std::uint64_t(a) << 32 | b; }

// Open-addressing table from a 64-bit key (never all ones) to an index.
class KeyMap {
 public:
  void Reset(std::size_t expected) {
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity <<= 1;
    keys_.assign(capacity, kEmpty);
    values_.resize(capacity);
    mask_ = capacity - 1;
    size_ = 0;
  }
  std::uint32_t Find(std::uint64_t key) const {
    std::size_t i = Mix(key) & mask_;
    while (keys_[i] != kEmpty) {
      if (keys_[i] == key) return values_[i];
      i = (i + 1) & mask_;
    }
    return kNone;
  }
  // The value stored for key, or kNone after storing `value` for it.
  std::uint32_t FindOrAdd(std::uint64_t key, std::uint32_t value) {
    if ((size_ + 1) * 2 > keys_.size()) Grow();
    std::size_t i = Mix(key) & mask_;
    while (keys_[i] != kEmpty) {
      if (keys_[i] == key) return values_[i];
      i = (i + 1) & mask_;
    }
    keys_[i] = key;
    values_[i] = value;
    ++size_;
    return kNone;
  }

 private:
  static constexpr std::uint64_t kEmpty = ~0ULL;
  void Grow() {
    std::vector<std::uint64_t> keys = std::move(keys_);
    std::vector<std::uint32_t> values = std::move(values_);
    Reset(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] != kEmpty) FindOrAdd(keys[i], values[i]);
  }
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> values_;
  std::size_t mask_ = 0, size_ = 0;
};

std::uint32_t Bits(float f) {
  if (f == 0.0f) f = 0.0f;  // -0 and +0 are one place
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

bool SameBits(const glm::vec3& a, const glm::vec3& b) {
  return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
}

std::uint64_t PositionHash(const glm::vec3& p) {
  return Mix((std::uint64_t(Bits(p.x)) << 32 | Bits(p.y)) ^ Mix(Bits(p.z) + 0x9e3779b97f4a7c15ULL));
}

}  // namespace

struct MeshSlicer::Work {
  // Nodes: points of the mesh with vertices at one position taken as one,
  // then the cut points, each made once per crossing edge so the loops close.
  std::vector<std::uint32_t> slots;  // position hash table of node ids
  std::vector<std::uint32_t> nodeOfVertex;
  std::vector<glm::vec3> nodePos;
  std::vector<double> nodeDist;
  std::vector<std::int8_t> nodeSide;
  KeyMap cutNodes;      // (node, node) -> cut node
  // Repeated triangles: each triangle filed under its lowest node.
  std::vector<std::uint32_t> bucketStart, bucketTriangles, rotated;
  std::vector<std::uint8_t> repeated;

  struct Side {
    MeshData mesh;
    std::vector<std::uint32_t> vertexNode;  // node of each vertex of mesh
    std::vector<std::uint32_t> fromInput;   // input vertex -> vertex of mesh
    KeyMap fromCut;                         // (input vertex, input vertex) -> vertex of mesh
    std::vector<std::uint64_t> planeEdges;  // directed edges lying in the plane, node to node
    std::size_t capStart = 0;
    bool offPlane = false;  // holds a triangle reaching off the plane
  };
  Side sides[2];  // 0 in front of the plane, 1 behind

  // Cap building.
  struct Edge {
    std::uint32_t from, to;
  };
  std::vector<std::pair<std::uint64_t, int>> balance;
  std::vector<Edge> capEdges;
  std::vector<std::uint8_t> edgeUsed;
  std::vector<std::uint32_t> loopNodes;     // every loop, one after another
  std::vector<std::uint32_t> loopStarts;    // start of each loop in loopNodes, plus the end
  std::vector<glm::dvec2> loopPoints;       // the loop nodes in the cap's frame
  std::vector<double> loopArea;
  std::vector<std::uint32_t> outers, holes, holeOwner;
  std::vector<glm::dvec2> ringPoints;
  std::vector<std::uint32_t> ringNodes, ringHoleStarts;
  std::vector<std::uint32_t> capVertexOfNode;
  std::vector<std::uint32_t> capNodes;    // cap triangles, three nodes each
  std::vector<std::uint32_t> groupLoops;  // the loops of the outline being triangulated
  std::vector<std::uint8_t> loopDone;
  PolygonTriangulator triangulator{PolygonTriangulator::Options{true}};

  // Parts.
  std::vector<std::uint32_t> parent, partOfRoot, remap;
};

MeshSlicer::MeshSlicer() : MeshSlicer(SliceOptions{}) {}
MeshSlicer::MeshSlicer(SliceOptions options) : options_(options), work_(std::make_unique<Work>()) {}
MeshSlicer::~MeshSlicer() = default;

namespace {

struct Frame {
  glm::dvec3 normal, u, v, origin;
};

bool InsideLoop(const glm::dvec2* ring, std::size_t n, glm::dvec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++)
    if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
        p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
      inside = !inside;
  return inside;
}

std::uint32_t Find(std::vector<std::uint32_t>& parent, std::uint32_t a) {
  while (parent[a] != a) {
    parent[a] = parent[parent[a]];
    a = parent[a];
  }
  return a;
}

void Unite(std::vector<std::uint32_t>& parent, std::uint32_t a, std::uint32_t b) {
  a = Find(parent, a);
  b = Find(parent, b);
  if (a != b) parent[std::max(a, b)] = std::min(a, b);
}

}  // namespace

SliceResult MeshSlicer::Slice(const MeshData& mesh, const Plane& plane) {
  using Side = Work::Side;
  SliceResult result;
  Work& w = *work_;
  const std::size_t vertexCount = mesh.positions.size();
  if (!mesh.IsValid() || mesh.indices.empty() || vertexCount >= kNone / 2) return result;
  if (!plane.IsValid() || !std::isfinite(plane.distance) || !std::isfinite(plane.normal.x) ||
      !std::isfinite(plane.normal.y) || !std::isfinite(plane.normal.z))
    return result;

  Frame frame;
  frame.normal = glm::normalize(glm::dvec3(plane.normal));
  const double planeDistance = double(plane.distance) / glm::length(glm::dvec3(plane.normal));
  {
    // Fixed axes in the plane, so the cap's texture does not depend on the mesh.
    const glm::dvec3 a = std::abs(frame.normal.x) < 0.6 ? glm::dvec3(1, 0, 0)
                         : std::abs(frame.normal.y) < 0.6 ? glm::dvec3(0, 1, 0)
                                                          : glm::dvec3(0, 0, 1);
    frame.u = glm::normalize(glm::cross(a, frame.normal));
    frame.v = glm::cross(frame.normal, frame.u);
    frame.origin = frame.normal * planeDistance;
  }

  // Weld positions into nodes and measure them against the plane. Cut points
  // are welded the same way, so nodes and places stay one to one.
  std::size_t capacity = 16;
  while (capacity < vertexCount * 2 + 64) capacity <<= 1;
  w.slots.assign(capacity, kNone);
  w.nodeOfVertex.resize(vertexCount);
  w.nodePos.clear();
  const auto internPosition = [&](const glm::vec3& p) {
    if ((w.nodePos.size() + 1) * 2 > capacity) {
      capacity *= 2;
      w.slots.assign(capacity, kNone);
      for (std::uint32_t n = 0; n < w.nodePos.size(); ++n) {
        std::size_t s = PositionHash(w.nodePos[n]) & (capacity - 1);
        while (w.slots[s] != kNone) s = (s + 1) & (capacity - 1);
        w.slots[s] = n;
      }
    }
    std::size_t s = PositionHash(p) & (capacity - 1);
    while (w.slots[s] != kNone && !SameBits(w.nodePos[w.slots[s]], p)) s = (s + 1) & (capacity - 1);
    if (w.slots[s] == kNone) {
      w.slots[s] = static_cast<std::uint32_t>(w.nodePos.size());
      w.nodePos.push_back(p);
    }
    return w.slots[s];
  };
  glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (std::size_t i = 0; i < vertexCount; ++i) {
    const glm::vec3& p = mesh.positions[i];
    w.nodeOfVertex[i] = internPosition(p);
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  }
  const std::size_t pointCount = w.nodePos.size();
  if (!(low.x <= high.x)) return result;  // nothing finite
  const glm::dvec3 extent = glm::dvec3(high) - glm::dvec3(low);
  const double largest = std::max({std::abs(double(low.x)), std::abs(double(low.y)), std::abs(double(low.z)),
                                   std::abs(double(high.x)), std::abs(double(high.y)), std::abs(double(high.z))});
  const double tolerance =
      options_.relativeTolerance * (std::max({extent.x, extent.y, extent.z}) + largest) + 1e-300;
  w.nodeDist.resize(pointCount);
  w.nodeSide.resize(pointCount);
  for (std::size_t i = 0; i < pointCount; ++i) {
    double d = glm::dot(frame.normal, glm::dvec3(w.nodePos[i])) - planeDistance;
    std::int8_t side = d > tolerance ? 1 : (d < -tolerance ? -1 : 0);
    if (!std::isfinite(d)) side = 2;  // a corner at NaN or infinity: its triangles are dropped
    if (side == 0) d = 0.0;
    w.nodeDist[i] = d;
    w.nodeSide[i] = side;
  }

  const std::size_t triangleCount = mesh.indices.size() / 3;
  w.cutNodes.Reset(64);
  {
    // Repeated copies of a triangle (in any rotation) would stack caps: file
    // every triangle under its lowest node and compare within each file.
    w.rotated.resize(3 * triangleCount);
    w.bucketStart.assign(pointCount + 2, 0);
    for (std::size_t t = 0; t < triangleCount; ++t) {
      const std::uint32_t n0 = w.nodeOfVertex[mesh.indices[3 * t]], n1 = w.nodeOfVertex[mesh.indices[3 * t + 1]],
                          n2 = w.nodeOfVertex[mesh.indices[3 * t + 2]];
      const int r = n0 < n1 ? (n0 < n2 ? 0 : 2) : (n1 < n2 ? 1 : 2);
      const std::uint32_t n[3] = {n0, n1, n2};
      w.rotated[3 * t] = n[r];
      w.rotated[3 * t + 1] = n[(r + 1) % 3];
      w.rotated[3 * t + 2] = n[(r + 2) % 3];
      ++w.bucketStart[n[r] + 2];
    }
    for (std::size_t i = 2; i < w.bucketStart.size(); ++i) w.bucketStart[i] += w.bucketStart[i - 1];
    w.bucketTriangles.resize(triangleCount);
    for (std::size_t t = 0; t < triangleCount; ++t)
      w.bucketTriangles[w.bucketStart[w.rotated[3 * t] + 1]++] = static_cast<std::uint32_t>(t);
    w.repeated.assign(triangleCount, 0);
    const auto same = [&](std::uint32_t ti, std::uint32_t tj) {
      return w.rotated[3 * ti + 1] == w.rotated[3 * tj + 1] && w.rotated[3 * ti + 2] == w.rotated[3 * tj + 2];
    };
    for (std::size_t node = 0; node < pointCount; ++node) {
      const std::uint32_t begin = w.bucketStart[node], end = w.bucketStart[node + 1];
      if (end - begin > 8) {
        // A big fan: sort it (earliest first among equals) rather than compare every pair.
        std::sort(w.bucketTriangles.begin() + begin, w.bucketTriangles.begin() + end,
                  [&](std::uint32_t ti, std::uint32_t tj) {
                    const std::uint32_t* a = &w.rotated[3 * ti];
                    const std::uint32_t* b = &w.rotated[3 * tj];
                    return a[1] != b[1] ? a[1] < b[1] : (a[2] != b[2] ? a[2] < b[2] : ti < tj);
                  });
        for (std::uint32_t i = begin + 1; i < end; ++i)
          if (same(w.bucketTriangles[i], w.bucketTriangles[i - 1])) w.repeated[w.bucketTriangles[i]] = 1;
        continue;
      }
      for (std::uint32_t i = begin + 1; i < end; ++i)
        for (std::uint32_t j = begin; j < i; ++j)
          if (same(w.bucketTriangles[i], w.bucketTriangles[j])) {
            w.repeated[w.bucketTriangles[i]] = 1;  // the later copy; the earlier stays
            break;
          }
    }
  }
  for (Side& side : w.sides) {
    side.mesh = MeshData{};
    side.mesh.positions.reserve(vertexCount / 2 + 16);
    side.mesh.indices.reserve(mesh.indices.size() / 2 + 48);
    side.vertexNode.clear();
    side.fromInput.assign(vertexCount, kNone);
    side.fromCut.Reset(64);
    side.planeEdges.clear();
    side.offPlane = false;
  }
  const bool hasNormals = !mesh.normals.empty();
  const bool hasUvs = !mesh.uvs.empty();
  const bool hasColors = !mesh.colors.empty();

  const auto inputVertex = [&](Side& side, std::uint32_t v) {
    std::uint32_t& out = side.fromInput[v];
    if (out == kNone) {
      out = static_cast<std::uint32_t>(side.mesh.positions.size());
      side.mesh.positions.push_back(mesh.positions[v]);
      if (hasNormals) side.mesh.normals.push_back(mesh.normals[v]);
      side.mesh.uvs.push_back(hasUvs ? mesh.uvs[v] : glm::vec2(0.0f));
      if (hasColors) side.mesh.colors.push_back(mesh.colors[v]);
      side.vertexNode.push_back(w.nodeOfVertex[v]);
    }
    return out;
  };
  // The cut point of the edge between nodes a and b, the same whichever
  // triangle asks: worked out from the lower node towards the higher.
  const auto cutNode = [&](std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    const std::uint32_t found = w.cutNodes.Find(PairKey(a, b));
    if (found != kNone) return found;
    const double t = w.nodeDist[a] / (w.nodeDist[a] - w.nodeDist[b]);
    const glm::dvec3 pa(w.nodePos[a]), pb(w.nodePos[b]);
    const auto before = w.nodePos.size();
    const std::uint32_t node = internPosition(glm::vec3(pa + t * (pb - pa)));
    if (w.nodePos.size() > before) {
      w.nodeDist.push_back(0.0);
      w.nodeSide.push_back(0);
    }
    w.cutNodes.FindOrAdd(PairKey(a, b), node);
    return node;
  };
  const auto cutVertex = [&](Side& side, std::uint32_t va, std::uint32_t vb) {
    std::uint32_t na = w.nodeOfVertex[va], nb = w.nodeOfVertex[vb];
    if (na > nb) {
      std::swap(va, vb);
      std::swap(na, nb);
    }
    const auto id = static_cast<std::uint32_t>(side.mesh.positions.size());
    const std::uint32_t found = side.fromCut.FindOrAdd(PairKey(va, vb), id);
    if (found != kNone) return found;
    const std::uint32_t node = cutNode(na, nb);
    const float t = static_cast<float>(w.nodeDist[na] / (w.nodeDist[na] - w.nodeDist[nb]));
    side.mesh.positions.push_back(w.nodePos[node]);
    if (hasNormals) {
      const glm::vec3 n = glm::mix(mesh.normals[va], mesh.normals[vb], t);
      const float len = glm::length(n);
      side.mesh.normals.push_back(len > 0.0f ? n / len : mesh.normals[va]);
    }
    side.mesh.uvs.push_back(hasUvs ? glm::mix(mesh.uvs[va], mesh.uvs[vb], t) : glm::vec2(0.0f));
    if (hasColors) side.mesh.colors.push_back(glm::mix(mesh.colors[va], mesh.colors[vb], t));
    side.vertexNode.push_back(node);
    return id;
  };
  const auto addTriangle = [&w](Side& side, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A cut point may land on another (edges running the same way from one
    // corner): the triangle then has no area and its edges cancel out.
    const std::uint32_t na = side.vertexNode[a], nb = side.vertexNode[b], nc = side.vertexNode[c];
    if (na == nb || nb == nc || nc == na) return;
    if (w.nodeSide[na] != 0 || w.nodeSide[nb] != 0 || w.nodeSide[nc] != 0) side.offPlane = true;
    side.mesh.indices.push_back(a);
    side.mesh.indices.push_back(b);
    side.mesh.indices.push_back(c);
  };
  const auto planeEdge = [](Side& side, std::uint32_t a, std::uint32_t b) {
    if (a != b) side.planeEdges.push_back(PairKey(a, b));
  };
  const auto sideOf = [&](int s) -> Side& { return w.sides[s > 0 ? 0 : 1]; };

  for (std::size_t t = 0; t < triangleCount; ++t) {
    std::uint32_t v[3] = {mesh.indices[3 * t], mesh.indices[3 * t + 1], mesh.indices[3 * t + 2]};
    std::uint32_t n[3] = {w.nodeOfVertex[v[0]], w.nodeOfVertex[v[1]], w.nodeOfVertex[v[2]]};
    if (n[0] == n[1] || n[1] == n[2] || n[2] == n[0]) continue;  // collapsed
    int s[3] = {w.nodeSide[n[0]], w.nodeSide[n[1]], w.nodeSide[n[2]]};
    if (s[0] == 2 || s[1] == 2 || s[2] == 2) continue;
    if (w.repeated[t]) continue;
    const bool front = s[0] > 0 || s[1] > 0 || s[2] > 0;
    const bool back = s[0] < 0 || s[1] < 0 || s[2] < 0;
    if (!front || !back) {
      int to = front ? 1 : -1;
      if (!front && !back) {
        // A face lying in the plane closes the side it faces away from.
        const glm::dvec3 p0(w.nodePos[n[0]]), p1(w.nodePos[n[1]]), p2(w.nodePos[n[2]]);
        const double facing = glm::dot(glm::cross(p1 - p0, p2 - p0), frame.normal);
        // A sliver with no facing goes behind; it still closes its neighbours.
        to = facing > 0.0 ? -1 : (facing < 0.0 ? 1 : -1);
      }
      Side& side = sideOf(to);
      addTriangle(side, inputVertex(side, v[0]), inputVertex(side, v[1]), inputVertex(side, v[2]));
      for (int k = 0; k < 3; ++k)
        if (s[k] == 0 && s[(k + 1) % 3] == 0) planeEdge(side, n[k], n[(k + 1) % 3]);
      continue;
    }
    const int zeros = (s[0] == 0) + (s[1] == 0) + (s[2] == 0);
    if (zeros == 1) {
      // One corner on the plane: the opposite edge is cut once.
      const int r = s[0] == 0 ? 0 : (s[1] == 0 ? 1 : 2);
      const std::uint32_t a = v[r], b = v[(r + 1) % 3], c = v[(r + 2) % 3];
      const int sb = s[(r + 1) % 3], sc = s[(r + 2) % 3];
      Side& sideB = sideOf(sb);
      Side& sideC = sideOf(sc);
      const std::uint32_t xb = cutVertex(sideB, b, c), xc = cutVertex(sideC, b, c);
      addTriangle(sideB, inputVertex(sideB, a), inputVertex(sideB, b), xb);
      addTriangle(sideC, inputVertex(sideC, a), xc, inputVertex(sideC, c));
      const std::uint32_t x = sideB.vertexNode[xb], na = w.nodeOfVertex[a];
      planeEdge(sideB, x, na);
      planeEdge(sideC, na, x);
      continue;
    }
    // One corner alone on its side: its two edges are cut.
    const int r = s[0] == s[1] ? 2 : (s[0] == s[2] ? 1 : 0);
    const std::uint32_t a = v[r], b = v[(r + 1) % 3], c = v[(r + 2) % 3];
    Side& alone = sideOf(s[r]);
    Side& other = sideOf(-s[r]);
    const std::uint32_t xa = cutVertex(alone, a, b), ya = cutVertex(alone, c, a);
    const std::uint32_t xo = cutVertex(other, a, b), yo = cutVertex(other, c, a);
    addTriangle(alone, inputVertex(alone, a), xa, ya);
    const std::uint32_t ob = inputVertex(other, b), oc = inputVertex(other, c);
    addTriangle(other, xo, ob, oc);
    addTriangle(other, xo, oc, yo);
    const std::uint32_t x = alone.vertexNode[xa], y = alone.vertexNode[ya];
    planeEdge(alone, x, y);
    planeEdge(other, y, x);
  }
  // Cut only when both sides hold more than faces lying in the plane.
  if (!w.sides[0].offPlane || !w.sides[1].offPlane) return result;

  const std::size_t nodeCount = w.nodePos.size();
  w.capVertexOfNode.assign(nodeCount, kNone);
  for (int si = 0; si < 2; ++si) {
    Side& side = w.sides[si];
    side.capStart = side.mesh.indices.size();
    // The cap faces away from its side: -normal in front, +normal behind.
    const glm::vec3 capNormal = glm::vec3(si == 0 ? -frame.normal : frame.normal);
    const auto project = [&](std::uint32_t node) {
      const glm::dvec3 p = glm::dvec3(w.nodePos[node]) - frame.origin;
      const double x = glm::dot(p, frame.u), y = glm::dot(p, frame.v);
      return si == 0 ? glm::dvec2(y, x) : glm::dvec2(x, y);  // counter-clockwise seen from the cap's outside
    };

    // The open edges of this side's surface all lie in the plane: run the
    // other way, they are the cap's outline.
    w.balance.clear();
    for (const std::uint64_t e : side.planeEdges) {
      const auto a = static_cast<std::uint32_t>(e >> 32), b = static_cast<std::uint32_t>(e);
      w.balance.emplace_back(a < b ? PairKey(a, b) : PairKey(b, a), a < b ? 1 : -1);
    }
    std::sort(w.balance.begin(), w.balance.end());
    w.capEdges.clear();
    for (std::size_t i = 0; i < w.balance.size();) {
      int sum = 0;
      std::size_t j = i;
      for (; j < w.balance.size() && w.balance[j].first == w.balance[i].first; ++j) sum += w.balance[j].second;
      const auto lo = static_cast<std::uint32_t>(w.balance[i].first >> 32);
      const auto hi = static_cast<std::uint32_t>(w.balance[i].first);
      for (; sum > 0; --sum) w.capEdges.push_back({hi, lo});
      for (; sum < 0; ++sum) w.capEdges.push_back({lo, hi});
      i = j;
    }
    if (w.capEdges.empty()) continue;
    std::sort(w.capEdges.begin(), w.capEdges.end(),
              [](const Work::Edge& a, const Work::Edge& b) { return a.from < b.from || (a.from == b.from && a.to < b.to); });
    w.edgeUsed.assign(w.capEdges.size(), 0);

    // Chain the edges into loops. Where loops meet at a point, take the
    // sharpest left turn, which keeps touching loops apart.
    w.loopNodes.clear();
    w.loopStarts.clear();
    const auto firstFrom = [&](std::uint32_t node) {
      return static_cast<std::size_t>(
          std::lower_bound(w.capEdges.begin(), w.capEdges.end(), node,
                           [](const Work::Edge& e, std::uint32_t n) { return e.from < n; }) -
          w.capEdges.begin());
    };
    for (std::size_t first = 0; first < w.capEdges.size(); ++first) {
      if (w.edgeUsed[first]) continue;
      const auto loopBegin = static_cast<std::uint32_t>(w.loopNodes.size());
      w.edgeUsed[first] = 1;
      const std::uint32_t start = w.capEdges[first].from;
      w.loopNodes.push_back(start);
      std::uint32_t prev = start, at = w.capEdges[first].to;
      bool closed = true;
      while (at != start) {
        w.loopNodes.push_back(at);
        std::size_t pick = kNone;
        int options = 0;
        for (std::size_t e = firstFrom(at); e < w.capEdges.size() && w.capEdges[e].from == at; ++e)
          if (!w.edgeUsed[e]) {
            ++options;
            if (pick == kNone) pick = e;
          }
        if (pick == kNone) {
          closed = false;  // an open outline: the input was not closed
          break;
        }
        if (options > 1) {
          const glm::dvec2 pa = project(prev), pb = project(at);
          const glm::dvec2 in = pb - pa;
          double best = -std::numeric_limits<double>::infinity();
          for (std::size_t e = firstFrom(at); e < w.capEdges.size() && w.capEdges[e].from == at; ++e) {
            if (w.edgeUsed[e]) continue;
            const glm::dvec2 out = project(w.capEdges[e].to) - pb;
            const double turn = std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
            if (turn > best) {
              best = turn;
              pick = e;
            }
          }
        }
        w.edgeUsed[pick] = 1;
        prev = at;
        at = w.capEdges[pick].to;
      }
      if (!closed || w.loopNodes.size() - loopBegin < 3) {
        w.loopNodes.resize(loopBegin);
        continue;
      }
      w.loopStarts.push_back(loopBegin);
    }
    const auto loopCount = static_cast<std::uint32_t>(w.loopStarts.size());
    w.loopStarts.push_back(static_cast<std::uint32_t>(w.loopNodes.size()));
    w.loopPoints.resize(w.loopNodes.size());
    for (std::size_t i = 0; i < w.loopNodes.size(); ++i) w.loopPoints[i] = project(w.loopNodes[i]);

    // Counter-clockwise loops are outlines, clockwise ones holes; each hole
    // belongs to the smallest outline around it.
    w.outers.clear();
    w.holes.clear();
    w.loopArea.resize(loopCount);
    for (std::uint32_t l = 0; l < loopCount; ++l) {
      const std::uint32_t b = w.loopStarts[l], e = w.loopStarts[l + 1];
      w.loopArea[l] = RingArea(w.loopPoints.data() + b, e - b);
      if (w.loopArea[l] > 0.0) w.outers.push_back(l);
      else if (w.loopArea[l] < 0.0) w.holes.push_back(l);
    }
    w.holeOwner.assign(w.holes.size(), kNone);
    for (std::size_t h = 0; h < w.holes.size(); ++h) {
      const std::uint32_t hb = w.loopStarts[w.holes[h]], he = w.loopStarts[w.holes[h] + 1];
      if (w.outers.size() == 1) {
        w.holeOwner[h] = w.outers[0];
        continue;
      }
      // The middle of the hole's longest edge stands for it: a corner may touch an outline.
      std::uint32_t longest = hb;
      double longestLength = -1.0;
      for (std::uint32_t i = hb; i < he; ++i) {
        const glm::dvec2 d = w.loopPoints[i + 1 < he ? i + 1 : hb] - w.loopPoints[i];
        const double len = glm::dot(d, d);
        if (len > longestLength) {
          longestLength = len;
          longest = i;
        }
      }
      const glm::dvec2 probe = (w.loopPoints[longest] + w.loopPoints[longest + 1 < he ? longest + 1 : hb]) / 2.0;
      double smallest = std::numeric_limits<double>::infinity();
      for (const std::uint32_t o : w.outers) {
        const std::uint32_t ob = w.loopStarts[o], oe = w.loopStarts[o + 1];
        if (w.loopArea[o] < smallest && w.loopArea[o] > -w.loopArea[w.holes[h]] * 0.999999 &&
            InsideLoop(w.loopPoints.data() + ob, oe - ob, probe)) {
          smallest = w.loopArea[o];
          w.holeOwner[h] = o;
        }
      }
    }

    // Each outline with its holes is triangulated. Should the triangles not
    // meet the loops edge for edge (loops crossing themselves or each other
    // through rounding, a loop of no area, a hole outside every outline),
    // fans over the loops take their place: not pretty, but closed, and as
    // the cap's volume depends only on its outline, still the right volume.
    w.capNodes.clear();
    const auto fan = [&](std::uint32_t l) {
      const std::uint32_t b = w.loopStarts[l], e = w.loopStarts[l + 1];
      for (std::uint32_t i = b + 1; i + 1 < e; ++i)
        w.capNodes.insert(w.capNodes.end(), {w.loopNodes[b], w.loopNodes[i], w.loopNodes[i + 1]});
    };
    w.loopDone.assign(loopCount, 0);
    for (const std::uint32_t o : w.outers) {
      w.ringPoints.clear();
      w.ringNodes.clear();
      w.ringHoleStarts.clear();
      w.groupLoops.clear();
      const auto addLoop = [&](std::uint32_t l) {
        w.groupLoops.push_back(l);
        w.loopDone[l] = 1;
        for (std::uint32_t i = w.loopStarts[l]; i < w.loopStarts[l + 1]; ++i) {
          w.ringPoints.push_back(w.loopPoints[i]);
          w.ringNodes.push_back(w.loopNodes[i]);
        }
      };
      addLoop(o);
      for (std::size_t h = 0; h < w.holes.size(); ++h)
        if (w.holeOwner[h] == o) {
          w.ringHoleStarts.push_back(static_cast<std::uint32_t>(w.ringPoints.size()));
          addLoop(w.holes[h]);
        }
      const std::size_t groupBegin = w.capNodes.size();
      for (const std::uint32_t corner : w.triangulator.Triangulate(w.ringPoints, w.ringHoleStarts))
        w.capNodes.push_back(w.ringNodes[corner]);
      // Check: the triangles' edges and the loops' edges run back cancel out.
      w.balance.clear();
      const auto run = [&](std::uint32_t a, std::uint32_t b) {
        if (a != b) w.balance.emplace_back(a < b ? PairKey(a, b) : PairKey(b, a), a < b ? 1 : -1);
      };
      for (std::size_t i = groupBegin; i + 2 < w.capNodes.size(); i += 3) {
        const std::uint32_t a = w.capNodes[i], b = w.capNodes[i + 1], c = w.capNodes[i + 2];
        if (a == b || b == c || c == a) continue;
        run(a, b);
        run(b, c);
        run(c, a);
      }
      for (const std::uint32_t l : w.groupLoops)
        for (std::uint32_t i = w.loopStarts[l], e = w.loopStarts[l + 1]; i < e; ++i)
          run(w.loopNodes[i + 1 < e ? i + 1 : w.loopStarts[l]], w.loopNodes[i]);
      std::sort(w.balance.begin(), w.balance.end());
      bool balanced = true;
      for (std::size_t i = 0; i < w.balance.size() && balanced;) {
        int sum = 0;
        std::size_t j = i;
        for (; j < w.balance.size() && w.balance[j].first == w.balance[i].first; ++j) sum += w.balance[j].second;
        balanced = sum == 0;
        i = j;
      }
      if (!balanced) {
        w.capNodes.resize(groupBegin);
        for (const std::uint32_t l : w.groupLoops) fan(l);
      }
    }
    for (std::uint32_t l = 0; l < loopCount; ++l)
      if (!w.loopDone[l]) fan(l);

    for (std::size_t i = 0; i + 2 < w.capNodes.size(); i += 3) {
      const std::uint32_t* t = &w.capNodes[i];
      if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t node = t[k];
        std::uint32_t& vertex = w.capVertexOfNode[node];
        if (vertex == kNone) {
          vertex = static_cast<std::uint32_t>(side.mesh.positions.size());
          const glm::vec3& p = w.nodePos[node];
          side.mesh.positions.push_back(p);
          if (hasNormals) side.mesh.normals.push_back(capNormal);
          const glm::dvec3 q(p);
          side.mesh.uvs.push_back(glm::vec2(float(glm::dot(q, frame.u)), float(glm::dot(q, frame.v))) *
                                  options_.capUvScale);
          if (hasColors) side.mesh.colors.push_back(options_.capColor);
          side.vertexNode.push_back(node);
        }
        side.mesh.indices.push_back(vertex);
      }
    }
    // Reset only what this side touched, for the other side.
    for (std::size_t i = side.capStart; i < side.mesh.indices.size(); ++i)
      w.capVertexOfNode[side.vertexNode[side.mesh.indices[i]]] = kNone;
  }

  // Split each side into its connected parts.
  for (int si = 0; si < 2; ++si) {
    Side& side = w.sides[si];
    const int sideSign = si == 0 ? 1 : -1;
    const std::size_t indexCount = side.mesh.indices.size();
    if (!options_.separateParts) {
      SlicePiece piece;
      piece.capIndexStart = side.capStart;
      piece.side = sideSign;
      piece.mesh = std::move(side.mesh);
      result.pieces.push_back(std::move(piece));
      continue;
    }
    w.parent.resize(nodeCount);
    std::iota(w.parent.begin(), w.parent.end(), 0u);
    for (std::size_t i = 0; i < indexCount; i += 3) {
      const std::uint32_t a = side.vertexNode[side.mesh.indices[i]];
      Unite(w.parent, a, side.vertexNode[side.mesh.indices[i + 1]]);
      Unite(w.parent, a, side.vertexNode[side.mesh.indices[i + 2]]);
    }
    w.partOfRoot.assign(nodeCount, kNone);
    std::uint32_t parts = 0;
    for (std::size_t i = 0; i < indexCount; i += 3) {
      const std::uint32_t root = Find(w.parent, side.vertexNode[side.mesh.indices[i]]);
      if (w.partOfRoot[root] == kNone) w.partOfRoot[root] = parts++;
    }
    if (parts == 1) {
      SlicePiece piece;
      piece.capIndexStart = side.capStart;
      piece.side = sideSign;
      piece.mesh = std::move(side.mesh);
      result.pieces.push_back(std::move(piece));
      continue;
    }
    const std::size_t firstPiece = result.pieces.size();
    result.pieces.resize(firstPiece + parts);
    for (std::uint32_t p = 0; p < parts; ++p) result.pieces[firstPiece + p].side = sideSign;
    w.remap.assign(side.mesh.positions.size(), kNone);
    const auto copyTriangles = [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; i += 3) {
        const std::uint32_t part = w.partOfRoot[Find(w.parent, side.vertexNode[side.mesh.indices[i]])];
        MeshData& out = result.pieces[firstPiece + part].mesh;
        for (std::size_t k = 0; k < 3; ++k) {
          const std::uint32_t v = side.mesh.indices[i + k];
          if (w.remap[v] == kNone) {
            w.remap[v] = static_cast<std::uint32_t>(out.positions.size());
            out.positions.push_back(side.mesh.positions[v]);
            if (hasNormals) out.normals.push_back(side.mesh.normals[v]);
            out.uvs.push_back(side.mesh.uvs[v]);
            if (hasColors) out.colors.push_back(side.mesh.colors[v]);
          }
          out.indices.push_back(w.remap[v]);
        }
      }
    };
    copyTriangles(0, side.capStart);
    for (std::uint32_t p = 0; p < parts; ++p)
      result.pieces[firstPiece + p].capIndexStart = result.pieces[firstPiece + p].mesh.indices.size();
    copyTriangles(side.capStart, indexCount);
  }
  return result;
}

SliceResult SliceMesh(const MeshData& mesh, const Plane& plane, const SliceOptions& options) {
  MeshSlicer slicer(options);
  return slicer.Slice(mesh, plane);
}

}  // namespace eng
