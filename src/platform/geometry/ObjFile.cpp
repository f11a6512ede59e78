/*
 * Turns OBJ text into an indexed mesh and a mesh back into OBJ text. ReadObj walks the text line
 * by line, splitting each with Cursor and checking fields with ParseNumber and ParseIndex, and
 * gathers positions, uvs, normals and a flat list of triangle corners. Once the whole text has
 * parsed, those corners become mesh vertices and indices. The first bad line ends the read with an
 * empty mesh and an error. Indices are checked against the elements read so far, so a face can
 * refer only to lines above it.
 */
#include "platform/geometry/ObjFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace eng {

namespace {

// A quarter of the 32-bit range, so that element and corner counts fit in std::uint32_t and its
// largest value stays free to mean "no index".
constexpr std::size_t kMaxCount = std::numeric_limits<std::uint32_t>::max() / 4;

// Hands out the blank-separated tokens of one line. Tokens are views into the caller's text, so
// that text must outlive them.
struct Cursor {
  std::string_view rest;
  std::string_view Next() {
    std::size_t b = 0;
    // '\r' counts as blank, so lines ending in "\r\n" give the same tokens as those ending in
    // "\n".
    while (b < rest.size() && (rest[b] == ' ' || rest[b] == '\t' || rest[b] == '\r' || rest[b] == '\f' || rest[b] == '\v'))
      ++b;
    std::size_t e = b;
    while (e < rest.size() && !(rest[e] == ' ' || rest[e] == '\t' || rest[e] == '\r' || rest[e] == '\f' || rest[e] == '\v'))
      ++e;
    const std::string_view token = rest.substr(b, e - b);
    // After the last token nothing is left, so further calls give empty tokens. ReadObj relies on
    // this to end its loops and to notice missing numbers.
    rest.remove_prefix(e);
    return token;
  }
};

bool ParseNumber(std::string_view token, double& out) {
  if (token.empty() || token.size() > 64) return false;
  char buffer[65];
  // strtod needs a terminated string, which a view into the text is not, hence the copy; the
  // length check above leaves room for the terminator.
  token.copy(buffer, token.size());
  buffer[token.size()] = '\0';
  char* end = nullptr;
  errno = 0;
  out = std::strtod(buffer, &end);
  // The number must use up the whole token, so "1.5x" is refused rather than read as 1.5.
  if (end != buffer + token.size()) return false;
  // strtod also accepts "nan" and "inf", which are refused here, as are values that would overflow
  // when the caller narrows them to float.
  return std::isfinite(out) && std::abs(out) <= double(std::numeric_limits<float>::max());
}

// An OBJ index: 1-based, or negative counting back from the last element.
bool ParseIndex(std::string_view token, std::size_t count, std::uint32_t& out) {
  if (token.empty() || token.size() > 20) return false;
  bool negative = false;
  std::size_t i = 0;
  if (token[0] == '-' || token[0] == '+') {
    negative = token[0] == '-';
    i = 1;
  }
  if (i == token.size()) return false;
  unsigned long long value = 0;
  for (; i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') return false;
    value = value * 10 + static_cast<unsigned>(token[i] - '0');
    // Checking after each digit keeps value small enough that the next multiplication by ten
    // cannot wrap.
    if (value > kMaxCount) return false;
  }
  if (value == 0 || value > count) return false;
  // The result is zero-based. With a count of 5, "2" gives 1, "-1" gives 4 and "-5" gives 0; the
  // check above has ruled out 0 and anything beyond the count.
  out = static_cast<std::uint32_t>(negative ? count - value : value - 1);
  return true;
}

// 'text', built by appending (GCC 12 warns wrongly about "'" + std::string).
std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  out.append(text.data(), text.size());
  out += '\'';
  return out;
}

// One corner of a face as zero-based indices; the largest value in vt or vn means the corner named
// none.
struct Corner {
  std::uint32_t v = 0, vt = std::numeric_limits<std::uint32_t>::max(), vn = std::numeric_limits<std::uint32_t>::max();
};

}  // namespace

