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

void PushTriangle(std::vector<std::uint32_t>& to, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  to.push_back(a);
  to.push_back(b);
  to.push_back(c);
}

// Triangles, three indices each, in storage kept from cut to cut: the hot
// loop appends without the vector's out-of-line growth checks.
class TriangleList {
 public:
  void Clear() { size_ = 0; }
  [[gnu::always_inline]] void Push(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (size_ + 3 > store_.size()) store_.resize(store_.size() * 2 + 192);
    std::uint32_t* at = store_.data() + size_;
    at[0] = a;
    at[1] = b;
    at[2] = c;
    size_ += 3;
  }
  const std::uint32_t* data() const { return store_.data(); }
  std::uint32_t* data() { return store_.data(); }
  std::size_t size() const { return size_; }

 private:
  std::vector<std::uint32_t> store_;
  std::size_t size_ = 0;
};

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

[[gnu::always_inline]] inline std::uint32_t Find(std::vector<std::uint32_t>& parent, std::uint32_t a) {
  while (parent[a] != a) {
    parent[a] = parent[parent[a]];
    a = parent[a];
  }
  return a;
}

[[gnu::always_inline]] inline void Unite(std::vector<std::uint32_t>& parent, std::uint32_t a, std::uint32_t b) {
  a = Find(parent, a);
  b = Find(parent, b);
  if (a != b) parent[std::max(a, b)] = std::min(a, b);
}

// Counts per key in [key + 2], then running sums: filling with
// start[key + 1]++ leaves each key's entries in [start[key], start[key + 1]).
void RunningSums(std::vector<std::uint32_t>& start) {
  for (std::size_t i = 2; i < start.size(); ++i) start[i] += start[i - 1];
}

}  // namespace

// One cut's working state. Slice runs its stages in order: Prepare, then
// Recall or else Weld, FindEdgesAndRepeats, Orient and Remember, then
// Classify, Split, then Loops and Caps per side, then Components per side.
// The buffers live on between cuts.
struct MeshSlicer::Work {
  // This call's input.
  const MeshData* mesh = nullptr;
  const SliceOptions* options = nullptr;
  Frame frame;
  double planeDistance = 0.0;
  double tolerance = 0.0;
  bool flip = false;  // the input is inside out: every triangle is read the other way round
  bool hasNormals = false, hasUvs = false, hasColors = false;

  // Nodes: points of the mesh with vertices at one position taken as one,
  // then the cut points, each made once per crossing edge so the loops close.
  std::vector<std::uint32_t> slots;  // position hash table of node ids
  std::size_t slotMask = 0;
  std::vector<std::uint32_t> nodeOfVertex;
  std::vector<glm::vec3> nodePos;
  std::vector<double> nodeDist;
  std::vector<std::int8_t> nodeSide;  // +1, -1, 0 on the plane, 2 not finite
  KeyMap cutNodes;                    // (node, node) -> cut node
  // Repeated triangles: each triangle filed under its lowest node.
  std::vector<std::uint32_t> bucketStart, bucketTriangles, rotated;
  std::vector<std::uint8_t> repeated;
  std::vector<std::uint32_t> keptTriangles;  // of the input: not collapsed, finite, not repeated
  double inputVolume = 0.0;                  // six times the input's volume, as it runs
  struct EdgeSlot {
    std::uint32_t stamp = 0, lo = 0, hi = 0, first = 0, second = 0;  // nodes, then triangle << 1 | runs up
  };
  std::vector<EdgeSlot> edgeSlots;
  std::uint32_t edgeStamp = 0;
  std::vector<std::uint8_t> vertexKept;  // input vertices of triangles Split keeps
  bool allVerticesKept = true;
  std::vector<std::int8_t> vertexSide;  // +1, -1 off the plane, else 0

  // The input's edges between two triangles, one running each way (most of
  // them), and the half-edges of all other edges, by node. Where both ends
  // of an edge lie off the plane on one side, the side holds that edge just
  // as the input does, so the parts of a side need only look afresh at the
  // edges near the plane.
  struct EdgePair {
    std::uint32_t a, b, first, second;  // nodes, then triangles
  };
  struct LoneEdge {
    std::uint32_t from, to, triangle;  // as the input runs it
  };
  std::vector<EdgePair> pairs;
  std::vector<LoneEdge> loneEdges;
  // This cut: the triangle of its side holding each input triangle's edges
  // off the plane, and whether a cut point fell on a point of the input (the
  // side then holds more than the input's edges there; its parts are worked
  // out from all its edges).
  std::vector<std::uint32_t> carrier;
  bool pairsReady = false;
  bool cutOnInputPoint = false;
  std::size_t inputNodeCount = 0;

  // What depends on the input mesh alone (its nodes, their hash table before
  // any cut point, its repeated triangles, whether it is inside out), kept
  // for the last few meshes: a food cut again and again is welded once.
  struct InputForm {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> slots, nodeOfVertex;
    std::vector<glm::vec3> nodePos;
    std::vector<std::uint8_t> repeated;
    std::vector<EdgePair> pairs;
    std::vector<LoneEdge> loneEdges;
    std::vector<std::uint32_t> keptTriangles;
    std::vector<std::uint8_t> vertexKept;
    std::size_t slotMask = 0;
    bool flip = false;
    bool allVerticesKept = true;
    std::uint64_t lastUse = 0;
  };
  static constexpr std::size_t kRememberedInputs = 4;
  std::vector<InputForm> forms;
  std::size_t lent = kNone;  // the form whose unchanging buffers the work holds now
  std::uint64_t useClock = 0;

  struct Side {
    MeshData mesh;
    std::vector<std::uint32_t> vertexNode;  // node of each vertex of mesh
    TriangleList surface;                   // Split's triangles, into mesh.indices after it
    std::vector<std::uint32_t> fromInput;   // input vertex -> vertex of mesh
    KeyMap fromCut;                         // (input vertex, input vertex) -> vertex of mesh
    std::vector<std::uint32_t> nearPlane;   // triangles of mesh from split or touching input triangles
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
  std::vector<std::uint32_t> loopNodes;   // every loop, one after another
  std::vector<std::uint32_t> loopStarts;  // start of each loop in loopNodes, plus the end
  std::vector<glm::dvec2> loopPoints;     // the loop nodes in the cap's frame
  std::vector<double> loopArea;
  std::vector<std::uint32_t> outers, holes, holeOwner;
  std::vector<glm::dvec2> ringPoints;
  std::vector<std::uint32_t> ringNodes, ringHoleStarts;
  std::vector<std::uint32_t> capVertexOfNode;
  std::vector<std::uint32_t> capNodes;    // cap triangles, three nodes each
  std::vector<std::uint32_t> groupLoops;  // the loops of the outline being triangulated
  std::vector<std::uint8_t> loopDone;
  PolygonTriangulator triangulator{PolygonTriangulator::Options{true}};

  // Parts: triangles joined across the edges they share.
  // A half-edge filed under its lower node: the higher node in the top 32
  // bits, then the triangle, then 1 when it runs from the lower node up.
  using HalfEdge = std::uint64_t;
  static std::uint32_t OtherOf(HalfEdge e) { return static_cast<std::uint32_t>(e >> 32); }
  static std::uint32_t TriangleOf(HalfEdge e) { return static_cast<std::uint32_t>(e) >> 1; }
  static int DirectionOf(HalfEdge e) { return (e & 1) ? 1 : -1; }
  std::vector<std::uint32_t> edgeStart;
  std::vector<HalfEdge> halfEdges;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sharedByMore;  // ranges of halfEdges
  std::vector<std::pair<std::uint32_t, int>> rootBalance;
  std::vector<std::uint32_t> parent, partOfTriangle, remap, remapPart;
  std::vector<std::uint32_t> triangleNodes;  // the nodes of each triangle of a side

