/*
 * Builds lists of frame-stamped input events, either by chained calls or from text, and writes
 * events and header values back as script lines. Loading reads the bytes under a size cap and
 * hands them to the parser, which splits each line into words, tries it as an event or a header
 * line, and collects the result in a local script. Events are stored in the order they were given,
 * which need not be frame order, so the finger check walks a sorted copy. The chained builders
 * check nothing themselves: a script built in code has to be passed to the check separately.
 */
#include "platform/input/TouchScript.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/input/TouchSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace eng::input {

namespace {

// Stripping '\r' as well lets files with CRLF line ends parse like those with plain newlines.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The returned views point into the caller's text, which must outlive them. Trimming before each
// word makes runs of blanks count as one separator, and a blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (!(s = Trim(s)).empty()) {
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    words.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
  return words;
}

bool ToInt(std::string_view word, std::int64_t& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // Demanding that the whole word was used refuses "30x"; a number too big for 64 bits fails
  // through `ec`.
  return ec == std::errc() && ptr == end;
}

bool ToFloat(std::string_view word, float& value) {
  // No floating-point from_chars in every standard library we build with.
  const std::string text(word);
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  // The end test refuses trailing characters such as "12px", and isfinite refuses "inf", "nan" and
  // values that overflow a float, such as "1e99".
  return end == text.c_str() + text.size() && !text.empty() && std::isfinite(value);
}

// A word of the file as an error line shows it: quoted, with anything that
// is not plain printable ASCII (NUL, control bytes, binary garbage) written as
// \xNN, and long words cut, so a bad file never puts raw bytes on a terminal.
std::string Quote(std::string_view s, std::size_t maxShown = 40) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (std::size_t i = 0; i < s.size() && i < maxShown; ++i) {
    // Through unsigned char, a byte such as 0xE3 gives the digit indexes 14 and 3 and prints as
    // \xe3; a negative char would index outside the table.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      quoted += static_cast<char>(c);
    } else {
      quoted += "\\x";
      quoted += kDigits[c >> 4];
      quoted += kDigits[c & 0xF];
    }
  }
  if (s.size() > maxShown) quoted += "...";
  quoted += '"';
  return quoted;
}

// `frame` + `n` without overflow: past the end stays at the end, which Check
// then refuses as beyond kMaxFrame.
std::int64_t FramesOn(std::int64_t frame, std::int64_t n) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  // Comparing against `kTop - n` keeps the test itself from overflowing, provided `n` is not
  // negative, as with the callers here.
  return frame > kTop - n ? kTop : frame + n;
}

}  // namespace

// Stores the event unchecked, at the end of the list whatever its frame; Ordered and Check deal
// with order and soundness later.
TouchScript& TouchScript::Add(ScriptedEvent e) {
  events_.push_back(e);
  return *this;
}

TouchScript& TouchScript::Down(std::int64_t frame, int finger, const glm::vec2& p) {
  return Add({frame, ScriptedEvent::Kind::Down, finger, p, false, 0});
}
TouchScript& TouchScript::Move(std::int64_t frame, int finger, const glm::vec2& p) {
  return Add({frame, ScriptedEvent::Kind::Move, finger, p, false, 0});
}
TouchScript& TouchScript::Up(std::int64_t frame, int finger, const glm::vec2& p) {
  return Add({frame, ScriptedEvent::Kind::Up, finger, p, false, 0});
}
// The zero position is only a filler: `keepsPosition` tells readers to ignore it, and EventLine
// then writes no coordinates.
TouchScript& TouchScript::Up(std::int64_t frame, int finger) {
  return Add({frame, ScriptedEvent::Kind::Up, finger, glm::vec2(0.0f), true, 0});
}
TouchScript& TouchScript::Cancel(std::int64_t frame, int finger) {
  return Add({frame, ScriptedEvent::Kind::Cancel, finger, glm::vec2(0.0f), true, 0});
}
TouchScript& TouchScript::Tap(std::int64_t frame, int finger, const glm::vec2& p) {
  return Down(frame, finger, p).Up(FramesOn(frame, 1), finger, p);
}
// Drag(60, 0, {100, 100}, {400, 100}, 10) goes down in frame 60, moves in frames 61 to 70 (i = 5
// puts x at 250 in frame 65) and lifts in frame 71.
TouchScript& TouchScript::Drag(std::int64_t frame, int finger, const glm::vec2& from, const glm::vec2& to, int frames) {
  Down(frame, finger, from);
  for (int i = 1; i <= frames; ++i)
    Move(FramesOn(frame, i), finger, from + (to - from) * (static_cast<float>(i) / frames));
  // With `frames` zero or negative the loop adds no moves, and the max still puts the lift one
  // frame after the press, at `to`.
  return Up(FramesOn(frame, std::int64_t{std::max(frames, 0)} + 1), finger, to);
}
TouchScript& TouchScript::Back(std::int64_t frame) { return Add({frame, ScriptedEvent::Kind::Back, 0, {}, false, 0}); }
TouchScript& TouchScript::Hide(std::int64_t frame) { return Add({frame, ScriptedEvent::Kind::Hide, 0, {}, false, 0}); }
TouchScript& TouchScript::Show(std::int64_t frame) { return Add({frame, ScriptedEvent::Kind::Show, 0, {}, false, 0}); }