ObjReadResult ReadObj(std::string_view text) {
  ObjReadResult result;
  const auto fail = [&](ObjError error, std::size_t line, std::string message) {
    result.mesh = MeshData{};
    result.error = error;
    result.line = line;
    result.message = line > 0 ? "line " + std::to_string(line) + ": " + message : message;
    return result;
  };
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uvs;
  std::vector<Corner> corners;  // three per triangle
  std::vector<Corner> face;
  bool anyUv = false, anyNormal = false;

  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline consumes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    Cursor cursor{line};
    const std::string_view keyword = cursor.Next();
    if (keyword.empty()) continue;
    if (keyword == "v" || keyword == "vn" || keyword == "vt") {
      const int needed = keyword == "vt" ? 2 : 3;
      double value[3] = {0.0, 0.0, 0.0};
      for (int k = 0; k < needed; ++k)
        if (!ParseNumber(cursor.Next(), value[k]))
          return fail(ObjError::kBadNumber, lineNumber, Quoted(keyword) + " needs " +
                                                            std::to_string(needed) + " finite numbers");
      // Further fields, such as the w of a position, are dropped but must still be numbers: "v 1 2
      // 3 x" is refused.
      for (std::string_view extra = cursor.Next(); !extra.empty(); extra = cursor.Next()) {
        double ignored;
        if (!ParseNumber(extra, ignored)) return fail(ObjError::kBadNumber, lineNumber, "a number that is not finite");
      }
      if (positions.size() + normals.size() + uvs.size() >= kMaxCount)
        return fail(ObjError::kTooLarge, lineNumber, "too many vertices");
      if (keyword == "v") positions.emplace_back(value[0], value[1], value[2]);
      else if (keyword == "vn") normals.emplace_back(value[0], value[1], value[2]);
      else uvs.emplace_back(value[0], value[1]);
      continue;
    }
    if (keyword == "f") {
      face.clear();
      for (std::string_view token = cursor.Next(); !token.empty(); token = cursor.Next()) {
        Corner c;
        const std::size_t s1 = token.find('/');
        const std::string_view vPart = token.substr(0, s1);
        if (!ParseIndex(vPart, positions.size(), c.v))
          return fail(ObjError::kBadIndex, lineNumber, "vertex index " + Quoted(vPart) + " is not one of the " +
                                                           std::to_string(positions.size()) + " positions so far");
        // In "7//3" the text after the first slash is "/3", so tPart is empty and nPart is "3".
        // "7/" has neither a texture index nor a second slash and is malformed; "7/2/" fails
        // because an empty normal index does not parse.
        if (s1 != std::string_view::npos) {
          const std::string_view after = token.substr(s1 + 1);
          const std::size_t s2 = after.find('/');
          const std::string_view tPart = after.substr(0, s2);
          if (!tPart.empty()) {
            if (!ParseIndex(tPart, uvs.size(), c.vt))
              return fail(ObjError::kBadIndex, lineNumber, "texture index " + Quoted(tPart) + " out of range");
            anyUv = true;
          }
          if (s2 != std::string_view::npos) {
            const std::string_view nPart = after.substr(s2 + 1);
            if (!ParseIndex(nPart, normals.size(), c.vn))
              return fail(ObjError::kBadIndex, lineNumber, "normal index " + Quoted(nPart) + " out of range");
            anyNormal = true;
          } else if (tPart.empty()) {
            return fail(ObjError::kBadIndex, lineNumber, "corner " + Quoted(token) + " is malformed");
          }
        }
        face.push_back(c);
      }
      if (face.size() < 3) return fail(ObjError::kBadFace, lineNumber, "a face needs at least three corners");
      // The fan below adds 3 * (n - 2) corners for n in the face, so counting 3 * n errs on the
      // strict side.
      if (corners.size() + 3 * face.size() >= kMaxCount) return fail(ObjError::kTooLarge, lineNumber, "too many faces");
      // Corners 0 1 2 3 4 become (0, 1, 2), (0, 2, 3) and (0, 3, 4), which keeps the face's
      // winding.
      for (std::size_t k = 1; k + 1 < face.size(); ++k) {
        corners.push_back(face[0]);
        corners.push_back(face[k]);
        corners.push_back(face[k + 1]);
      }
      continue;
    }
    if (keyword == "o" || keyword == "g" || keyword == "s" || keyword == "usemtl" || keyword == "mtllib" ||
        keyword == "l" || keyword == "p" || keyword == "vp")
      continue;
    // The keyword may come from a binary file, so it is shortened and its bytes outside printable
    // ASCII are replaced before it goes into a message.
    std::string shown(keyword.substr(0, 24));
    for (char& ch : shown)
      if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) ch = '?';
    return fail(ObjError::kUnknownStatement, lineNumber, Quoted(shown) + " is not an OBJ statement");
  }
  if (corners.empty()) return fail(ObjError::kEmpty, 0, "no faces: the file holds no triangle mesh");

  MeshData& mesh = result.mesh;
  // This path also keeps positions that no face uses. The one below numbers vertices in order of
  // first use and leaves unused positions out.
  if (!anyUv && !anyNormal) {
    // Positions alone: keep the file's own vertex numbering.
    mesh.positions = std::move(positions);
    mesh.indices.reserve(corners.size());
    for (const Corner& c : corners) mesh.indices.push_back(c.v);
    return result;
  }
  // One vertex per distinct (position, uv, normal) corner, looked up among
  // the vertices already made at that position.
  const std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
  // Two entries per vertex: vertex v has its uv index at 2 * v and its normal index at 2 * v + 1.
  std::vector<std::uint32_t> keyCorner;  // uv and normal index of each vertex made
  std::vector<std::vector<std::uint32_t>> byPosition(positions.size());
  for (const Corner& c : corners) {
    std::uint32_t found = none;
    // Corners match by index, not by value: two vt lines with equal numbers still give two
    // vertices.
    for (const std::uint32_t v : byPosition[c.v])
      if (keyCorner[2 * v] == c.vt && keyCorner[2 * v + 1] == c.vn) {
        found = v;
        break;
      }
    if (found == none) {
      found = static_cast<std::uint32_t>(mesh.positions.size());
      mesh.positions.push_back(positions[c.v]);
      // Once one corner has a uv, each vertex gets one, zero where the file gave none, so uvs
      // stays parallel to positions. Normals follow the same rule.
      if (anyUv) mesh.uvs.push_back(c.vt != none ? uvs[c.vt] : glm::vec2(0.0f));
      if (anyNormal) mesh.normals.push_back(c.vn != none ? normals[c.vn] : glm::vec3(0.0f));
      keyCorner.push_back(c.vt);
      keyCorner.push_back(c.vn);
      byPosition[c.v].push_back(found);
    }
    mesh.indices.push_back(found);
  }
  return result;
}

