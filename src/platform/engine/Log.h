#pragma once
// The one log sink of the program. Lines are always kept in a small in-memory
// ring so tests can read them; whether they are also printed is a switch that
// the running game turns off at start.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  // Every line is one line: control bytes in it (a newline or escape sequence
  // inside a path, a URL or a name the player gave) are written as \x0a and
  // so on, so outside text can never forge or hide a line.
  static std::string OneLine(std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  // A warning the player must see even while printing is switched off (a save
  // that cannot be written, a screenshot not taken): printed once, kept as usual.
  static void WarnUser(std::string_view text);

  // Printing to standard error; the kept lines are recorded either way.
  // Prints a kept line as it would have been printed with output on.
  static void Echo(const LogLine& line);
  static void SetOutputEnabled(bool enabled);
  static bool IsOutputEnabled();
  // Keeps printing whatever the game switches (the program's --log option).
  static void SetOutputForced(bool forced);

  // Takes in the shape builders' problem lines, which geometry (below the
  // engine) cannot log itself. The program and every engine call it at start.
  static void CollectShapeProblems();

  // What tests read.
  static const std::deque<LogLine>& Lines();
  static void Clear();
  static bool Contains(std::string_view text, LogLevel level);
  static bool Contains(std::string_view text);
  static std::size_t Count(std::string_view text);

  static constexpr std::size_t kKeptLines = 4096;
};

}  // namespace eng
