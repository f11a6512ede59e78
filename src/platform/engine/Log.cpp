/*
 * Funnels messages into one process-wide state: a queue of recent lines and two printing switches.
 * Write escapes the text, stores it, then prints the stored copy to standard error if either
 * switch is on. WarnUser builds on Write and prints by itself only when both are off. The search
 * functions look through the stored lines, so a line that was dropped or cleared is no longer
 * found.
 */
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
// Built on first use, so logging from another file's static initialiser works whatever the
// initialisation order.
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

std::string Log::OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare below 0x20 and
    // UTF-8 text would be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

void Log::CollectShapeProblems() { SetShapeProblemSink(&LogShapeProblem); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // Dropping the oldest line before adding one keeps the queue at 4096 lines at most.
  if (s.lines.size() >= kKeptLines) s.lines.pop_front();
  s.lines.push_back({level, OneLine(text)});
  const std::string& line = s.lines.back().text;
  if (s.output || s.forced) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

void Log::Echo(const LogLine& line) {
  if (State().forced) return;  // printed already
  std::fprintf(stderr, "%s%s\n", Prefix(line.level), line.text.c_str());
}

void Log::WarnUser(std::string_view text) {
  auto& s = State();
  Write(LogLevel::Warning, text);
  // Write has just put the escaped line at the back. This test is the opposite of the one in
  // Write, so the line is not printed twice.
  if (!s.output && !s.forced) std::fprintf(stderr, "%s%s\n", Prefix(LogLevel::Warning), s.lines.back().text.c_str());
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