TouchScript& TouchScript::Press(std::int64_t frame, unsigned key) {
  ScriptedEvent e{frame, ScriptedEvent::Kind::Press, 0, {}, false, 0};
  // The braces above stop at `line`, which leaves `key` at its default of 0, so it is set here.
  e.key = key;
  return Add(e);
}
TouchScript& TouchScript::Release(std::int64_t frame, unsigned key) {
  ScriptedEvent e{frame, ScriptedEvent::Kind::Release, 0, {}, false, 0};
  e.key = key;
  return Add(e);
}

// Matches exactly one key bit: a mask with several bits set gives "", the same as no key.
const char* TouchScript::KeyName(unsigned key) {
  if (key == static_cast<unsigned>(Key::Space)) return "space";
  if (key == static_cast<unsigned>(Key::S)) return "s";
  return "";
}

namespace {

// Compares with KeyName's own spellings, so reading and writing cannot drift apart. A new key has
// to be added both there and to this list; 0 means the name is unknown.
unsigned KeyNamed(std::string_view name) {
  for (unsigned key : {static_cast<unsigned>(Key::Space), static_cast<unsigned>(Key::S)})
    if (name == TouchScript::KeyName(key)) return key;
  return 0;
}

// A float written so that reading it back gives the same float.
std::string Exact(float v) {
  char text[32];
  // Nine significant digits are enough to tell any two floats apart. The longest results, like
  // "-1.23456789e-38", fit the buffer easily.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

}  // namespace

std::string TouchScript::HeaderLines(const ReplayHeader& h) {
  std::string lines;
  if (!h.version.empty()) lines += "version " + h.version + "\n";
  // `hasSeed` decides, not the value, because 0 is a valid seed. The numeric fields below are left
  // out when they are 0, which their parser would refuse anyway.
  if (h.hasSeed) lines += "seed " + std::to_string(h.seed) + "\n";
  if (h.screenWidth > 0) lines += "screen " + std::to_string(h.screenWidth) + " " + std::to_string(h.screenHeight) + "\n";
  if (!h.language.empty()) lines += "language " + h.language + "\n";
  if (h.step > 0) lines += "step " + std::to_string(h.step) + "\n";
  if (h.frames > 0) lines += "frames " + std::to_string(h.frames) + "\n";
  return lines;
}

// Gives one line without a newline, such as "30 down 0 375 667"; the caller adds the line end. A
// tap has no form of its own here, since it is stored as a down and an up.
std::string TouchScript::EventLine(const ScriptedEvent& e) {
  const std::string frame = std::to_string(e.frame) + " ";
  const std::string finger = " " + std::to_string(e.finger);
  const std::string at = " " + Exact(e.position.x) + " " + Exact(e.position.y);
  switch (e.kind) {
    case ScriptedEvent::Kind::Down: return frame + "down" + finger + at;
    case ScriptedEvent::Kind::Move: return frame + "move" + finger + at;
    case ScriptedEvent::Kind::Up: return frame + "up" + finger + (e.keepsPosition ? "" : at);
    case ScriptedEvent::Kind::Cancel: return frame + "cancel" + finger;
    case ScriptedEvent::Kind::Back: return frame + "back";
    case ScriptedEvent::Kind::Hide: return frame + "hide";
    case ScriptedEvent::Kind::Show: return frame + "show";
    case ScriptedEvent::Kind::Press: return frame + "press " + KeyName(e.key);
    case ScriptedEvent::Kind::Release: return frame + "release " + KeyName(e.key);
  }
  // Reached only if `kind` holds a value outside the enum.
  return frame;
}

std::vector<ScriptedEvent> TouchScript::Ordered() const {
  std::vector<ScriptedEvent> ordered = events_;
  // The sort must be stable: when a finger lifts and goes down again in one frame, the two events
  // make sense only in the order given.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return ordered;
}

// Looks at each event because the list may be out of frame order; an empty script gives 0, which
// is below the first valid frame.
std::int64_t TouchScript::lastFrame() const {
  std::int64_t last = 0;
  for (const ScriptedEvent& e : events_) last = std::max(last, e.frame);
  return last;
}

// Replays the events in frame order while tracking which fingers are down, and stops at the first
// one that does not fit. `error` is written only on failure. A finger still down at the end is
// accepted.
bool TouchScript::Check(std::string& error) const {
  std::array<bool, kFingers> down{};
  for (const ScriptedEvent& e : Ordered()) {
    const std::string where = e.line > 0 ? "touch script line " + std::to_string(e.line) + ": "
                                         : "touch script, frame " + std::to_string(e.frame) + ": ";
    if (e.frame < 1 || e.frame > kMaxFrame) {
      error = where + "frames count from 1 to " + std::to_string(kMaxFrame);
      return false;
    }
    // These kinds carry no finger, so only their frame is checked. A new kind without a finger
    // belongs in this list, or it would be judged as an act of finger 0.
    if (e.kind == ScriptedEvent::Kind::Back || e.kind == ScriptedEvent::Kind::Hide ||
        e.kind == ScriptedEvent::Kind::Show || e.kind == ScriptedEvent::Kind::Press ||
        e.kind == ScriptedEvent::Kind::Release)
      continue;
    // Must come before the lookup below, which uses the finger as an array index.
    if (e.finger < 0 || e.finger >= kFingers) {
      error = where + "finger " + std::to_string(e.finger) + " is not one of 0 to " + std::to_string(kFingers - 1);
      return false;
    }
    bool& isDown = down[static_cast<std::size_t>(e.finger)];
    const std::string finger = "finger " + std::to_string(e.finger);
    if (e.kind == ScriptedEvent::Kind::Down) {
      if (isDown) {
        error = where + finger + " is already down";
        return false;
      }
      isDown = true;
      continue;
    }
    if (!isDown) {
      error = where + finger + " is not down";
      return false;
    }
    // Up and Cancel both free the finger number for a later Down; Move leaves it held.
    if (e.kind != ScriptedEvent::Kind::Move) isDown = false;
  }
  return true;
}

namespace {

// Lives across all lines of one parse, so a repeated header is caught wherever it stands.
struct HeaderSeen {
  bool version = false, seed = false, screen = false, language = false, step = false, frames = false;
};

// A short word of letters, digits, dots and dashes (a version, a language).
bool PlainWord(std::string_view w) {
  // A word of 32 characters passes and one of 33 does not. The ranges are spelled out so that the
  // result does not depend on the locale; '_' and '+' pass too.
  if (w.empty() || w.size() > 32) return false;
  for (char c : w)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
          c == '_' || c == '+'))
      return false;
  return true;
}

