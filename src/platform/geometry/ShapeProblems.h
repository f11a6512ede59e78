#pragma once
// Where the shape builders say what was wrong with their input (a path of one
// point, an outline of two) when they give an empty mesh instead. Geometry
// has no log of its own: the engine's log puts itself here when the program
// or an engine starts (Log::CollectShapeProblems); until then the lines go to
// standard error.
#include <string_view>

namespace eng {

enum class ShapeProblemLevel { Warning, Error };

using ShapeProblemSink = void (*)(ShapeProblemLevel level, std::string_view line);

// nullptr goes back to standard error.
void SetShapeProblemSink(ShapeProblemSink sink);
void ReportShapeProblem(ShapeProblemLevel level, std::string_view line);

}  // namespace eng
