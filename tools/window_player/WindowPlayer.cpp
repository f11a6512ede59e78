// Plays the game in its real window from outside, as a person would: it looks
// at the screen (pixels read from the X server) and clicks with xdotool. It
// presses Play, catches pens by clicking when one falls into the hand, lets
// one pen drop to end the game, and presses the result button.
//
//   window_player WINDOW_ID CATCHES SHOT_PREFIX
//   window_player WINDOW_ID options SHOT_PREFIX SAVE_FILE
//
// The second form visits the option dialog as a new player would: Option,
// effects off and on (printing the save file after each), vibration (the
// notice where the machine cannot vibrate, closed with a click), Escape to
// leave, then Play to show the title still works; then it widens the window
// and opens the dialog once more for a picture.
//
// Positions are fractions of the window, from the game's portrait layout, or
// design units (750 x 1334, origin at the centre, y up) for the dialogs.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

Display* gDisplay = nullptr;
Window gWindow = 0;
int gWidth = 0, gHeight = 0;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Click(double fx, double fy) {
  const int x = static_cast<int>(fx * gWidth), y = static_cast<int>(fy * gHeight);
  const std::string cmd = "xdotool mousemove --window " + std::to_string(gWindow) + " " + std::to_string(x) + " " +
                          std::to_string(y) + " click 1";
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "window_player: xdotool failed\n");
}

void Shot(const std::string& path) {
  const std::string cmd = "import -window " + std::to_string(gWindow) + " " + path;
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "window_player: screenshot failed\n");
  std::printf("window_player: screenshot %s\n", path.c_str());
}

// A point of the design area (origin at the centre, y up), which the game
// shows whole and centred, widened along the window's longer side.
void ClickDesign(double x, double y) {
  XWindowAttributes attrs;
  XGetWindowAttributes(gDisplay, gWindow, &attrs);
  gWidth = attrs.width;
  gHeight = attrs.height;
  const double scale = std::min(gWidth / 750.0, gHeight / 1334.0);
  Click((gWidth / 2.0 + x * scale) / gWidth, (gHeight / 2.0 - y * scale) / gHeight);
}

void Key(const char* key) {
  const std::string cmd = "xdotool key --window " + std::to_string(gWindow) + " " + key;
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "window_player: xdotool failed\n");
}

void PrintSave(const std::string& path, const char* when) {
  std::printf("window_player: save file %s:\n", when);
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, f)) std::printf("  %s", line);
    std::fclose(f);
  } else {
    std::printf("  (none yet)\n");
  }
  std::fflush(stdout);
}

// The option dialog, as a new player meets it.
int VisitOptions(const std::string& prefix, const std::string& save) {
  Sleep(1500);
  Shot(prefix + "title.png");
  ClickDesign(300, 590);  // Option
  Sleep(1000);
  Shot(prefix + "options.png");
  ClickDesign(160, 30);  // effects: off
  Sleep(600);
  PrintSave(save, "after effects off");
  Shot(prefix + "effects_off.png");
  ClickDesign(160, 30);  // effects: on again
  Sleep(600);
  PrintSave(save, "after effects on");
  ClickDesign(160, -90);  // vibration: this machine cannot
  Sleep(900);
  Shot(prefix + "notice.png");
  ClickDesign(0, -500);  // a tap anywhere closes the notice
  Sleep(900);
  Key("Escape");  // leaves the options
  Sleep(900);
  Shot(prefix + "closed.png");
  ClickDesign(0, -440);  // Play: the title works
  Sleep(800);
  Shot(prefix + "playing.png");
  PrintSave(save, "at the end");
  return 0;
}

// A small box of the window, as 0xRRGGBB pixels.
std::vector<unsigned long> Grab(double fx, double fy, int halfW, int halfH) {
  const int cx = static_cast<int>(fx * gWidth), cy = static_cast<int>(fy * gHeight);
  std::vector<unsigned long> out;
  XImage* img = XGetImage(gDisplay, gWindow, cx - halfW, cy - halfH, 2 * halfW, 2 * halfH, AllPlanes, ZPixmap);
  if (!img) return out;
  for (int y = 0; y < 2 * halfH; ++y)
    for (int x = 0; x < 2 * halfW; ++x) out.push_back(XGetPixel(img, x, y) & 0xffffff);
  XDestroyImage(img);
  return out;
}

