// meshslice as its users run it: a good mesh gives the pieces' volumes as
// JSON and writes them out; every kind of bad input is refused by name with
// exit code 2; the game's 26 foods are listed and written out by name.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/geometry/ClosedMesh.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/ObjFile.h"

namespace {

// One finished run of the tool. exitCode stays -1 when the run never started or did not exit
// normally, so it cannot be mistaken for the codes 0, 1 and 2 the tests expect.
struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};

class MeshSliceTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side out of each
    // other's files. The folder is emptied first because a process id can come round again with
    // leftovers still there.
    dir_ = std::filesystem::temp_directory_path() /
           ("meshslice-test-" + std::to_string(static_cast<long>(getpid())) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a file into the test's folder and returns its path. Binary mode keeps bytes such as
  // "\r\n" as given, and the unnamed stream closes at the end of its statement, so the text is on
  // disk before the tool is started.
  std::string File(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Runs the tool through the shell, taking stdout from the pipe and stderr from a file so that
  // the two can be checked apart. The arguments reach the shell as they stand: callers put paths
  // in single quotes, and those paths must hold no single quote themselves.
  ToolRun Meshslice(const std::string& arguments) {
    ToolRun r;
    const std::string errPath = (dir_ / "stderr.txt").string();
    const std::string command = std::string("'") + MESHSLICE_EXE + "' " + arguments + " 2>'" + errPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    // pclose waits for the command to end, so stderr.txt is complete when it is read below. It
    // returns a wait status, from which the exit code still has to be unpacked.
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errPath);
    std::stringstream s;
    s << err.rdbuf();
    r.err = s.str();
    return r;
  }

  std::filesystem::path dir_;
};

// A unit cube written as quads, with negative indices on one face and every
// corner form on others.
const char* const kCube = R"(# a unit cube
o cube
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
v 0 0 1
v 1 0 1
v 1 1 1
v 0 1 1
vt 0 0
vt 1 0
vt 1 1
vn 0 0 -1
f 1 4 3 2
f 5/1 6/2 7/3 8/1
f 1//1 2//1 6//1 5//1
f -5 -1 -2 -6
f 2/1/1 3/2/1 7/3/1 6/1/1
f 1 5 8 4
)";

// In the cube, the face "-5 -1 -2 -6" counts back from the eighth vertex: -5 is vertex 4, and the
// whole face is 4 8 7 3, the side at y = 1. A misread index would open the mesh or change its
// volume of 1.
TEST_F(MeshSliceTool, CutsACubeAndWritesThePieces) {
  const std::string cube = File("cube.obj", kCube);
  // The plane is 2x = 0.6, so the cut lies at x = 0.3. The piece on the side the normal points to
  // comes first, with volume 0.7. If D were taken as a distance along a unit normal, the cut would
  // be at 0.6 and the volumes 0.4 and 0.6.
  const ToolRun r = Meshslice("'" + cube + "' --plane 2 0 0 0.6 --out '" + (dir_ / "pieces").string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_NEAR(report["input_volume"].get<double>(), 1.0, 1e-9);
  ASSERT_EQ(report["pieces"].size(), 2u);
  EXPECT_NEAR(report["pieces"][0]["volume"].get<double>(), 0.7, 1e-6);
  EXPECT_NEAR(report["pieces"][1]["volume"].get<double>(), 0.3, 1e-6);
  // Each written file is read back and held against its own entry in the report, so the JSON and
  // the files cannot drift apart. Being closed means the cut itself was covered with faces.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(report["pieces"][i]["closed"].get<bool>());
    std::ifstream in(dir_ / "pieces" / ("piece_" + std::to_string(i) + ".obj"));
    std::stringstream s;
    s << in.rdbuf();
    const eng::ObjReadResult piece = eng::ReadObj(s.str());
    ASSERT_TRUE(piece.ok()) << piece.message;
    EXPECT_EQ(piece.mesh.triangleCount(), report["pieces"][i]["triangles"].get<std::size_t>());
    EXPECT_NEAR(eng::MeshVolume(piece.mesh), report["pieces"][i]["volume"].get<double>(), 1e-6);
    EXPECT_TRUE(eng::IsClosedMesh(piece.mesh));
  }
  // Normals too large or too small to square are still planes: x = 0.5.
  for (const char* plane : {"1e300 0 0 5e299", "1e-200 0 0 5e-201"}) {
    SCOPED_TRACE(plane);
    // Squaring 1e300 overflows a double and squaring 1e-200 gives 0, yet D divided by the normal's
    // length is 0.5 both times. Without --out the report alone is asked for.
    const ToolRun scaled = Meshslice("'" + cube + "' --plane " + plane);
    ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
    const nlohmann::json pieces = nlohmann::json::parse(scaled.out)["pieces"];
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0]["volume"].get<double>(), 0.5, 1e-6);
  }
  // A plane that misses: no pieces, still a good answer.
  const ToolRun miss = Meshslice("'" + cube + "' --plane 0 1 0 5");
  // The cube ends at y = 1 and the plane is y = 5. Code 0 tells a miss apart from refused input,
  // which gives 2.
  ASSERT_EQ(miss.exitCode, 0);
  EXPECT_TRUE(nlohmann::json::parse(miss.out)["pieces"].empty());
}