  bool Prepare(const MeshData& input, const Plane& plane, const SliceOptions& sliceOptions);
  bool Recall();
  void SwapLent();
  void Remember();
  bool Weld();
  bool Classify();
  void FindRepeats();
  void FindEdgePairs();
  void FindEdgesAndRepeats();
  bool MatchEdges();
  void Orient();
  void Split();
  void DropUnusedVertices();
  bool Loops(int si);
  void Caps(int si);
  void Components(int si, SliceResult& result);
  bool PartsFromPairs(int si);
  void PartsFromAllEdges(int si);
  void FileHalfEdge(std::uint32_t a, std::uint32_t b, std::uint32_t t) {
    if (a < b) halfEdges[edgeStart[a + 1]++] = std::uint64_t(b) << 32 | t << 1 | 1u;
    else halfEdges[edgeStart[b + 1]++] = std::uint64_t(a) << 32 | t << 1;
  }
  void JoinGroups(std::size_t nodeCount);

  std::uint32_t InternPosition(const glm::vec3& p);
  // The side's copy of input vertex v, made when first asked for.
  std::uint32_t InputVertex(Side& side, std::uint32_t v) {
    const std::uint32_t out = side.fromInput[v];
    return out != kNone ? out : AddInputVertex(side, v);
  }
  std::uint32_t AddInputVertex(Side& side, std::uint32_t v);
  std::uint32_t CutNode(std::uint32_t a, std::uint32_t b);
  std::uint32_t CutVertex(Side& side, std::uint32_t va, std::uint32_t vb);
  // The new triangle's number in the side, or kNone when it has no area.
  std::uint32_t AddTriangle(Side& side, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  static void PlaneEdge(Side& side, std::uint32_t a, std::uint32_t b) {
    if (a != b) side.planeEdges.push_back(PairKey(a, b));
  }
  Side& SideOf(int s) { return sides[s > 0 ? 0 : 1]; }
  // A node in the cap's frame, counter-clockwise seen from the cap's outside.
  glm::dvec2 Project(int si, std::uint32_t node) const {
    const glm::dvec3 p = glm::dvec3(nodePos[node]) - frame.origin;
    const double x = glm::dot(p, frame.u), y = glm::dot(p, frame.v);
    return si == 0 ? glm::dvec2(y, x) : glm::dvec2(x, y);
  }
};

MeshSlicer::MeshSlicer() : MeshSlicer(SliceOptions{}) {}
MeshSlicer::MeshSlicer(SliceOptions options) : options_(options), work_(std::make_unique<Work>()) {}
MeshSlicer::~MeshSlicer() = default;

bool MeshSlicer::Work::Prepare(const MeshData& input, const Plane& plane, const SliceOptions& sliceOptions) {
  mesh = &input;
  options = &sliceOptions;
  // Triangle numbers must fit in 31 bits (see HalfEdge). The indices are
  // checked in Weld, unless the mesh is one already seen (Recall).
  const std::size_t vertexCount = input.positions.size();
  const auto fits = [vertexCount](std::size_t size) { return size == 0 || size == vertexCount; };
  if (input.indices.size() % 3 != 0 || !fits(input.normals.size()) || !fits(input.uvs.size()) ||
      !fits(input.colors.size()) || input.indices.empty() || vertexCount >= kNone / 2 ||
      input.indices.size() / 3 >= kNone / 8)
    return false;
  const glm::dvec3 n(plane.normal);
  const double d = plane.distance;
  if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z) || !std::isfinite(d)) return false;
  // Scaled by its largest component first, so tiny or huge normals keep their direction.
  const double largest = std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)});
  if (!(largest > 0.0)) return false;
  const glm::dvec3 scaled = n / largest;
  const double length = glm::length(scaled);
  frame.normal = scaled / length;
  planeDistance = d / largest / length;
  // Fixed axes in the plane, so the cap's texture does not depend on the mesh.
  const glm::dvec3 a = std::abs(frame.normal.x) < 0.6   ? glm::dvec3(1, 0, 0)
                       : std::abs(frame.normal.y) < 0.6 ? glm::dvec3(0, 1, 0)
                                                        : glm::dvec3(0, 0, 1);
  frame.u = glm::normalize(glm::cross(a, frame.normal));
  frame.v = glm::cross(frame.normal, frame.u);
  frame.origin = frame.normal * planeDistance;
  hasNormals = !input.normals.empty();
  hasUvs = !input.uvs.empty();
  hasColors = !input.colors.empty();
  return true;
}

std::uint32_t MeshSlicer::Work::InternPosition(const glm::vec3& p) {
  if ((nodePos.size() + 1) * 2 > slots.size()) {
    slots.assign(slots.size() * 2, kNone);
    slotMask = slots.size() - 1;
    for (std::uint32_t n = 0; n < nodePos.size(); ++n) {
      std::size_t s = PositionHash(nodePos[n]) & slotMask;
      while (slots[s] != kNone) s = (s + 1) & slotMask;
      slots[s] = n;
    }
  }
  std::size_t s = PositionHash(p) & slotMask;
  while (slots[s] != kNone && !SameBits(nodePos[slots[s]], p)) s = (s + 1) & slotMask;
  if (slots[s] == kNone) {
    slots[s] = static_cast<std::uint32_t>(nodePos.size());
    nodePos.push_back(p);
  }
  return slots[s];
}

// The input's own form, when this very mesh (same points, same triangles)
// was cut lately.
bool MeshSlicer::Work::Recall() {
  if (lent != kNone) SwapLent();  // given back before the work buffers are filled anew
  lent = kNone;
  const std::vector<glm::vec3>& positions = mesh->positions;
  const std::vector<std::uint32_t>& indices = mesh->indices;
  for (InputForm& form : forms) {
    if (form.positions.size() != positions.size() || form.indices.size() != indices.size() ||
        std::memcmp(form.indices.data(), indices.data(), indices.size() * sizeof indices[0]) != 0 ||
        std::memcmp(form.positions.data(), positions.data(), positions.size() * sizeof positions[0]) != 0)
      continue;
    form.lastUse = ++useClock;
    slots = form.slots;
    slotMask = form.slotMask;
    nodePos = form.nodePos;
    flip = form.flip;
    allVerticesKept = form.allVerticesKept;
    lent = static_cast<std::size_t>(&form - forms.data());
    SwapLent();
    pairsReady = true;
    return true;
  }
  return false;
}

// What never changes during a cut is lent to the work buffers, not copied.
void MeshSlicer::Work::SwapLent() {
  InputForm& form = forms[lent];
  std::swap(form.nodeOfVertex, nodeOfVertex);
  std::swap(form.repeated, repeated);
  std::swap(form.pairs, pairs);
  std::swap(form.loneEdges, loneEdges);
  std::swap(form.keptTriangles, keptTriangles);
  std::swap(form.vertexKept, vertexKept);
}

void MeshSlicer::Work::Remember() {
  InputForm* form = nullptr;
  if (forms.size() < kRememberedInputs) {
    form = &forms.emplace_back();
  } else {
    form = &*std::min_element(forms.begin(), forms.end(),
                              [](const InputForm& a, const InputForm& b) { return a.lastUse < b.lastUse; });
  }
  form->lastUse = ++useClock;
  form->positions = mesh->positions;
  form->indices = mesh->indices;
  form->slots = slots;
  form->slotMask = slotMask;
  form->nodePos = nodePos;
  form->flip = flip;
  form->allVerticesKept = allVerticesKept;
  // What no cut changes stays in the work buffers, lent: the next Recall
  // hands it to the form.
  lent = static_cast<std::size_t>(form - forms.data());
}

