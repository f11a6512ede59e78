#include "platform/geometry/ShapeProblems.h"

#include <cstdio>

namespace eng {

namespace {

void PrintToStandardError(ShapeProblemLevel level, std::string_view line) {
  std::fprintf(stderr, "[%s] %.*s\n", level == ShapeProblemLevel::Error ? "error" : "warning",
               static_cast<int>(line.size()), line.data());
}

// A plain function pointer: set before main by the engine's log, read only
// by the builders, so there is no order of construction to get wrong.
ShapeProblemSink gSink = nullptr;

}  // namespace

void SetShapeProblemSink(ShapeProblemSink sink) { gSink = sink; }

void ReportShapeProblem(ShapeProblemLevel level, std::string_view line) {
  (gSink ? gSink : &PrintToStandardError)(level, line);
}

}  // namespace eng
