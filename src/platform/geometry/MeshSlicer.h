#pragma once
// Cuts a closed triangle mesh by a plane into closed pieces: the knife of the
// cut-food game.
//
// Triangles crossing the plane are split along it; the loops where the
// surface meets the plane are found on each side, sorted into outlines and
// holes (a ring cake gives a ring, a banana cut lengthwise a long concave
// outline, two lumps two outlines), triangulated, and the cut face (the
// "cap") added to each side facing away from it: -normal on the front side,
// +normal behind. Each connected part of a side (triangles joined through
// shared edges; parts touching at an edge or a corner only come apart)
// becomes a piece of its own.
//
// Every piece of a closed, outward-facing input is closed and outward facing
// again, its volume (MeshVolume) positive, and the volumes of all pieces add
// up to that of the input; an inside-out input (negative volume) is read
// turned the right way out. Points within a small distance of the plane count
// as on it (SliceOptions::relativeTolerance), so vertices, edges and faces
// lying in the plane, planes nearly parallel to a face and planes that only
// touch the mesh all come out clean; distances and cut points are computed in
// double. Collapsed triangles (two corners on one point) and repeated copies
// of a triangle in the input are ignored.
//
// Usage (the food's mesh in its own local space, plane likewise):
//   eng::MeshSlicer slicer;                  // keep one: its buffers are reused
//   eng::SliceResult cut = slicer.Slice(food, plane);
//   if (cut.IsCut())
//     for (const eng::SlicePiece& piece : cut.pieces) {
//       // piece.mesh: the surface triangles, then the cap triangles from
//       // piece.capIndexStart on; draw the cap with the inside material.
//       double volume = eng::MeshVolume(piece.mesh);
//     }
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry/MeshData.h"
#include "platform/geometry/Plane.h"
#include "platform/geometry/PolygonTriangulator.h"

namespace eng {

struct SliceOptions {
  // Points nearer the plane than this, times the mesh's depth along the
  // plane's normal, count as on the plane: the same cut wherever the mesh sits.
  double relativeTolerance = 1e-6;
  // The cap's texture coordinates: its points along two fixed axes of the
  // plane, times this scale, so both faces of a cut show the same pattern.
  float capUvScale = 1.0f;
  // The cap's vertex colour, used when the mesh has colours.
  glm::vec4 capColor{1.0f};
  // Connected parts of one side as separate pieces (false: one piece a side).
  bool separateParts = true;
};

struct SlicePiece {
  // In the input's own space. Normals and colours when the input has them,
  // uvs always (zero on the surface of an input without); points where a
  // triangle was split take the mix of their edge's two ends.
  MeshData mesh;
  // indices[capIndexStart ...] are the cap (the cut face, the food's inside,
  // its own material); the triangles before it come from the input surface.
  std::size_t capIndexStart = 0;
  // +1 in front of the plane (the side its normal points to), -1 behind.
  int side = 0;

  std::size_t SurfaceTriangleCount() const { return capIndexStart / 3; }
  std::size_t CapTriangleCount() const { return (mesh.indices.size() - capIndexStart) / 3; }
};

struct SliceResult {
  // The pieces in front of the plane first, then those behind; each side's
  // parts in the order of their first input triangle. Empty when the plane
  // does not cut the mesh (it misses it, only touches it, passes between its
  // lumps, or the mesh or the plane is invalid).
  std::vector<SlicePiece> pieces;
  bool IsCut() const { return pieces.size() >= 2; }
};

class MeshSlicer {
 public:
  MeshSlicer();
  explicit MeshSlicer(SliceOptions options);
  ~MeshSlicer();
  MeshSlicer(const MeshSlicer&) = delete;
  MeshSlicer& operator=(const MeshSlicer&) = delete;

  SliceResult Slice(const MeshData& mesh, const Plane& plane);
  const SliceOptions& options() const { return options_; }

 private:
  struct Work;
  SliceOptions options_;
  std::unique_ptr<Work> work_;  // scratch buffers kept between cuts
};

// One-off form.
SliceResult SliceMesh(const MeshData& mesh, const Plane& plane, const SliceOptions& options = {});

}  // namespace eng