// Vertices at one position become one node, so that the loops where the
// surface meets the plane close across seams of normals or uvs.
bool MeshSlicer::Work::Weld() {
  const std::size_t vertexCount = mesh->positions.size();
  for (const std::uint32_t i : mesh->indices)
    if (i >= vertexCount) return false;
  std::size_t capacity = 16;
  while (capacity < vertexCount * 2 + 64) capacity <<= 1;
  slots.assign(capacity, kNone);
  slotMask = capacity - 1;
  nodeOfVertex.resize(vertexCount);
  nodePos.clear();
  for (std::size_t i = 0; i < vertexCount; ++i) nodeOfVertex[i] = InternPosition(mesh->positions[i]);
  return true;
}

// Signed distances to the plane, and the side of every node. Points nearer
// than the tolerance count as on the plane; the tolerance is a fraction of
// the mesh's own depth along the normal, so it does not depend on where the
// mesh sits.
bool MeshSlicer::Work::Classify() {
  const std::size_t pointCount = nodePos.size();
  nodeDist.resize(pointCount);
  nodeSide.resize(pointCount);
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (std::size_t i = 0; i < pointCount; ++i) {
    const double d = glm::dot(frame.normal, glm::dvec3(nodePos[i])) - planeDistance;
    nodeDist[i] = d;
    if (std::isfinite(d)) {
      low = std::min(low, d);
      high = std::max(high, d);
    }
  }
  if (!(low <= high)) return false;  // nothing finite
  tolerance = options->relativeTolerance * (high - low);
  for (std::size_t i = 0; i < pointCount; ++i) {
    double& d = nodeDist[i];
    std::int8_t side = d > tolerance ? 1 : (d < -tolerance ? -1 : 0);
    if (!std::isfinite(d)) side = 2;  // a corner at NaN or infinity: its triangles are dropped
    if (side == 0) d = 0.0;
    nodeSide[i] = side;
  }
  return true;
}

// Repeated copies of a triangle (in any rotation) would stack caps: every
// triangle is filed under its lowest node and compared within its file.
void MeshSlicer::Work::FindRepeats() {
  const std::size_t triangleCount = mesh->indices.size() / 3;
  const std::size_t pointCount = nodePos.size();
  const std::vector<std::uint32_t>& indices = mesh->indices;
  rotated.resize(3 * triangleCount);
  bucketStart.assign(pointCount + 2, 0);
  for (std::size_t t = 0; t < triangleCount; ++t) {
    const std::uint32_t n[3] = {nodeOfVertex[indices[3 * t]], nodeOfVertex[indices[3 * t + 1]],
                                nodeOfVertex[indices[3 * t + 2]]};
    const int r = n[0] < n[1] ? (n[0] < n[2] ? 0 : 2) : (n[1] < n[2] ? 1 : 2);
    rotated[3 * t] = n[r];
    rotated[3 * t + 1] = n[(r + 1) % 3];
    rotated[3 * t + 2] = n[(r + 2) % 3];
    ++bucketStart[n[r] + 2];
  }
  RunningSums(bucketStart);
  bucketTriangles.resize(triangleCount);
  for (std::size_t t = 0; t < triangleCount; ++t)
    bucketTriangles[bucketStart[rotated[3 * t] + 1]++] = static_cast<std::uint32_t>(t);
  repeated.assign(triangleCount, 0);
  const auto same = [&](std::uint32_t ti, std::uint32_t tj) {
    return rotated[3 * ti + 1] == rotated[3 * tj + 1] && rotated[3 * ti + 2] == rotated[3 * tj + 2];
  };
  for (std::size_t node = 0; node < pointCount; ++node) {
    const std::uint32_t begin = bucketStart[node], end = bucketStart[node + 1];
    if (end - begin > 8) {
      // A big fan: sort it (earliest first among equals) rather than compare every pair.
      std::sort(bucketTriangles.begin() + begin, bucketTriangles.begin() + end, [&](std::uint32_t ti, std::uint32_t tj) {
        const std::uint32_t* a = &rotated[3 * ti];
        const std::uint32_t* b = &rotated[3 * tj];
        return a[1] != b[1] ? a[1] < b[1] : (a[2] != b[2] ? a[2] < b[2] : ti < tj);
      });
      for (std::uint32_t i = begin + 1; i < end; ++i)
        if (same(bucketTriangles[i], bucketTriangles[i - 1])) repeated[bucketTriangles[i]] = 1;
      continue;
    }
    for (std::uint32_t i = begin + 1; i < end; ++i)
      for (std::uint32_t j = begin; j < i; ++j)
        if (same(bucketTriangles[i], bucketTriangles[j])) {
          repeated[bucketTriangles[i]] = 1;  // the later copy; the earlier stays
          break;
        }
  }
}

// Pairs the edges of the kept triangles through a hash table of node
// pairs, the common case; false when an edge is shared by more than two.
bool MeshSlicer::Work::MatchEdges() {
  const std::size_t halfEdgeCount = 3 * keptTriangles.size();
  // An edge goes to the slots of its lower node (eight each, about three
  // edges a node), so that triangles near in the list touch slots near in
  // memory; room for every edge whatever the mesh.
  constexpr std::size_t kSlotsPerNode = 8;
  const std::size_t capacity = kSlotsPerNode * nodePos.size() + halfEdgeCount + 64;
  // Slots of an older call are told apart by their stamp: no clearing.
  if (edgeSlots.size() < capacity) {
    edgeSlots.assign(capacity, EdgeSlot{});
    edgeStamp = 0;
  }
  if (++edgeStamp == 0) {
    for (EdgeSlot& slot : edgeSlots) slot.stamp = 0;
    edgeStamp = 1;
  }
  pairs.resize(halfEdgeCount / 2 + 1);
  std::size_t pairCount = 0;
  EdgeSlot* slots = edgeSlots.data();
  const std::uint32_t stamp = edgeStamp;
  for (const std::uint32_t t : keptTriangles) {
    const std::uint32_t* n = &rotated[3 * static_cast<std::size_t>(t)];
    for (int e = 0; e < 3; ++e) {
      const std::uint32_t from = n[e], to = n[e == 2 ? 0 : e + 1];
      const std::uint32_t lo = std::min(from, to), hi = std::max(from, to);
      const std::uint32_t code = t << 1 | (from < to ? 1u : 0u);
      std::size_t i = kSlotsPerNode * lo + ((hi * 0x9e3779b9u) >> 29);
      for (;; i = i + 1 < capacity ? i + 1 : 0) {
        EdgeSlot& slot = slots[i];
        if (slot.stamp != stamp) {
          slot = {stamp, lo, hi, code, kNone};
          break;
        }
        if (slot.lo != lo || slot.hi != hi) continue;
        if (slot.second != kNone) return false;
        slot.second = code;
        if ((slot.first ^ code) & 1u) pairs[pairCount++] = {lo, hi, slot.first >> 1, code >> 1};
        break;
      }
    }
  }
  pairs.resize(pairCount);
  loneEdges.clear();
  if (2 * pairCount == halfEdgeCount) return true;
  // Edges of one triangle, or of two running the same way.
  for (std::size_t i = 0; i < capacity; ++i) {
    const EdgeSlot& slot = slots[i];
    if (slot.stamp != stamp || (slot.second != kNone && ((slot.first ^ slot.second) & 1u))) continue;
    for (const std::uint32_t code : {slot.first, slot.second}) {
      if (code == kNone) continue;
      const bool up = code & 1u;
      loneEdges.push_back({up ? slot.lo : slot.hi, up ? slot.hi : slot.lo, code >> 1});
    }
  }
  return true;
}