// A line that says what a recording was made with. True when it is one; false
// with `why` set when it is one but malformed, false with `why` empty when it
// is not a header line at all.
bool ParseHeaderLine(const std::vector<std::string_view>& w, ReplayHeader& h, HeaderSeen& seen, std::string& why) {
  // Needs at least one word, which Parse ensures by skipping blank lines.
  const std::string_view name = w[0];
  // Finds the flag for this header name; a null pointer means the word is no header, and the
  // function returns with `why` still empty.
  bool* once = name == "version"    ? &seen.version
               : name == "seed"     ? &seen.seed
               : name == "screen"   ? &seen.screen
               : name == "language" ? &seen.language
               : name == "step"     ? &seen.step
               : name == "frames"   ? &seen.frames
                                    : nullptr;
  if (!once) return false;
  if (*once) {
    why = Quote(name) + " is given twice";
    return false;
  }
  *once = true;
  // Reads word `i` into `v` and tests it against both bounds, inclusive. The bounds used below
  // also make the later casts to narrower types lossless.
  auto whole = [&](std::size_t i, std::int64_t lo, std::int64_t hi, std::int64_t& v) {
    return i < w.size() && ToInt(w[i], v) && v >= lo && v <= hi;
  };
  std::int64_t a = 0, b = 0;
  if (name == "version" || name == "language") {
    if (w.size() != 2 || !PlainWord(w[1])) {
      why = Quote(name) + " is written \"" + std::string(name) + " <word>\"";
      return false;
    }
    (name == "version" ? h.version : h.language) = std::string(w[1]);
  } else if (name == "seed") {
    if (w.size() != 2 || !whole(1, 0, std::numeric_limits<std::uint32_t>::max(), a)) {
      why = "\"seed\" is written \"seed <whole number from 0 to 4294967295>\"";
      return false;
    }
    h.hasSeed = true;
    h.seed = static_cast<std::uint32_t>(a);
  } else if (name == "screen") {
    if (w.size() != 3 || !whole(1, 1, 100000, a) || !whole(2, 1, 100000, b)) {
      why = "\"screen\" is written \"screen <width> <height>\" in pixels, 1 to 100000";
      return false;
    }
    h.screenWidth = static_cast<int>(a);
    h.screenHeight = static_cast<int>(b);
  } else if (name == "step") {
    if (w.size() != 2 || !whole(1, 1, 1000, a)) {
      why = "\"step\" is written \"step <frames per second from 1 to 1000>\"";
      return false;
    }
    h.step = static_cast<int>(a);
  } else {
    // Only "frames" can get here, since the lookup above let through just the six known names. A
    // name added there needs its own branch before this one.
    if (w.size() != 2 || !whole(1, 1, TouchScript::kMaxFrame, a)) {
      why = "\"frames\" is written \"frames <whole number from 1 to " + std::to_string(TouchScript::kMaxFrame) + ">\"";
      return false;
    }
    h.frames = a;
  }
  return true;
}

}  // namespace

