// Feeds the touch-script reader (the program's --script) arbitrary bytes.
// Beyond not crashing (and no overflow under the sanitizers), it checks that a
// refusal always says why in printable text only, so a bad file never puts
// raw bytes on the player's terminal, and that whatever it accepts is a
// script the game can play: frames in range and in order, fingers 0 to 3,
// each finger down before it moves or lifts, keys the game knows, and a
// recording's header that reads back the same when written out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using eng::input::ScriptedEvent;
  using eng::input::TouchScript;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TouchScript script;
  std::string error;
  if (!TouchScript::Parse(text, script, error)) {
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