// The input triangles Split keeps (not collapsed, finite, not repeated),
// their edges grouped by node pair into pairs, and lone edges for the rest:
// filed once per mesh, so a cut files afresh only the edges near the plane.
void MeshSlicer::Work::FindEdgePairs() {
  const std::size_t triangleCount = mesh->indices.size() / 3;
  const std::size_t nodeCount = nodePos.size();
  std::vector<std::uint8_t>& finite = edgeUsed;  // scratch here: whether each node is a finite point
  finite.resize(nodeCount);
  for (std::size_t i = 0; i < nodeCount; ++i) {
    const glm::vec3& p = nodePos[i];
    finite[i] = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
  }
  const std::uint32_t* indices = mesh->indices.data();
  rotated.resize(3 * triangleCount);
  keptTriangles.resize(triangleCount);
  // The mesh's volume as it runs, for Orient: about the first finite point,
  // so that far-off meshes lose no digits.
  glm::dvec3 origin(0.0);
  for (std::size_t i = 0; i < nodeCount; ++i)
    if (finite[i]) {
      origin = glm::dvec3(nodePos[i]);
      break;
    }
  double volume = 0.0;
  std::size_t keptCount = 0;
  for (std::size_t t = 0; t < triangleCount; ++t) {
    std::uint32_t* n = &rotated[3 * t];
    n[0] = nodeOfVertex[indices[3 * t]];
    n[1] = nodeOfVertex[indices[3 * t + 1]];
    n[2] = nodeOfVertex[indices[3 * t + 2]];
    if (repeated[t] || n[0] == n[1] || n[1] == n[2] || n[2] == n[0] || !(finite[n[0]] & finite[n[1]] & finite[n[2]]))
      continue;
    keptTriangles[keptCount++] = static_cast<std::uint32_t>(t);
    const glm::dvec3 a = glm::dvec3(nodePos[n[0]]) - origin, b = glm::dvec3(nodePos[n[1]]) - origin,
                     c = glm::dvec3(nodePos[n[2]]) - origin;
    volume += glm::dot(a, glm::cross(b, c));
  }
  inputVolume = volume;
  keptTriangles.resize(keptCount);
  vertexKept.assign(mesh->positions.size(), 0);
  for (const std::uint32_t t : keptTriangles)
    vertexKept[indices[3 * t]] = vertexKept[indices[3 * t + 1]] = vertexKept[indices[3 * t + 2]] = 1;
  allVerticesKept = std::find(vertexKept.begin(), vertexKept.end(), std::uint8_t{0}) == vertexKept.end();
  if (MatchEdges()) return;
  // Some edge is shared by more than two triangles: every node's edges are
  // filed and sorted.
  edgeStart.assign(nodeCount + 2, 0);
  for (const std::uint32_t t : keptTriangles) {
    const std::uint32_t* n = &rotated[3 * static_cast<std::size_t>(t)];
    ++edgeStart[std::min(n[0], n[1]) + 2];
    ++edgeStart[std::min(n[1], n[2]) + 2];
    ++edgeStart[std::min(n[2], n[0]) + 2];
  }
  RunningSums(edgeStart);
  halfEdges.resize(3 * keptCount);
  for (std::size_t k = 0; k < keptCount; ++k) {
    const std::uint32_t ti = keptTriangles[k];
    const std::uint32_t* n = &rotated[3 * static_cast<std::size_t>(ti)];
    FileHalfEdge(n[0], n[1], ti);
    FileHalfEdge(n[1], n[2], ti);
    FileHalfEdge(n[2], n[0], ti);
  }
  pairs.resize(3 * keptCount / 2 + 1);
  std::size_t pairCount = 0;
  loneEdges.clear();
  for (std::uint32_t node = 0; node < nodeCount; ++node) {
    const std::uint32_t begin = edgeStart[node], end = edgeStart[node + 1];
    if (end - begin > 16) {
      std::sort(halfEdges.begin() + begin, halfEdges.begin() + end);
    } else {
      // Few edges leave a node: sorted in place.
      for (std::uint32_t i = begin + 1; i < end; ++i) {
        const HalfEdge e = halfEdges[i];
        std::uint32_t k = i;
        for (; k > begin && halfEdges[k - 1] > e; --k) halfEdges[k] = halfEdges[k - 1];
        halfEdges[k] = e;
      }
    }
    for (std::uint32_t i = begin; i < end;) {
      std::uint32_t j = i + 1;
      while (j < end && OtherOf(halfEdges[j]) == OtherOf(halfEdges[i])) ++j;
      const std::uint32_t other = OtherOf(halfEdges[i]);
      if (j - i == 2 && DirectionOf(halfEdges[i]) != DirectionOf(halfEdges[i + 1])) {
        pairs[pairCount++] = {node, other, TriangleOf(halfEdges[i]), TriangleOf(halfEdges[i + 1])};
      } else {
        for (std::uint32_t k = i; k < j; ++k) {
          const bool up = DirectionOf(halfEdges[k]) > 0;
          loneEdges.push_back({up ? node : other, up ? other : node, TriangleOf(halfEdges[k])});
        }
      }
      i = j;
    }
  }
  pairs.resize(pairCount);
}

// The input's edge pairs, and its repeated triangles. A repeated triangle
// leaves edges run twice the same way, which are no pair: only when some
// edge is no pair are repeats looked for, and the edges filed again
// without them.
void MeshSlicer::Work::FindEdgesAndRepeats() {
  repeated.assign(mesh->indices.size() / 3, 0);
  FindEdgePairs();
  if (loneEdges.empty()) return;
  FindRepeats();
  if (std::find(repeated.begin(), repeated.end(), std::uint8_t{1}) != repeated.end()) FindEdgePairs();
}

// An inside-out mesh (negative volume) is read the other way round, so its
// pieces face outwards and its caps cover the cut rather than overlap.
void MeshSlicer::Work::Orient() { flip = inputVolume < 0.0; }

std::uint32_t MeshSlicer::Work::AddInputVertex(Side& side, std::uint32_t v) {
  const auto out = static_cast<std::uint32_t>(side.mesh.positions.size());
  side.fromInput[v] = out;
  side.mesh.positions.push_back(mesh->positions[v]);
  if (hasNormals) side.mesh.normals.push_back(mesh->normals[v]);
  side.mesh.uvs.push_back(hasUvs ? mesh->uvs[v] : glm::vec2(0.0f));
  if (hasColors) side.mesh.colors.push_back(mesh->colors[v]);
  side.vertexNode.push_back(nodeOfVertex[v]);
  return out;
}

// The cut point of the edge between nodes a and b, the same whichever
// triangle asks: worked out from the lower node towards the higher.
std::uint32_t MeshSlicer::Work::CutNode(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  const std::uint32_t found = cutNodes.Find(PairKey(a, b));
  if (found != kNone) return found;
  const double t = nodeDist[a] / (nodeDist[a] - nodeDist[b]);
  const glm::dvec3 pa(nodePos[a]), pb(nodePos[b]);
  const auto before = nodePos.size();
  const std::uint32_t node = InternPosition(glm::vec3(pa + t * (pb - pa)));
  if (nodePos.size() > before) {
    nodeDist.push_back(0.0);
    nodeSide.push_back(0);
  } else if (node < inputNodeCount) {
    cutOnInputPoint = true;
  }
  cutNodes.FindOrAdd(PairKey(a, b), node);
  return node;
}

std::uint32_t MeshSlicer::Work::CutVertex(Side& side, std::uint32_t va, std::uint32_t vb) {
  std::uint32_t na = nodeOfVertex[va], nb = nodeOfVertex[vb];
  if (na > nb) {
    std::swap(va, vb);
    std::swap(na, nb);
  }
  const auto id = static_cast<std::uint32_t>(side.mesh.positions.size());
  const std::uint32_t found = side.fromCut.FindOrAdd(PairKey(va, vb), id);
  if (found != kNone) return found;
  const std::uint32_t node = CutNode(na, nb);
  const float t = static_cast<float>(nodeDist[na] / (nodeDist[na] - nodeDist[nb]));
  side.mesh.positions.push_back(nodePos[node]);
  if (hasNormals) {
    const glm::vec3 n = glm::mix(mesh->normals[va], mesh->normals[vb], t);
    const float len = glm::length(n);
    side.mesh.normals.push_back(len > 0.0f ? n / len : mesh->normals[va]);
  }
  side.mesh.uvs.push_back(hasUvs ? glm::mix(mesh->uvs[va], mesh->uvs[vb], t) : glm::vec2(0.0f));
  if (hasColors) side.mesh.colors.push_back(glm::mix(mesh->colors[va], mesh->colors[vb], t));
  side.vertexNode.push_back(node);
  return id;
}