std::string WriteObj(const MeshData& mesh) {
  std::string out;
  out.reserve(mesh.positions.size() * 40 + mesh.indices.size() * 12);
  char line[160];
  for (const glm::vec3& p : mesh.positions) {
    // A float printed this way takes at most 15 characters, as in -3.40282347e+38, so three of
    // them fit the buffer easily.
    std::snprintf(line, sizeof line, "v %.9g %.9g %.9g\n", double(p.x), double(p.y), double(p.z));
    out += line;
  }
  // Uvs and normals are written only when there is one per position, because the f lines use a
  // single number for all three lists.
  const bool uvs = mesh.uvs.size() == mesh.positions.size() && !mesh.uvs.empty();
  const bool normals = mesh.normals.size() == mesh.positions.size() && !mesh.normals.empty();
  if (uvs)
    for (const glm::vec2& t : mesh.uvs) {
      std::snprintf(line, sizeof line, "vt %.9g %.9g\n", double(t.x), double(t.y));
      out += line;
    }
  if (normals)
    for (const glm::vec3& n : mesh.normals) {
      std::snprintf(line, sizeof line, "vn %.9g %.9g %.9g\n", double(n.x), double(n.y), double(n.z));
      out += line;
    }
  // Adding to t rather than subtracting from the size keeps an empty mesh from wrapping round; one
  // or two indices left over at the end are not written.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    out += 'f';
    for (int k = 0; k < 3; ++k) {
      const unsigned i = mesh.indices[t + k] + 1;
      if (uvs && normals) std::snprintf(line, sizeof line, " %u/%u/%u", i, i, i);
      else if (uvs) std::snprintf(line, sizeof line, " %u/%u", i, i);
      else if (normals) std::snprintf(line, sizeof line, " %u//%u", i, i);
      else std::snprintf(line, sizeof line, " %u", i);
      out += line;
    }
    out += '\n';
  }
  return out;
}

}  // namespace eng