TEST_F(MeshSliceTool, RefusesBadInputWithExitCodeTwo) {
  const std::string cube = File("cube.obj", kCube);
  std::string open(kCube);
  // Cuts off the last face, the side at x = 0, together with its line end. The five faces left are
  // valid OBJ, so only the hole can be the reason for refusal.
  open.erase(open.rfind("f 1 5 8 4"));
  // The same cube with every face turned inwards.
  std::string insideOut;
  {
    std::istringstream lines(kCube);
    for (std::string line; std::getline(lines, line);) {
      // Searching backwards from position 0 can match only there, which makes this a test for
      // lines starting with "f ".
      if (line.rfind("f ", 0) == 0) {
        std::istringstream words(line.substr(2));
        std::vector<std::string> corners;
        for (std::string c; words >> c;) corners.push_back(c);
        // Reversing the corner order turns "f 1 4 3 2" into "f 2 3 4 1", which flips the way the
        // face looks. Corners are moved as whole words, so "5/1" keeps its texture index, and the
        // mesh stays closed.
        line = "f";
        for (auto c = corners.rbegin(); c != corners.rend(); ++c) line += " " + *c;
      }
      insideOut += line + "\n";
    }
  }
  // message is a part of the expected stderr text, not the whole of it.
  struct Case {
    const char* name;
    std::string arguments;
    std::string message;
  };
  // The File calls run while this array is built, so the input files exist before the first run.
  // none.obj is deliberately never written.
  const Case cases[] = {
      {"missing file", std::string("'") + (dir_ / "none.obj").string() + "' --plane 1 0 0 0", "cannot read"},
      {"not an OBJ", std::string("'") + File("png.obj", "\x89PNG\r\n\x1a\n....") + "' --plane 1 0 0 0", "is not an OBJ statement"},
      {"empty", std::string("'") + File("empty.obj", "# nothing\n") + "' --plane 1 0 0 0", "no faces"},
      {"open mesh", std::string("'") + File("open.obj", open) + "' --plane 1 0 0 0.5", "not closed"},
      {"NaN coordinate", std::string("'") + File("nan.obj", "v 0 0 nan\nv 1 0 0\nv 0 1 0\nf 1 2 3\n") + "' --plane 1 0 0 0",
       "line 1: 'v' needs 3 finite numbers"},
      {"index out of range", std::string("'") + File("range.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n") + "' --plane 1 0 0 0",
       "line 4: vertex index '4'"},
      {"inside out", std::string("'") + File("inside_out.obj", insideOut) + "' --plane 1 0 0 0.5", "the mesh is inside out"},
      {"zero normal", std::string("'") + cube + "' --plane 0 0 0 1", "the plane's normal is zero"},
      {"infinite normal", std::string("'") + cube + "' --plane inf 0 0 1", "must be finite"},
      {"no plane", std::string("'") + cube + "'", "--plane NX NY NZ D is needed"},
      {"a word for a number", std::string("'") + cube + "' --plane 1 0 zero 1", "zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun r = Meshslice(c.arguments);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Refused input must leave stdout empty, so a reader of the JSON never gets half a report.
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST_F(MeshSliceTool, ListsTheGamesFoodsAndExportsEachAsAClosedMesh) {
  const ToolRun list = Meshslice("--list-foods");
  ASSERT_EQ(list.exitCode, 0) << list.err;
  std::vector<std::string> names;
  std::istringstream lines(list.out);
  for (std::string line; std::getline(lines, line);) names.push_back(line);
  // getline yields no extra entry for the final line end, so 26 lines are 26 names. The count is
  // asserted because the indexing below relies on it.
  ASSERT_EQ(names.size(), 26u);
  EXPECT_EQ(names.front(), "Avocado");
  EXPECT_EQ(names[13], "WaterMelon");
  EXPECT_EQ(names.back(), "Zucchini");

  // The exported mesh reads back closed, with the volume of a food.
  const std::string path = (dir_ / "lemon.obj").string();
  const ToolRun out = Meshslice("--food Lemon --export '" + path + "'");
  ASSERT_EQ(out.exitCode, 0) << out.err;
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const eng::ObjReadResult lemon = eng::ReadObj(text.str());
  ASSERT_TRUE(lemon.ok()) << lemon.message;
  EXPECT_TRUE(eng::IsClosedMesh(lemon.mesh));
  // Only a lower bound: it rules out an empty or flat mesh without fixing the lemon's size.
  EXPECT_GT(eng::MeshVolume(lemon.mesh), 0.001);

  const ToolRun unknown = Meshslice("--food Durian --export '" + (dir_ / "d.obj").string() + "'");
  // An unknown food gives 1, not the 2 of a refused mesh or plane, and must not leave a file
  // behind.
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.err.find("unknown food 'Durian'"), std::string::npos) << unknown.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "d.obj"));
}

}  // namespace