std::uint32_t MeshSlicer::Work::AddTriangle(Side& side, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // A cut point may land on another (edges running the same way from one
  // corner): the triangle then has no area and its edges cancel out.
  const std::uint32_t na = side.vertexNode[a], nb = side.vertexNode[b], nc = side.vertexNode[c];
  if (na == nb || nb == nc || nc == na) return kNone;
  if (nodeSide[na] != 0 || nodeSide[nb] != 0 || nodeSide[nc] != 0) side.offPlane = true;
  const auto triangle = static_cast<std::uint32_t>(side.surface.size() / 3);
  side.nearPlane.push_back(triangle);
  side.surface.Push(a, b, c);
  return triangle;
}

// Every input triangle goes whole to its side, or is split along the plane;
// the edges that come to lie in the plane are kept for the caps.
void MeshSlicer::Work::Split() {
  const std::size_t vertexCount = mesh->positions.size();
  const std::vector<std::uint32_t>& indices = mesh->indices;
  const std::size_t triangleCount = indices.size() / 3;
  cutNodes.Reset(64);
  inputNodeCount = nodePos.size();
  cutOnInputPoint = false;
  carrier.assign(triangleCount, kNone);
  // Every vertex off the plane is copied to its side at once, in the
  // input's order; those on the plane when a triangle first asks for them.
  std::size_t counts[2] = {0, 0};
  for (std::size_t v = 0; v < vertexCount; ++v) {
    const std::int8_t s = nodeSide[nodeOfVertex[v]];
    if (s == 1) ++counts[0];
    else if (s == -1) ++counts[1];
  }
  for (int si = 0; si < 2; ++si) {
    Side& side = sides[si];
    side.mesh = MeshData{};
    const std::size_t reserve = counts[si] + counts[si] / 8 + 64;
    side.mesh.positions.reserve(reserve);
    if (hasNormals) side.mesh.normals.reserve(reserve);
    side.mesh.uvs.reserve(reserve);
    if (hasColors) side.mesh.colors.reserve(reserve);
    side.surface.Clear();
    side.nearPlane.clear();
    side.vertexNode.clear();
    side.vertexNode.reserve(reserve);
    side.fromInput.resize(vertexCount);
    side.fromCut.Reset(64);
    side.planeEdges.clear();
    side.offPlane = false;
    side.mesh.positions.resize(counts[si]);
    if (hasNormals) side.mesh.normals.resize(counts[si]);
    side.mesh.uvs.resize(counts[si]);
    if (hasColors) side.mesh.colors.resize(counts[si]);
    side.vertexNode.resize(counts[si]);
  }
  vertexSide.resize(vertexCount);
  {
    std::uint32_t next[2] = {0, 0};
    for (std::size_t v = 0; v < vertexCount; ++v) {
      const std::uint32_t node = nodeOfVertex[v];
      const std::int8_t s = nodeSide[node];
      vertexSide[v] = s == 1 || s == -1 ? s : 0;
      if (s != 1 && s != -1) {
        sides[0].fromInput[v] = sides[1].fromInput[v] = kNone;
        continue;
      }
      const int si = s > 0 ? 0 : 1;
      Side& side = sides[si];
      const std::uint32_t out = next[si]++;
      side.fromInput[v] = out;
      sides[1 - si].fromInput[v] = kNone;
      side.mesh.positions[out] = mesh->positions[v];
      if (hasNormals) side.mesh.normals[out] = mesh->normals[v];
      side.mesh.uvs[out] = hasUvs ? mesh->uvs[v] : glm::vec2(0.0f);
      if (hasColors) side.mesh.colors[out] = mesh->colors[v];
      side.vertexNode[out] = node;
    }
  }
  // The kept triangles only: not collapsed, not repeated, every corner
  // finite (so on one side of the plane or on it).
  for (const std::uint32_t t : keptTriangles) {
    std::uint32_t v[3] = {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
    if (flip) std::swap(v[1], v[2]);
    const int s0 = vertexSide[v[0]];
    if (s0 != 0 && s0 == vertexSide[v[1]] && s0 == vertexSide[v[2]]) {
      // Wholly on one side, the common case: its corners are there already.
      Side& side = SideOf(s0);
      carrier[t] = static_cast<std::uint32_t>(side.surface.size() / 3);
      side.surface.Push(side.fromInput[v[0]], side.fromInput[v[1]], side.fromInput[v[2]]);
      side.offPlane = true;
      continue;
    }
    const std::uint32_t n[3] = {nodeOfVertex[v[0]], nodeOfVertex[v[1]], nodeOfVertex[v[2]]};
    const int s[3] = {nodeSide[n[0]], nodeSide[n[1]], nodeSide[n[2]]};
    if (s[0] == 2 || s[1] == 2 || s[2] == 2) continue;
    const bool front = s[0] > 0 || s[1] > 0 || s[2] > 0;
    const bool back = s[0] < 0 || s[1] < 0 || s[2] < 0;
    if (!front || !back) {
      int to = front ? 1 : -1;
      if (!front && !back) {
        // A face lying in the plane closes the side it faces away from.
        const glm::dvec3 p0(nodePos[n[0]]), p1(nodePos[n[1]]), p2(nodePos[n[2]]);
        const double facing = glm::dot(glm::cross(p1 - p0, p2 - p0), frame.normal);
        // A sliver with no facing goes behind; it still closes its neighbours.
        to = facing > 0.0 ? -1 : (facing < 0.0 ? 1 : -1);
      }
      Side& side = SideOf(to);
      carrier[t] = AddTriangle(side, InputVertex(side, v[0]), InputVertex(side, v[1]), InputVertex(side, v[2]));
      for (int k = 0; k < 3; ++k)
        if (s[k] == 0 && s[(k + 1) % 3] == 0) PlaneEdge(side, n[k], n[(k + 1) % 3]);
      continue;
    }
    const int zeros = (s[0] == 0) + (s[1] == 0) + (s[2] == 0);
    if (zeros == 1) {
      // One corner on the plane: the opposite edge is cut once.
      const int r = s[0] == 0 ? 0 : (s[1] == 0 ? 1 : 2);
      const std::uint32_t a = v[r], b = v[(r + 1) % 3], c = v[(r + 2) % 3];
      Side& sideB = SideOf(s[(r + 1) % 3]);
      Side& sideC = SideOf(s[(r + 2) % 3]);
      const std::uint32_t xb = CutVertex(sideB, b, c), xc = CutVertex(sideC, b, c);
      AddTriangle(sideB, InputVertex(sideB, a), InputVertex(sideB, b), xb);
      AddTriangle(sideC, InputVertex(sideC, a), xc, InputVertex(sideC, c));
      const std::uint32_t x = sideB.vertexNode[xb], na = nodeOfVertex[a];
      PlaneEdge(sideB, x, na);
      PlaneEdge(sideC, na, x);
      continue;
    }
    // One corner alone on its side: its two edges are cut.
    const int r = s[0] == s[1] ? 2 : (s[0] == s[2] ? 1 : 0);
    const std::uint32_t a = v[r], b = v[(r + 1) % 3], c = v[(r + 2) % 3];
    Side& alone = SideOf(s[r]);
    Side& other = SideOf(-s[r]);
    const std::uint32_t xa = CutVertex(alone, a, b), ya = CutVertex(alone, c, a);
    const std::uint32_t xo = CutVertex(other, a, b), yo = CutVertex(other, c, a);
    AddTriangle(alone, InputVertex(alone, a), xa, ya);
    const std::uint32_t ob = InputVertex(other, b), oc = InputVertex(other, c);
    carrier[t] = AddTriangle(other, xo, ob, oc);
    AddTriangle(other, xo, oc, yo);
    const std::uint32_t x = alone.vertexNode[xa], y = alone.vertexNode[ya];
    PlaneEdge(alone, x, y);
    PlaneEdge(other, y, x);
  }
  // Vertices off the plane that no kept triangle uses (collapsed or repeated
  // triangles', or none's) leave their side.
  if (!allVerticesKept)
    for (std::size_t v = 0; v < vertexCount; ++v)
      if (!vertexKept[v] && (sides[0].fromInput[v] != kNone || sides[1].fromInput[v] != kNone)) {
        DropUnusedVertices();
        break;
      }
  for (Side& side : sides) {
    // Room for the cap, which follows.
    side.mesh.indices.reserve(side.surface.size() + side.surface.size() / 8 + 192);
    side.mesh.indices.assign(side.surface.data(), side.surface.data() + side.surface.size());
  }
}

void MeshSlicer::Work::DropUnusedVertices() {
  for (Side& side : sides) {
    const std::size_t count = side.mesh.positions.size();
    remap.assign(count, kNone);
    std::uint32_t* at = side.surface.data();
    for (std::size_t i = 0; i < side.surface.size(); ++i) remap[at[i]] = 0;
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (remap[i] == kNone) continue;
      remap[i] = kept;
      side.mesh.positions[kept] = side.mesh.positions[i];
      if (hasNormals) side.mesh.normals[kept] = side.mesh.normals[i];
      side.mesh.uvs[kept] = side.mesh.uvs[i];
      if (hasColors) side.mesh.colors[kept] = side.mesh.colors[i];
      side.vertexNode[kept] = side.vertexNode[i];
      ++kept;
    }
    side.mesh.positions.resize(kept);
    if (hasNormals) side.mesh.normals.resize(kept);
    side.mesh.uvs.resize(kept);
    if (hasColors) side.mesh.colors.resize(kept);
    side.vertexNode.resize(kept);
    for (std::size_t i = 0; i < side.surface.size(); ++i) at[i] = remap[at[i]];
  }
}

