#pragma once
// Wavefront OBJ meshes in and out: how the meshslice tool takes meshes from
// modelling programs and hands pieces back.
//
// Read: v (x y z, an optional w ignored), vt, vn and f lines; faces of more
// than three corners are fanned into triangles; corners may be v, v/vt, v//vn
// or v/vt/vn, with 1-based or negative (counted back from the latest) indices.
// Object, group, smoothing and material lines, lines and points are skipped.
// Anything else is refused with the line it was found on, as are numbers that
// are not finite, indices out of range and files without a triangle.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/geometry/MeshData.h"

namespace eng {

enum class ObjError {
  kNone,
  kEmpty,            // no triangle at all
  kUnknownStatement, // not an OBJ line: probably not an OBJ file
  kBadNumber,        // a missing, malformed, NaN or infinite number
  kBadIndex,         // an index of 0, out of range or malformed
  kBadFace,          // a face of fewer than three corners
  kTooLarge,         // more vertices or corners than a mesh holds
};

struct ObjReadResult {
  MeshData mesh;
  ObjError error = ObjError::kNone;
  std::size_t line = 0;  // 1-based line of the error, 0 for the whole file
  std::string message;   // for people: what is wrong and where
  bool ok() const { return error == ObjError::kNone; }
};

ObjReadResult ReadObj(std::string_view text);

// One v line per position (and vt, vn when the mesh has uvs or normals), one
// f line per triangle; numbers with nine significant digits, which gives
// floats back exactly.
std::string WriteObj(const MeshData& mesh);

}  // namespace eng
