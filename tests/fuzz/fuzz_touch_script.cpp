// Feeds the touch-script reader (the program's --script) arbitrary bytes.
// Beyond not crashing (and no overflow under the sanitizers), it checks that a
// refusal always says why in printable text only, so a bad file never puts
// raw bytes on the player's terminal, and that whatever it accepts is a
// script the game can play: frames in range and in order, fingers 0 to 3,
// each finger down before it moves or lifts, keys the game knows, and a
// recording's header that reads back the same when written out. The same
// bytes go through the file reader too (the program's path: a file on disk),
// which must come to the same answer as parsing them in memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/input/TouchScript.h"

namespace {

// The bytes as a file, then read back by the loader.
bool LoadThroughFile(std::string_view text, eng::input::TouchScript& out, std::string& error) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz-touch-script-" + std::to_string(::getpid()))).string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) __builtin_trap();
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size()) __builtin_trap();
  std::fclose(f);
  const bool ok = eng::input::TouchScript::Load(path, out, error);
  std::remove(path.c_str());
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using eng::input::ScriptedEvent;
  using eng::input::TouchScript;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TouchScript script;
  std::string error;
  const bool parsed = TouchScript::Parse(text, script, error);
  TouchScript loaded;
  std::string loadError;
  const bool fromFile = LoadThroughFile(text, loaded, loadError);
  if (fromFile != parsed || loadError != error) __builtin_trap();
  if (parsed) {
    const auto a = script.Ordered(), b = loaded.Ordered();
    if (a.size() != b.size()) __builtin_trap();
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].frame != b[i].frame || a[i].kind != b[i].kind || a[i].finger != b[i].finger ||
          a[i].line != b[i].line || a[i].keepsPosition != b[i].keepsPosition || a[i].key != b[i].key ||
          std::memcmp(&a[i].position, &b[i].position, sizeof a[i].position) != 0)
        __builtin_trap();
  }
  if (!parsed) {
    if (error.empty()) __builtin_trap();
    for (char c : error)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) __builtin_trap();
    return 0;
  }
  std::string recheck;
  if (!script.Check(recheck)) __builtin_trap();
  std::int64_t previous = 1;
  for (const ScriptedEvent& e : script.Ordered()) {
    if (e.frame < previous || e.frame > TouchScript::kMaxFrame) __builtin_trap();
    previous = e.frame;
    if (e.kind != ScriptedEvent::Kind::Back && (e.finger < 0 || e.finger >= TouchScript::kFingers)) __builtin_trap();
    // A key pressed or let go is one the game knows.
    const bool isKey = e.kind == ScriptedEvent::Kind::Press || e.kind == ScriptedEvent::Kind::Release;
    if (isKey && TouchScript::KeyName(e.key)[0] == '\0') __builtin_trap();
  }
  // A recording's header, written out and read back, says the same.
  const eng::input::ReplayHeader& h = script.header();
  TouchScript again;
  if (!TouchScript::Parse(TouchScript::HeaderLines(h), again, recheck)) __builtin_trap();
  const eng::input::ReplayHeader& g = again.header();
  if (g.version != h.version || g.hasSeed != h.hasSeed || g.seed != h.seed || g.screenWidth != h.screenWidth ||
      g.screenHeight != h.screenHeight || g.language != h.language || g.step != h.step || g.frames != h.frames)
    __builtin_trap();
  return 0;
}