// The open edges of a side's surface all lie in the plane: run the other
// way, they are the cap's outline. Chains them into loops; false when the
// side has no open edge (the plane crosses nothing there).
bool MeshSlicer::Work::Loops(int si) {
  Side& side = sides[si];
  balance.clear();
  for (const std::uint64_t e : side.planeEdges) {
    const auto a = static_cast<std::uint32_t>(e >> 32), b = static_cast<std::uint32_t>(e);
    balance.emplace_back(a < b ? PairKey(a, b) : PairKey(b, a), a < b ? 1 : -1);
  }
  std::sort(balance.begin(), balance.end());
  capEdges.clear();
  for (std::size_t i = 0; i < balance.size();) {
    int sum = 0;
    std::size_t j = i;
    for (; j < balance.size() && balance[j].first == balance[i].first; ++j) sum += balance[j].second;
    const auto lo = static_cast<std::uint32_t>(balance[i].first >> 32);
    const auto hi = static_cast<std::uint32_t>(balance[i].first);
    for (; sum > 0; --sum) capEdges.push_back({hi, lo});
    for (; sum < 0; ++sum) capEdges.push_back({lo, hi});
    i = j;
  }
  loopNodes.clear();
  loopStarts.clear();
  if (capEdges.empty()) {
    loopStarts.push_back(0);
    return false;
  }
  std::sort(capEdges.begin(), capEdges.end(),
            [](const Edge& a, const Edge& b) { return a.from < b.from || (a.from == b.from && a.to < b.to); });
  edgeUsed.assign(capEdges.size(), 0);

  // Where loops meet at a point, take the sharpest left turn, which keeps
  // touching loops apart.
  const auto firstFrom = [&](std::uint32_t node) {
    return static_cast<std::size_t>(std::lower_bound(capEdges.begin(), capEdges.end(), node,
                                                     [](const Edge& e, std::uint32_t n) { return e.from < n; }) -
                                    capEdges.begin());
  };
  for (std::size_t first = 0; first < capEdges.size(); ++first) {
    if (edgeUsed[first]) continue;
    const auto loopBegin = static_cast<std::uint32_t>(loopNodes.size());
    edgeUsed[first] = 1;
    const std::uint32_t start = capEdges[first].from;
    loopNodes.push_back(start);
    std::uint32_t prev = start, at = capEdges[first].to;
    bool closed = true;
    while (at != start) {
      loopNodes.push_back(at);
      std::size_t pick = kNone;
      int options = 0;
      for (std::size_t e = firstFrom(at); e < capEdges.size() && capEdges[e].from == at; ++e)
        if (!edgeUsed[e]) {
          ++options;
          if (pick == kNone) pick = e;
        }
      if (pick == kNone) {
        closed = false;  // an open outline: the input was not closed
        break;
      }
      if (options > 1) {
        const glm::dvec2 pa = Project(si, prev), pb = Project(si, at);
        const glm::dvec2 in = pb - pa;
        double best = -std::numeric_limits<double>::infinity();
        for (std::size_t e = firstFrom(at); e < capEdges.size() && capEdges[e].from == at; ++e) {
          if (edgeUsed[e]) continue;
          const glm::dvec2 out = Project(si, capEdges[e].to) - pb;
          const double turn = std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
          if (turn > best) {
            best = turn;
            pick = e;
          }
        }
      }
      edgeUsed[pick] = 1;
      prev = at;
      at = capEdges[pick].to;
    }
    if (!closed || loopNodes.size() - loopBegin < 3) {
      loopNodes.resize(loopBegin);
      continue;
    }
    loopStarts.push_back(loopBegin);
  }
  loopStarts.push_back(static_cast<std::uint32_t>(loopNodes.size()));
  loopPoints.resize(loopNodes.size());
  for (std::size_t i = 0; i < loopNodes.size(); ++i) loopPoints[i] = Project(si, loopNodes[i]);
  return true;
}

