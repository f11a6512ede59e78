// meshslice: cut a closed Wavefront OBJ mesh by the plane n.x = d, as the
// cut-food game's knife does, and print the pieces as JSON:
//   {"input_volume": V, "pieces": [{"volume": v, "triangles": n, "closed": true, ...}]}
// Exit codes: 0 done, 1 a food that is not available, 2 bad input (a file
// that is not a closed OBJ mesh, an inside-out mesh, a zero or non-finite
// plane, bad options).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "FoodCatalogue.h"
#include "platform/geometry/ClosedMesh.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/geometry/ObjFile.h"

namespace {

constexpr int kFoodUnavailable = 1;
constexpr int kBadInput = 2;
// A file of exactly this size is still accepted. The type is the one file_size returns.
constexpr std::uintmax_t kMaxFileBytes = 512u * 1024u * 1024u;

// Hands the code back so a caller can report and leave in one statement. Messages go to the error
// stream, which keeps standard output for the JSON or the list of names.
int Fail(int code, const std::string& message) {
  std::cerr << "meshslice: " << message << "\n";
  return code;
}

// A failed open leaves the stream in a failed state, so the one check at the end covers that as
// well. Binary mode keeps the line ends as they were written.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// The result points into the table that lives as long as the program, so nobody has to free it;
// null means no food has exactly this name.
const meshslice::FoodModel* FindFood(const std::string& name) {
  for (const meshslice::FoodModel& food : meshslice::FoodModels())
    if (food.name == name) return &food;
  return nullptr;
}

int ListFoods() {
  if (meshslice::FoodModels().empty()) return Fail(kFoodUnavailable, "no food models are built into this tool yet");
  for (const meshslice::FoodModel& food : meshslice::FoodModels()) std::cout << food.name << "\n";
  return 0;
}

int ExportFood(const std::string& name, const std::string& path) {
  if (meshslice::FoodModels().empty()) return Fail(kFoodUnavailable, "no food models are built into this tool yet");
  const meshslice::FoodModel* food = FindFood(name);
  // The name is checked before the file is opened, so a misspelt food does not create or empty
  // anything at the path.
  if (!food) return Fail(kFoodUnavailable, "unknown food '" + name + "' (--list-foods shows them)");
  if (!WriteFile(path, eng::WriteObj(food->build()))) return Fail(kBadInput, "cannot write " + path);
  return 0;
}

// Needs four plane values, which main checks before calling. The cheap checks of the plane come
// first, then the file, then the mesh, and the report is printed last, so a run that fails prints
// no JSON.
int Slice(const std::string& inputPath, const std::vector<double>& planeValues, const std::string& outDir) {
  for (const double value : planeValues)
    if (!std::isfinite(value)) return Fail(kBadInput, "the plane's numbers must be finite");
  // Scaled by the normal's largest component first: 1e300 or 1e-200 are
  // good normals, whose squares would overflow or vanish.
  const double largest = std::max({std::abs(planeValues[0]), std::abs(planeValues[1]), std::abs(planeValues[2])});
  if (!(largest > 0.0)) return Fail(kBadInput, "the plane's normal is zero");
  // For the plane 3 0 4 10 the largest is 4, the normal becomes (0.75, 0, 1) with length 1.25, and
  // the distance is 10 / 4 / 1.25 = 2. Dividing D by the same two numbers keeps the plane where it
  // was, now with the unit normal (0.6, 0, 0.8).
  const glm::dvec3 normal = glm::dvec3(planeValues[0], planeValues[1], planeValues[2]) / largest;
  const double length = glm::length(normal);
  const double distance = planeValues[3] / largest / length;
  // The distance can overflow in the division when D is huge and the normal tiny. The limit lies
  // just under the largest float, so the narrowing below stays in range.
  if (!std::isfinite(distance) || std::abs(distance) > 3.0e38)
    return Fail(kBadInput, "the plane's distance is too large for a mesh");
  const eng::Plane plane(glm::vec3(normal / length), static_cast<float>(distance));

  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(inputPath, ec);
  // The error code is tested first, so a missing path is reported here and is_regular_file is not
  // asked about it.
  if (ec || !std::filesystem::is_regular_file(inputPath)) return Fail(kBadInput, "cannot read " + inputPath);
  if (size > kMaxFileBytes) return Fail(kBadInput, inputPath + ": larger than 512 MB");
  std::ifstream in(inputPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // This catches a file that could not be opened. An empty file marks the text stream as failed,
  // not this one, so it goes on to ReadObj as an empty string.
  if (!in) return Fail(kBadInput, "cannot read " + inputPath);

  const eng::ObjReadResult read = eng::ReadObj(text.str());
  if (!read.ok()) return Fail(kBadInput, inputPath + ": " + read.message);
  // Closedness comes before the volume, because the signed sum over the triangles is a volume only
  // when the surface has no holes.
  const eng::EdgeBalance balance = eng::CheckEdgeBalance(read.mesh);
  if (!balance.Closed())
    return Fail(kBadInput, inputPath + ": the mesh is not closed (" + std::to_string(balance.unmatchedEdges) +
                               " edges not matched by a neighbour the other way), so it has no volume to cut");
  const double inputVolume = eng::MeshVolume(read.mesh);
  // Both comparisons are false for NaN as well as for zero, so either one stops here.
  if (!(inputVolume < 0.0) && !(inputVolume > 0.0))
    return Fail(kBadInput, inputPath + ": the mesh encloses no volume, so there is nothing to cut");
  if (inputVolume < 0.0)
    return Fail(kBadInput, inputPath + ": the mesh is inside out (its triangles face inwards, volume " +
                               std::to_string(inputVolume) + "); turn its faces the other way round");


  const eng::SliceResult cut = eng::SliceMesh(read.mesh, plane);
  nlohmann::json report;
  report["input_volume"] = inputVolume;
  // Set as an array up front, so that a cut without pieces would print [] and not null.
  report["pieces"] = nlohmann::json::array();
  for (const eng::SlicePiece& piece : cut.pieces) {
    // Volume and closedness are measured again on each finished piece, so the report describes the
    // result and does not assume it from the input.
    report["pieces"].push_back({{"volume", eng::MeshVolume(piece.mesh)},
                                {"triangles", piece.mesh.triangleCount()},
                                {"closed", eng::IsClosedMesh(piece.mesh)},
                                {"cap_triangles", piece.CapTriangleCount()},
                                {"side", piece.side}});
  }
  if (!outDir.empty()) {
    // A folder that already exists is no error, and files in it with the same names are
    // overwritten.
    std::filesystem::create_directories(outDir, ec);
    if (ec) return Fail(kBadInput, "cannot make the folder " + outDir);
    for (std::size_t i = 0; i < cut.pieces.size(); ++i) {
      // The number in the name is the piece's position in the JSON array, so piece_0.obj belongs
      // to the first entry.
      const std::filesystem::path path = std::filesystem::path(outDir) / ("piece_" + std::to_string(i) + ".obj");
      if (!WriteFile(path, eng::WriteObj(cut.pieces[i].mesh))) return Fail(kBadInput, "cannot write " + path.string());
    }
  }
  std::cout << report.dump() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Cuts a closed Wavefront OBJ mesh by the plane NX*x + NY*y + NZ*z = D and prints the pieces' volumes "
               "as JSON; also writes out the game's food meshes."};
  std::string input, outDir, food, exportPath;
  std::vector<double> plane;
  bool listFoods = false;
  // Not marked as required, since the food options work without a mesh; the check for it comes
  // after them.
  app.add_option("input", input, "the OBJ mesh to cut");
  app.add_option("--plane", plane, "the plane: normal NX NY NZ and distance D")->expected(4);
  app.add_option("--out", outDir, "also write the pieces as DIR/piece_<n>.obj");
  app.add_option("--food", food, "a food by its name in the game (with --export)");
  app.add_option("--export", exportPath, "write the --food mesh to this OBJ file");
  app.add_flag("--list-foods", listFoods, "print the names of the foods");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Asking for help also arrives as a ParseError, with code 0. The library's other codes are
    // turned into 2, so callers see just the codes listed at the top.
    const int code = app.exit(e);
    return code == 0 ? 0 : kBadInput;
  }

  // The listing wins over everything else on the command line, and the food options win over a
  // mesh and a plane.
  if (listFoods) return ListFoods();
  if (!food.empty() || !exportPath.empty()) {
    if (food.empty() || exportPath.empty()) return Fail(kBadInput, "--food and --export go together");
    return ExportFood(food, exportPath);
  }
  if (input.empty()) return Fail(kBadInput, "no input mesh (meshslice IN.obj --plane NX NY NZ D)");
  // The list is empty when --plane was not given, and Slice reads all four entries without
  // checking.
  if (plane.size() != 4) return Fail(kBadInput, "--plane NX NY NZ D is needed");
  return Slice(input, plane, outDir);
}
