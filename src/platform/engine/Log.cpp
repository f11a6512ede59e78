#include "platform/engine/Log.h"

#include <cstdio>

#include "platform/geometry/ShapeProblems.h"

namespace eng {
namespace {
struct LogState {
  std::deque<LogLine> lines;
  bool output = true;
  bool forced = false;
};
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

void LogShapeProblem(ShapeProblemLevel level, std::string_view line) {
  Log::Write(level == ShapeProblemLevel::Error ? LogLevel::Error : LogLevel::Warning, line);
}
}  // namespace

void Log::CollectShapeProblems() { SetShapeProblemSink(&LogShapeProblem); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  if (s.lines.size() >= kKeptLines) s.lines.pop_front();
  s.lines.push_back({level, std::string(text)});
  if (s.output || s.forced) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::WarnUser(std::string_view text) {
  auto& s = State();
  Write(LogLevel::Warning, text);
  if (!s.output && !s.forced)
    std::fprintf(stderr, "%s%.*s\n", Prefix(LogLevel::Warning), static_cast<int>(text.size()), text.data());
}

void Log::SetOutputEnabled(bool enabled) { State().output = enabled; }
bool Log::IsOutputEnabled() { return State().output; }
void Log::SetOutputForced(bool forced) { State().forced = forced; }
const std::deque<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

bool Log::Contains(std::string_view text, LogLevel level) {
  for (const auto& l : State().lines)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}
bool Log::Contains(std::string_view text) { return Count(text) > 0; }
std::size_t Log::Count(std::string_view text) {
  std::size_t n = 0;
  for (const auto& l : State().lines)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