// The loops of Loops(si), sorted into outlines and holes, triangulated and
// added to the side facing away from it.
void MeshSlicer::Work::Caps(int si) {
  Side& side = sides[si];
  const auto loopCount = static_cast<std::uint32_t>(loopStarts.size() - 1);
  const glm::vec3 capNormal = glm::vec3(si == 0 ? -frame.normal : frame.normal);

  // Counter-clockwise loops are outlines, clockwise ones holes; each hole
  // belongs to the smallest outline around it.
  outers.clear();
  holes.clear();
  loopArea.resize(loopCount);
  for (std::uint32_t l = 0; l < loopCount; ++l) {
    const std::uint32_t b = loopStarts[l], e = loopStarts[l + 1];
    loopArea[l] = RingArea(loopPoints.data() + b, e - b);
    if (loopArea[l] > 0.0) outers.push_back(l);
    else if (loopArea[l] < 0.0) holes.push_back(l);
  }
  holeOwner.assign(holes.size(), kNone);
  for (std::size_t h = 0; h < holes.size(); ++h) {
    const std::uint32_t hb = loopStarts[holes[h]], he = loopStarts[holes[h] + 1];
    if (outers.size() == 1) {
      holeOwner[h] = outers[0];
      continue;
    }
    // The middle of the hole's longest edge stands for it: a corner may touch an outline.
    std::uint32_t longest = hb;
    double longestLength = -1.0;
    for (std::uint32_t i = hb; i < he; ++i) {
      const glm::dvec2 d = loopPoints[i + 1 < he ? i + 1 : hb] - loopPoints[i];
      const double len = glm::dot(d, d);
      if (len > longestLength) {
        longestLength = len;
        longest = i;
      }
    }
    const glm::dvec2 probe = (loopPoints[longest] + loopPoints[longest + 1 < he ? longest + 1 : hb]) / 2.0;
    double smallest = std::numeric_limits<double>::infinity();
    for (const std::uint32_t o : outers) {
      const std::uint32_t ob = loopStarts[o], oe = loopStarts[o + 1];
      if (loopArea[o] < smallest && loopArea[o] > -loopArea[holes[h]] * 0.999999 &&
          InsideLoop(loopPoints.data() + ob, oe - ob, probe)) {
        smallest = loopArea[o];
        holeOwner[h] = o;
      }
    }
  }

  // Each outline with its holes is triangulated. Should the triangles not
  // meet the loops edge for edge (loops crossing themselves or each other
  // through rounding, a loop of no area, a hole outside every outline),
  // fans over the loops take their place: not pretty, but closed, and as
  // the cap's volume depends only on its outline, still the right volume.
  capNodes.clear();
  const auto fan = [&](std::uint32_t l) {
    const std::uint32_t b = loopStarts[l], e = loopStarts[l + 1];
    for (std::uint32_t i = b + 1; i + 1 < e; ++i) PushTriangle(capNodes, loopNodes[b], loopNodes[i], loopNodes[i + 1]);
  };
  loopDone.assign(loopCount, 0);
  for (const std::uint32_t o : outers) {
    ringPoints.clear();
    ringNodes.clear();
    ringHoleStarts.clear();
    groupLoops.clear();
    const auto addLoop = [&](std::uint32_t l) {
      groupLoops.push_back(l);
      loopDone[l] = 1;
      for (std::uint32_t i = loopStarts[l]; i < loopStarts[l + 1]; ++i) {
        ringPoints.push_back(loopPoints[i]);
        ringNodes.push_back(loopNodes[i]);
      }
    };
    addLoop(o);
    for (std::size_t h = 0; h < holes.size(); ++h)
      if (holeOwner[h] == o) {
        ringHoleStarts.push_back(static_cast<std::uint32_t>(ringPoints.size()));
        addLoop(holes[h]);
      }
    const std::size_t groupBegin = capNodes.size();
    for (const std::uint32_t corner : triangulator.Triangulate(ringPoints, ringHoleStarts))
      capNodes.push_back(ringNodes[corner]);
    // Check: the triangles' edges and the loops' edges run back cancel out.
    balance.clear();
    const auto run = [&](std::uint32_t a, std::uint32_t b) {
      if (a != b) balance.emplace_back(a < b ? PairKey(a, b) : PairKey(b, a), a < b ? 1 : -1);
    };
    for (std::size_t i = groupBegin; i + 2 < capNodes.size(); i += 3) {
      const std::uint32_t a = capNodes[i], b = capNodes[i + 1], c = capNodes[i + 2];
      if (a == b || b == c || c == a) continue;
      run(a, b);
      run(b, c);
      run(c, a);
    }
    for (const std::uint32_t l : groupLoops)
      for (std::uint32_t i = loopStarts[l], e = loopStarts[l + 1]; i < e; ++i)
        run(loopNodes[i + 1 < e ? i + 1 : loopStarts[l]], loopNodes[i]);
    std::sort(balance.begin(), balance.end());
    bool balanced = true;
    for (std::size_t i = 0; i < balance.size() && balanced;) {
      int sum = 0;
      std::size_t j = i;
      for (; j < balance.size() && balance[j].first == balance[i].first; ++j) sum += balance[j].second;
      balanced = sum == 0;
      i = j;
    }
    if (!balanced) {
      capNodes.resize(groupBegin);
      for (const std::uint32_t l : groupLoops) fan(l);
    }
  }
  for (std::uint32_t l = 0; l < loopCount; ++l)
    if (!loopDone[l]) fan(l);

  for (std::size_t i = 0; i + 2 < capNodes.size(); i += 3) {
    const std::uint32_t* t = &capNodes[i];
    if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t node = t[k];
      std::uint32_t& vertex = capVertexOfNode[node];
      if (vertex == kNone) {
        vertex = static_cast<std::uint32_t>(side.mesh.positions.size());
        const glm::vec3& p = nodePos[node];
        side.mesh.positions.push_back(p);
        if (hasNormals) side.mesh.normals.push_back(capNormal);
        const glm::dvec3 q(p);
        side.mesh.uvs.push_back(glm::vec2(float(glm::dot(q, frame.u)), float(glm::dot(q, frame.v))) *
                                options->capUvScale);
        if (hasColors) side.mesh.colors.push_back(options->capColor);
        side.vertexNode.push_back(node);
      }
      side.mesh.indices.push_back(vertex);
    }
  }
  // Reset only what this side touched, for the other side.
  for (std::size_t i = side.capStart; i < side.mesh.indices.size(); ++i)
    capVertexOfNode[side.vertexNode[side.mesh.indices[i]]] = kNone;
}

// Joins the triangles whose half-edges are filed in halfEdges by lower
// node (edgeStart): two sharing an edge, one running each way, belong
// together; where more share an edge, parts left open there are joined.
void MeshSlicer::Work::JoinGroups(std::size_t nodeCount) {
  sharedByMore.clear();
  for (std::size_t node = 0; node < nodeCount; ++node) {
    const std::uint32_t begin = edgeStart[node], end = edgeStart[node + 1];
    if (end - begin < 2) continue;
    // Few edges leave a node: sort them by their other end in place.
    for (std::uint32_t i = begin + 1; i < end; ++i) {
      const HalfEdge e = halfEdges[i];
      std::uint32_t j = i;
      for (; j > begin && halfEdges[j - 1] > e; --j) halfEdges[j] = halfEdges[j - 1];
      halfEdges[j] = e;
    }
    for (std::uint32_t i = begin; i < end;) {
      std::uint32_t j = i + 1;
      while (j < end && OtherOf(halfEdges[j]) == OtherOf(halfEdges[i])) ++j;
      if (j - i == 2 && DirectionOf(halfEdges[i]) != DirectionOf(halfEdges[i + 1]))
        Unite(parent, TriangleOf(halfEdges[i]), TriangleOf(halfEdges[i + 1]));
      else if (j - i > 2)
        sharedByMore.emplace_back(i, j);
      i = j;
    }
  }
  for (const auto& [begin, end] : sharedByMore) {
    rootBalance.clear();
    for (std::uint32_t i = begin; i < end; ++i) {
      const std::uint32_t root = Find(parent, TriangleOf(halfEdges[i]));
      auto at = std::find_if(rootBalance.begin(), rootBalance.end(), [root](const auto& r) { return r.first == root; });
      if (at == rootBalance.end()) rootBalance.emplace_back(root, DirectionOf(halfEdges[i]));
      else at->second += DirectionOf(halfEdges[i]);
    }
    std::uint32_t open = kNone;
    for (const auto& [root, sum] : rootBalance)
      if (sum != 0) {
        if (open == kNone) open = root;
        else Unite(parent, open, root);
      }
  }

}

// The parts from every edge of the side.
void MeshSlicer::Work::PartsFromAllEdges(int si) {
  Side& side = sides[si];
  const std::size_t nodeCount = nodePos.size();
  const std::size_t indexCount = side.mesh.indices.size();
  triangleNodes.resize(indexCount);
  for (std::size_t i = 0; i < indexCount; ++i) triangleNodes[i] = side.vertexNode[side.mesh.indices[i]];
  const std::uint32_t* nodes = triangleNodes.data();
  edgeStart.assign(nodeCount + 2, 0);
  for (std::size_t i = 0; i < indexCount; i += 3) {
    const std::uint32_t a = nodes[i], b = nodes[i + 1], c = nodes[i + 2];
    ++edgeStart[std::min(a, b) + 2];
    ++edgeStart[std::min(b, c) + 2];
    ++edgeStart[std::min(c, a) + 2];
  }
  RunningSums(edgeStart);
  halfEdges.resize(indexCount);
  for (std::size_t i = 0; i < indexCount; i += 3) {
    const auto t = static_cast<std::uint32_t>(i / 3);
    FileHalfEdge(nodes[i], nodes[i + 1], t);
    FileHalfEdge(nodes[i + 1], nodes[i + 2], t);
    FileHalfEdge(nodes[i + 2], nodes[i], t);
  }
  parent.resize(indexCount / 3);
  std::iota(parent.begin(), parent.end(), 0u);
  JoinGroups(nodeCount);
}