// Fills a local script and moves it to `out` only once every line and the final check have passed,
// so a failure leaves `out` as it was.
bool TouchScript::Parse(std::string_view text, TouchScript& out, std::string& error) {
  TouchScript script;
  HeaderSeen seen;
  std::int64_t previousFrame = 1;
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // On a last line without a newline, `eol` is npos: the line takes all that is left, and the
    // text becomes empty to end the loop.
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> w = Words(line);
    if (w.empty()) continue;

    const std::string at = "touch script line " + std::to_string(lineNo) + ": ";
    auto fail = [&](const std::string& why) {
      error = at + why;
      return false;
    };
    // Used only to tell event lines, which start with a number, from header lines.
    std::int64_t number = 0;
    if (!ToInt(w[0], number)) {
      std::string why;
      if (ParseHeaderLine(w, script.header_, seen, why)) continue;
      // With `why` empty the word is neither number nor header, and control falls through to the
      // frame test below, which reports it.
      if (!why.empty()) return fail(why);
    }
    ScriptedEvent e;
    e.line = lineNo;
    if (!ToInt(w[0], e.frame) || e.frame < 1 || e.frame > kMaxFrame)
      return fail("the frame " + Quote(w[0]) + " is not a whole number from 1 to " + std::to_string(kMaxFrame));
    // Equal frames are fine. Header lines never reach this point, so they can stand between events
    // without affecting the order.
    if (e.frame < previousFrame)
      return fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(previousFrame));
    previousFrame = e.frame;
    if (w.size() < 2) return fail("an action is missing after the frame");

    const std::string_view action = w[1];
    // Has to succeed before `finger` or `position` runs, because those index `w` without looking
    // at its size; the || chains below rely on this order.
    auto want = [&](std::size_t lo, std::size_t hi, const char* form) {
      if (w.size() >= lo && w.size() <= hi) return true;
      error = at + Quote(action) + " is written " + form;
      return false;
    };
    auto finger = [&]() {
      std::int64_t f = 0;
      if (!ToInt(w[2], f) || f < 0 || f >= kFingers) {
        error = at + "the finger " + Quote(w[2]) + " is not one of 0 to " + std::to_string(kFingers - 1);
        return false;
      }
      e.finger = static_cast<int>(f);
      return true;
    };
    auto position = [&]() {
      if (!ToFloat(w[3], e.position.x) || !ToFloat(w[4], e.position.y)) {
        error = at + "the position " + Quote(std::string(w[3]) + " " + std::string(w[4])) + " is not two numbers";
        return false;
      }
      return true;
    };

    if (action == "back" || action == "hide" || action == "show") {
      const char* usage = action == "back" ? "\"<frame> back\"" : action == "hide" ? "\"<frame> hide\"" : "\"<frame> show\"";
      if (!want(2, 2, usage)) return false;
      e.kind = action == "back" ? ScriptedEvent::Kind::Back
               : action == "hide" ? ScriptedEvent::Kind::Hide
                                  : ScriptedEvent::Kind::Show;
      script.Add(e);
    } else if (action == "down" || action == "move" || action == "tap") {
      if (!want(5, 5, "\"<frame> <action> <finger> <x> <y>\"") || !finger() || !position()) return false;
      e.kind = action == "move" ? ScriptedEvent::Kind::Move : ScriptedEvent::Kind::Down;
      // Frame 2147483647 is valid for a plain down, but the lift of a tap would land one past it.
      if (action == "tap" && e.frame == kMaxFrame)
        return fail("a tap lifts in the next frame, and frame " + std::to_string(kMaxFrame) + " is the last");
      script.Add(e);
      if (action == "tap") {
        // Copying the event keeps its finger, position and line number, so an error about the lift
        // still names the tap's line. The lift is stored at once, possibly ahead of later lines
        // for the earlier frame.
        ScriptedEvent up = e;
        up.kind = ScriptedEvent::Kind::Up;
        up.frame = e.frame + 1;
        script.Add(up);
      }
    } else if (action == "up") {
      if (!want(3, 5, "\"<frame> up <finger>\" or \"<frame> up <finger> <x> <y>\"") || !finger()) return false;
      // Four words pass the range test above but hold an x without a y, and `position` would read
      // a fifth word that is not there.
      if (w.size() == 4) return fail("\"up\" takes both x and y, or neither");
      e.kind = ScriptedEvent::Kind::Up;
      e.keepsPosition = w.size() == 3;
      if (!e.keepsPosition && !position()) return false;
      script.Add(e);
    } else if (action == "cancel") {
      if (!want(3, 3, "\"<frame> cancel <finger>\"") || !finger()) return false;
      e.kind = ScriptedEvent::Kind::Cancel;
      e.keepsPosition = true;
      script.Add(e);
    } else if (action == "press" || action == "release") {
      if (!want(3, 3, action == "press" ? "\"<frame> press <key>\"" : "\"<frame> release <key>\"")) return false;
      e.kind = action == "press" ? ScriptedEvent::Kind::Press : ScriptedEvent::Kind::Release;
      e.key = KeyNamed(w[2]);
      if (e.key == 0) return fail("the key " + Quote(w[2]) + " is not space or s");
      script.Add(e);
    } else {
      return fail("unknown action " + Quote(action) +
                  " (down, move, up, cancel, tap, back, hide, show, press or release)");
    }
  }
  // Finger order can be judged only now, with all events known. Two taps of finger 0 in frame 30
  // sort as down, down, up, up, and the second down is refused.
  if (!script.Check(error)) return false;
  out = std::move(script);
  return true;
}

bool TouchScript::Load(const std::string& path, TouchScript& out, std::string& error) {
  // Passing the path's full length as the limit shows it uncut, while odd bytes are still escaped.
  const std::string name = "touch script " + Quote(path, path.size());
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = name + " cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat st {};
  // Asks about the open descriptor, so the answer concerns the same file that is read below. If
  // fstat fails, the zeroed `st` is no folder and the general message is used.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
    error = name + (S_ISDIR(st.st_mode) ? " is a folder, not a file" : " is not a file");
    ::close(fd);
    return false;
  }
  // A pipe is read too (a script made on the fly), within the same limit.
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built before the close, which could change errno.
      error = name + " cannot be read (" + std::strerror(errno) + ")";
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    // Counts the bytes actually read, since a pipe has no size to ask for in advance. Testing
    // before the append keeps `text` within the limit; a file of exactly kMaxFileBytes passes.
    if (text.size() + static_cast<std::size_t>(n) > kMaxFileBytes) {
      error = name + " is too large (over " + std::to_string(kMaxFileBytes) + " bytes)";
      ::close(fd);
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Errors from here on name the line but not the path.
  return Parse(text, out, error);
}

}  // namespace eng::input