int Differing(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const int dr = std::abs(static_cast<int>((a[i] >> 16) & 255) - static_cast<int>((b[i] >> 16) & 255));
    const int dg = std::abs(static_cast<int>((a[i] >> 8) & 255) - static_cast<int>((b[i] >> 8) & 255));
    const int db = std::abs(static_cast<int>(a[i] & 255) - static_cast<int>(b[i] & 255));
    if (dr + dg + db > 60) ++n;
  }
  return n;
}

// The box in front of the open hand's palm that a falling pen passes.
constexpr double kWatchX = 0.5, kWatchY = 0.625;
constexpr int kWatchHalfW = 5, kWatchHalfH = 6;

// Waits until the box looks different from the empty hand: a pen is passing.
bool WaitForFallingPen(const std::vector<unsigned long>& emptyHand, double timeout) {
  const double until = Now() + timeout;
  while (Now() < until) {
    if (Differing(Grab(kWatchX, kWatchY, kWatchHalfW, kWatchHalfH), emptyHand) > 8) return true;
    Sleep(2);
  }
  return false;
}

}  // namespace

// Exit codes as the game's: 0 done, 1 failed while running (no display, no
// pen fell), 2 bad usage.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_player WINDOW_ID CATCHES SHOT_PREFIX\n");
    return 2;
  }
  gDisplay = XOpenDisplay(nullptr);
  if (!gDisplay) {
    std::fprintf(stderr, "window_player: no X display\n");
    return 1;
  }
  char* end = nullptr;
  gWindow = static_cast<Window>(std::strtoul(argv[1], &end, 0));
  if (end == argv[1] || *end != '\0') {
    std::fprintf(stderr, "window_player: WINDOW_ID \"%s\" is not a number\n", argv[1]);
    return 2;
  }
  if (std::string(argv[2]) == "options") {
    if (argc < 5) {
      std::fprintf(stderr, "usage: window_player WINDOW_ID options SHOT_PREFIX SAVE_FILE\n");
      return 2;
    }
    const int code = VisitOptions(argv[3], argv[4]);
    XCloseDisplay(gDisplay);
    return code;
  }
  const long catchesAsked = std::strtol(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0' || catchesAsked < 0 || catchesAsked > 1000) {
    std::fprintf(stderr, "window_player: CATCHES \"%s\" is not a number from 0 to 1000\n", argv[2]);
    return 2;
  }
  const int catches = static_cast<int>(catchesAsked);
  const std::string prefix = argv[3];
  XWindowAttributes attrs;
  XGetWindowAttributes(gDisplay, gWindow, &attrs);
  gWidth = attrs.width;
  gHeight = attrs.height;

  Sleep(1500);
  Shot(prefix + "title.png");
  const std::vector<unsigned long> emptyHand = Grab(kWatchX, kWatchY, kWatchHalfW, kWatchHalfH);
  Click(0.5, 0.83);  // Play
  int caught = 0;
  bool noPen = false;
  for (int pen = 0; pen < catches; ++pen) {
    if (!WaitForFallingPen(emptyHand, 6.0)) {
      std::fprintf(stderr, "window_player: no pen fell\n");
      noPen = true;
      break;
    }
    Click(0.5, 0.5);
    if (pen == 0) Shot(prefix + "click.png");
    ++caught;
    std::printf("window_player: clicked for pen %d\n", pen + 1);
    if (pen == 0) Shot(prefix + "catch.png");
    Sleep(1500);  // the caught pen stays in the hand until the next one is placed
  }
  // Let the next pen fall through: the game ends two seconds after its release.
  Sleep(5000);
  Shot(prefix + "result.png");
  Click(0.5, 0.56);  // the result screen's button
  Sleep(2000);
  Shot(prefix + "again.png");
  std::printf("window_player: %d clicks on falling pens\n", caught);
  XCloseDisplay(gDisplay);
  return noPen ? 1 : 0;
}