// The same parts, the input's edge pairs off the plane joined as they are
// and only the edges near the plane (and the input's lone edges) filed
// afresh. False when the side holds edges the input does not (a cut point
// fell on an input point): PartsFromAllEdges then.
bool MeshSlicer::Work::PartsFromPairs(int si) {
  if (cutOnInputPoint) return false;
  Side& side = sides[si];
  const std::int8_t s = si == 0 ? 1 : -1;
  const std::size_t nodeCount = nodePos.size();
  const std::size_t triangleCount = side.mesh.indices.size() / 3;
  parent.resize(triangleCount);
  std::iota(parent.begin(), parent.end(), 0u);
  for (const EdgePair& pair : pairs) {
    if (nodeSide[pair.a] != s || nodeSide[pair.b] != s) continue;
    const std::uint32_t first = carrier[pair.first], second = carrier[pair.second];
    if (first == kNone || second == kNone) return false;
    Unite(parent, first, second);
  }
  const std::uint32_t* indices = side.mesh.indices.data();
  const std::uint32_t* vertexNode = side.vertexNode.data();
  const auto near = [&](std::uint32_t a, std::uint32_t b) { return nodeSide[a] != s || nodeSide[b] != s; };
  const auto capBegin = static_cast<std::uint32_t>(side.capStart / 3);
  // Twice over the same edges: counted, then filed.
  const auto eachEdge = [&](auto&& use) {
    const auto triangle = [&](std::uint32_t t) {
      const std::uint32_t* corner = indices + 3 * static_cast<std::size_t>(t);
      const std::uint32_t n[3] = {vertexNode[corner[0]], vertexNode[corner[1]], vertexNode[corner[2]]};
      if (near(n[0], n[1])) use(n[0], n[1], t);
      if (near(n[1], n[2])) use(n[1], n[2], t);
      if (near(n[2], n[0])) use(n[2], n[0], t);
    };
    for (const std::uint32_t t : side.nearPlane) triangle(t);
    for (auto t = capBegin; t < triangleCount; ++t) triangle(t);
    for (const LoneEdge& lone : loneEdges)
      if (nodeSide[lone.from] == s && nodeSide[lone.to] == s) {
        const std::uint32_t t = carrier[lone.triangle];
        if (flip) use(lone.to, lone.from, t);
        else use(lone.from, lone.to, t);
      }
  };
  for (const LoneEdge& lone : loneEdges)
    if (nodeSide[lone.from] == s && nodeSide[lone.to] == s && carrier[lone.triangle] == kNone) return false;
  edgeStart.assign(nodeCount + 2, 0);
  eachEdge([&](std::uint32_t a, std::uint32_t b, std::uint32_t) { ++edgeStart[std::min(a, b) + 2]; });
  RunningSums(edgeStart);
  halfEdges.resize(edgeStart[nodeCount + 1]);
  eachEdge([&](std::uint32_t a, std::uint32_t b, std::uint32_t t) { FileHalfEdge(a, b, t); });
  JoinGroups(nodeCount);
  return true;
}

// Splits a side into its parts. Triangles belong together when they share
// an edge, one running each way; parts meeting only at an edge or a corner
// come apart. Where more than two triangles share an edge, parts left open
// there are joined again, so every piece stays closed.
void MeshSlicer::Work::Components(int si, SliceResult& result) {
  Side& side = sides[si];
  const int sideSign = si == 0 ? 1 : -1;
  const std::size_t indexCount = side.mesh.indices.size();
  const std::size_t triangleCount = indexCount / 3;
  const auto wholeSide = [&] {
    SlicePiece piece;
    piece.capIndexStart = side.capStart;
    piece.side = sideSign;
    piece.mesh = std::move(side.mesh);
    result.pieces.push_back(std::move(piece));
  };
  if (triangleCount == 0) return;
  if (!options->separateParts) return wholeSide();

  if (!pairsReady || !PartsFromPairs(si)) PartsFromAllEdges(si);
  // One root, one part: the usual case needs no numbering.
  std::size_t roots = 0;
  for (std::uint32_t t = 0; t < triangleCount; ++t) roots += parent[t] == t;
  if (roots == 1) return wholeSide();

  partOfTriangle.assign(triangleCount, kNone);
  std::uint32_t parts = 0;
  for (std::uint32_t t = 0; t < triangleCount; ++t) {
    const std::uint32_t root = Find(parent, t);
    if (partOfTriangle[root] == kNone) partOfTriangle[root] = parts++;
    partOfTriangle[t] = partOfTriangle[root];
  }
  if (parts == 1) return wholeSide();

  const std::size_t firstPiece = result.pieces.size();
  result.pieces.resize(firstPiece + parts);
  for (std::uint32_t p = 0; p < parts; ++p) result.pieces[firstPiece + p].side = sideSign;
  // A vertex where parts touch is copied into each of them.
  remap.assign(side.mesh.positions.size(), kNone);
  remapPart.assign(side.mesh.positions.size(), kNone);
  const auto copyTriangles = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; i += 3) {
      const std::uint32_t part = partOfTriangle[i / 3];
      MeshData& out = result.pieces[firstPiece + part].mesh;
      for (std::size_t k = 0; k < 3; ++k) {
        const std::uint32_t v = side.mesh.indices[i + k];
        if (remapPart[v] != part) {
          remapPart[v] = part;
          remap[v] = static_cast<std::uint32_t>(out.positions.size());
          out.positions.push_back(side.mesh.positions[v]);
          if (hasNormals) out.normals.push_back(side.mesh.normals[v]);
          out.uvs.push_back(side.mesh.uvs[v]);
          if (hasColors) out.colors.push_back(side.mesh.colors[v]);
        }
        out.indices.push_back(remap[v]);
      }
    }
  };
  copyTriangles(0, side.capStart);
  for (std::uint32_t p = 0; p < parts; ++p)
    result.pieces[firstPiece + p].capIndexStart = result.pieces[firstPiece + p].mesh.indices.size();
  copyTriangles(side.capStart, indexCount);
}

SliceResult MeshSlicer::Slice(const MeshData& mesh, const Plane& plane) {
  SliceResult result;
  Work& w = *work_;
  if (!w.Prepare(mesh, plane, options_)) return result;
  if (!w.Recall()) {
    if (!w.Weld()) return result;
    w.FindEdgesAndRepeats();
    w.Orient();
    w.pairsReady = true;
    w.Remember();
  }
  if (!w.Classify()) return result;
  w.Split();
  // Cut only when both sides hold more than faces lying in the plane, and
  // the plane crosses the surface somewhere (lumps wholly on either side of
  // it are no cut).
  if (!w.sides[0].offPlane || !w.sides[1].offPlane) return result;
  w.capVertexOfNode.assign(w.nodePos.size(), kNone);
  bool crosses = false;
  for (int si = 0; si < 2; ++si) {
    w.sides[si].capStart = w.sides[si].mesh.indices.size();
    if (!w.Loops(si)) continue;
    crosses = true;
    w.Caps(si);
  }
  if (!crosses) return result;
  for (int si = 0; si < 2; ++si) w.Components(si, result);
  return result;
}

SliceResult SliceMesh(const MeshData& mesh, const Plane& plane, const SliceOptions& options) {
  MeshSlicer slicer(options);
  return slicer.Slice(mesh, plane);
}

}  // namespace eng
