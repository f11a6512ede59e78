// The OBJ reader on the forms modelling programs write and on broken files:
// each failure names its kind and line and leaves no half-read mesh.
#include <gtest/gtest.h>

#include <string>

#include "TestShapes.h"
#include "platform/geometry/ClosedMesh.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/ObjFile.h"

namespace {

TEST(ObjFile, ReadsQuadsNegativeIndicesAndEveryCornerForm) {
  // One line per reader rule: the third vertex carries a fourth number, the fourth ends in a
  // carriage return, and the quad's corners mix v/vt/vn, v//vn and v/vt before a trailing remark.
  const eng::ObjReadResult r = eng::ReadObj(
      "v 0 0 0\nv 1 0 0\nv 1 1 0 1.0\nv 0 1 0\r\nvt 0 0\nvt 1 1\nvn 0 0 1\n"
      "g top\ns off\nusemtl skin\nf 1/1/1 2/2/1 3//1 4/1 # a quad\nf -1 -2 -3\n");
  ASSERT_TRUE(r.ok()) << r.message;
  // The quad splits into two triangles and the last face adds one.
  EXPECT_EQ(r.mesh.triangleCount(), 3u);
  ASSERT_TRUE(r.mesh.IsValid());
  // Some corners name no uv or no normal, yet both arrays must stay as long as positions, since
  // one index serves all three.
  EXPECT_EQ(r.mesh.uvs.size(), r.mesh.positions.size());
  EXPECT_EQ(r.mesh.normals.size(), r.mesh.positions.size());
  // The fan of the quad keeps its winding: both triangles face +z.
  for (int t = 0; t < 2; ++t) {
    const glm::vec3 a = r.mesh.positions[r.mesh.indices[3 * t]], b = r.mesh.positions[r.mesh.indices[3 * t + 1]],
                    c = r.mesh.positions[r.mesh.indices[3 * t + 2]];
    EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f);
  }
  // The last face counts back: 4 3 2.
  EXPECT_EQ(r.mesh.positions[r.mesh.indices[6]], glm::vec3(0, 1, 0));
  // With four vertices read, -3 means 4 - 3 + 1 = 2, the vertex at (1, 0, 0).
  EXPECT_EQ(r.mesh.positions[r.mesh.indices[8]], glm::vec3(1, 0, 0));
}

TEST(ObjFile, WritesAndReadsBackTheSameMesh) {
  const eng::MeshData torus = testshapes::Torus(1.0, 0.3, 12, 8);
  const eng::ObjReadResult back = eng::ReadObj(eng::WriteObj(torus));
  ASSERT_TRUE(back.ok()) << back.message;
  // Vertices may be numbered anew; every corner of every triangle is the same.
  ASSERT_EQ(back.mesh.indices.size(), torus.indices.size());
  // Comparing through the indices ignores the numbering. The equality is exact, so the written
  // text must carry enough digits to restore each float.
  for (std::size_t i = 0; i < torus.indices.size(); ++i) {
    EXPECT_EQ(back.mesh.positions[back.mesh.indices[i]], torus.positions[torus.indices[i]]);
    EXPECT_EQ(back.mesh.normals[back.mesh.indices[i]], torus.normals[torus.indices[i]]);
    EXPECT_EQ(back.mesh.uvs[back.mesh.indices[i]], torus.uvs[torus.indices[i]]);
  }
  EXPECT_TRUE(eng::IsClosedMesh(back.mesh));
  EXPECT_DOUBLE_EQ(eng::MeshVolume(back.mesh), eng::MeshVolume(torus));
}

TEST(ObjFile, RefusesBrokenFilesByKindAndLine) {
  struct Case {
    const char* text;
    eng::ObjError error;
    // Counted from 1; 0 stands for a fault of the whole text, such as having no faces.
    std::size_t line;
  };
  // 1e39 is a finite number but exceeds the float range. With three vertices, -4 points before the
  // first one, and 1/1 names a uv that was never given.
  const Case cases[] = {
      {"", eng::ObjError::kEmpty, 0},
      {"v 0 0 0\nv 1 0 0\n", eng::ObjError::kEmpty, 0},
      {"hello world\n", eng::ObjError::kUnknownStatement, 1},
      {"v 0 0 0\nv 1 0\n", eng::ObjError::kBadNumber, 2},
      {"v 0 0 inf\n", eng::ObjError::kBadNumber, 1},
      {"v 0 0 nan\n", eng::ObjError::kBadNumber, 1},
      {"v 0 0 1e39\n", eng::ObjError::kBadNumber, 1},
      {"v 0 0 0x\n", eng::ObjError::kBadNumber, 1},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", eng::ObjError::kBadIndex, 4},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", eng::ObjError::kBadIndex, 4},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf -4 1 2\n", eng::ObjError::kBadIndex, 4},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2 3\n", eng::ObjError::kBadIndex, 4},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/ 2 3\n", eng::ObjError::kBadIndex, 4},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999999999999999\n", eng::ObjError::kBadIndex, 4},
      {"v 0 0 0\nv 1 0 0\nf 1 2\n", eng::ObjError::kBadFace, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const eng::ObjReadResult r = eng::ReadObj(c.text);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.line, c.line);
    EXPECT_FALSE(r.message.empty());
    EXPECT_TRUE(r.mesh.positions.empty() && r.mesh.indices.empty());
  }
}

}  // namespace
