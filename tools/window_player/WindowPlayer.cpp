// Plays the game in its real window from outside, as a person would: it looks
// at the screen (pixels read from the X server) and clicks with xdotool. It
// presses Play, catches pens by clicking when one falls into the hand, lets
// one pen drop to end the game, and presses the result button.
//
//   window_player WINDOW_ID CATCHES SHOT_PREFIX
//   window_player WINDOW_ID options SHOT_PREFIX SAVE_FILE
//   window_player WINDOW_ID cutfood SHOT_PREFIX SAVE_FILE [GUESTS]
//   window_player WINDOW_ID cutfood-look SHOT_FILE
//
// The second form visits the option dialog as a new player would: Option,
// effects off and on (printing the save file after each), vibration (the
// notice where the machine cannot vibrate, closed with a click), Escape to
// leave, then Play to show the title still works; then it widens the window
// and opens the dialog once more for a picture.
//
// The third form plays a cut-food game: the Cut food button on the title, a
// mouse drag down through the food for each guest once the request shows
// (the request's panel is watched on screen), the result screen and its
// button back to the title, printing the save file before and after. With
// GUESTS it serves that many guests and then lets the clock run out on the
// others (the result comes at the time-up); on a result too long for its
// window it drags the list up for a second picture.
//
// The fourth form opens the cut-food screen and takes one picture once the
// first request shows (for windows of other shapes).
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

// Cut-food screen points in design units: the request's panel and the food.
constexpr double kRequestX = -205.0, kRequestY = 150.0;
constexpr double kFoodY = -230.0;
// A point of the result panel's band above its list, where the game shows
// nothing of the panel's colour.
constexpr double kResultBandX = 320.0, kResultBandY = 480.0;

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
  // The dialog's body stands 40 above the middle; its rows at 135, 40, -55
  // and -150 within it, the switches on their right.
  ClickDesign(160, 175);  // music: off
  Sleep(600);
  PrintSave(save, "after music off");
  Shot(prefix + "music_off.png");
  ClickDesign(160, 175);  // music: on again
  Sleep(600);
  ClickDesign(160, 80);  // effects: off
  Sleep(600);
  PrintSave(save, "after effects off");
  Shot(prefix + "effects_off.png");
  ClickDesign(160, 80);  // effects: on again
  Sleep(600);
  PrintSave(save, "after effects on");
  // A language change closes the dialog and builds the title anew in it.
  ClickDesign(160, -110);  // language: the next one
  Sleep(1800);
  Shot(prefix + "language_next.png");
  ClickDesign(300, 590);  // Option, in that language
  Sleep(1000);
  Shot(prefix + "options_next_language.png");
  ClickDesign(160, -110);  // language: back to the first
  Sleep(1800);
  Shot(prefix + "language_back.png");
  ClickDesign(300, 590);  // Option
  Sleep(1000);
  ClickDesign(160, -15);  // vibration: this machine cannot
  Sleep(900);
  Shot(prefix + "notice.png");
  ClickDesign(0, -70);  // the notice's OK closes it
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

// A drag of the mouse from one design point to another in `steps` moves.
void DragDesign(double x0, double y0, double x1, double y1, int steps) {
  XWindowAttributes attrs;
  XGetWindowAttributes(gDisplay, gWindow, &attrs);
  gWidth = attrs.width;
  gHeight = attrs.height;
  const double scale = std::min(gWidth / 750.0, gHeight / 1334.0);
  auto px = [&](double x, double y) {
    return std::to_string(static_cast<int>(gWidth / 2.0 + x * scale)) + " " +
           std::to_string(static_cast<int>(gHeight / 2.0 - y * scale));
  };
  const std::string win = std::to_string(gWindow);
  std::string cmd = "xdotool mousemove --window " + win + " " + px(x0, y0) + " mousedown 1";
  for (int i = 1; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    cmd += " sleep 0.02 mousemove --window " + win + " " + px(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
  }
  cmd += " sleep 0.05 mouseup 1";
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "window_player: xdotool failed\n");
}

// A drag that stops short of its end with the button still down, a picture
// of the markers and their line, then the last move and the lift.
void DragHoldShotRelease(double x0, double y0, double x1, double y1, const std::string& shot) {
  XWindowAttributes attrs;
  XGetWindowAttributes(gDisplay, gWindow, &attrs);
  const double scale = std::min(attrs.width / 750.0, attrs.height / 1334.0);
  auto px = [&](double x, double y) {
    return std::to_string(static_cast<int>(attrs.width / 2.0 + x * scale)) + " " +
           std::to_string(static_cast<int>(attrs.height / 2.0 - y * scale));
  };
  const std::string win = std::to_string(gWindow);
  std::string cmd = "xdotool mousemove --window " + win + " " + px(x0, y0) + " mousedown 1";
  for (int i = 1; i <= 10; ++i) {
    const double f = 0.9 * i / 10.0;
    cmd += " sleep 0.02 mousemove --window " + win + " " + px(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
  }
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "window_player: xdotool failed\n");
  // Keep the finger moving a little while the picture is taken: the markers show while it moves.
  const std::string jiggle = "xdotool mousemove --window " + win + " " + px(x0 + (x1 - x0) * 0.92, y0 + (y1 - y0) * 0.92);
  if (std::system(jiggle.c_str()) != 0) std::fprintf(stderr, "window_player: xdotool failed\n");
  Shot(shot);
  const std::string lift = "xdotool mousemove --window " + win + " " + px(x1, y1) + " sleep 0.03 mouseup 1";
  if (std::system(lift.c_str()) != 0) std::fprintf(stderr, "window_player: xdotool failed\n");
}

// The colour at a design point, as 0xRRGGBB.
unsigned long PixelAtDesign(double x, double y) {
  XWindowAttributes attrs;
  XGetWindowAttributes(gDisplay, gWindow, &attrs);
  const double scale = std::min(attrs.width / 750.0, attrs.height / 1334.0);
  const int px = static_cast<int>(attrs.width / 2.0 + x * scale), py = static_cast<int>(attrs.height / 2.0 - y * scale);
  XImage* img = XGetImage(gDisplay, gWindow, px, py, 1, 1, AllPlanes, ZPixmap);
  if (!img) return 0;
  const unsigned long p = XGetPixel(img, 0, 0) & 0xffffff;
  XDestroyImage(img);
  return p;
}

// The request's panel (white) stands over the board while a guest waits for a cut.
bool IsPanelColour(unsigned long p) {
  return ((p >> 16) & 255) > 240 && ((p >> 8) & 255) > 240 && (p & 255) > 226 && (p & 255) < 245;
}

bool RequestShown() {
  // The result screen's wide panel is of the same colour and also covers the right side.
  if (IsPanelColour(PixelAtDesign(kResultBandX, kResultBandY))) return false;
  // A few points of the panel's left part: the text covers some of them at most.
  for (const double dx : {0.0, 20.0, 40.0})
    for (const double dy : {-15.0, 0.0, 30.0}) {
      const unsigned long p = PixelAtDesign(kRequestX + dx, kRequestY + dy);
      if (((p >> 16) & 255) > 240 && ((p >> 8) & 255) > 240 && (p & 255) > 226 && (p & 255) < 245) return true;
    }
  return false;
}

bool WaitFor(bool (*condition)(), double timeout) {
  const double until = Now() + timeout;
  while (Now() < until) {
    if (condition()) return true;
    Sleep(20);
  }
  return false;
}

// The result's stars (filled or empty) show for a moment after a graded cut.
bool StarsShown() {
  for (const double x : {-95.0, 0.0, 95.0}) {
    const unsigned long p = PixelAtDesign(x, 262.0);
    const int r = static_cast<int>((p >> 16) & 255), g = static_cast<int>((p >> 8) & 255), b = static_cast<int>(p & 255);
    const bool filled = std::abs(r - 255) < 14 && std::abs(g - 212) < 14 && b < 30;
    const bool empty = std::abs(r - 216) < 10 && std::abs(g - 210) < 10 && std::abs(b - 200) < 10;
    if (filled || empty) return true;
  }
  return false;
}

bool ResultShown() { return IsPanelColour(PixelAtDesign(kResultBandX, kResultBandY)); }

// The cut-food screen in a window of another shape: one picture of the first request.
int LookAtCutFood(const std::string& shot) {
  Sleep(1500);
  ClickDesign(125, -575);  // Cut food
  if (!WaitFor(RequestShown, 10.0)) return 1;
  Sleep(600);
  Shot(shot);
  return 0;
}

// A cut-food game from the title and back, as a new player plays it: every
// guest served, or only the first `toServe` and then the clock runs out.
int PlayCutFood(const std::string& prefix, const std::string& save, int toServe) {
  Sleep(1500);
  PrintSave(save, "before");
  Shot(prefix + "title.png");
  ClickDesign(125, -575);  // Cut food
  int served = 0, swipes = 0;
  // Each guest: wait for the request, look, swipe down through the food a
  // little off its middle (further off for each guest). The stars say the cut
  // was graded; without them (equal pieces wanted, too few yet) swipe again
  // beside the last line.
  for (int guest = 0; guest < toServe; ++guest) {
    if (!WaitFor(RequestShown, guest == 0 ? 8.0 : 9.0)) break;
    Sleep(400);
    Shot(prefix + "request_" + std::to_string(guest + 1) + ".png");
    double x = (guest % 2 == 0 ? 1 : -1) * (15.0 + 10.0 * guest);
    bool graded = false;
    for (int attempt = 0; attempt < 5 && !graded; ++attempt) {
      if (guest == 0 && attempt == 0)
        DragHoldShotRelease(x, kFoodY + 260, x, kFoodY - 230, prefix + "swipe_line.png");
      else
        DragDesign(x, kFoodY + 260, x, kFoodY - 230, 12);
      ++swipes;
      std::printf("window_player: swipe %d for guest %d\n", attempt + 1, guest + 1);
      std::fflush(stdout);
      if (guest == 0 && attempt == 0) {
        Sleep(1000);
        Shot(prefix + "cut_shares.png");
      }
      graded = WaitFor(StarsShown, 4.0);
      x += 70.0;
    }
    if (!graded) break;
    ++served;
    Sleep(200);
    Shot(prefix + "stars_" + std::to_string(guest + 1) + ".png");
    if (!WaitFor([] { return !RequestShown(); }, 6.0)) break;
  }
  if (served < 9 && WaitFor(RequestShown, 9.0)) {
    // The next guest waits; so does the player, until the time is up.
    Sleep(3000);
    Shot(prefix + "waiting.png");
    std::printf("window_player: waiting for the time-up with %d guests served\n", served);
    std::fflush(stdout);
    WaitFor(ResultShown, 150.0);
  } else {
    WaitFor(ResultShown, 10.0);
  }
  Sleep(2500);  // the count-up of the points
  Shot(prefix + "result.png");
  // Rows beyond the window: drag the list up and look again.
  DragDesign(0, -180, 0, 300, 16);
  Sleep(1500);
  Shot(prefix + "result_scrolled.png");
  ClickDesign(0, -520);  // the result's button: back to the title
  Sleep(2500);
  Shot(prefix + "back_at_title.png");
  PrintSave(save, "after");
  std::printf("window_player: %d guests served with %d swipes\n", served, swipes);
  return toServe == 0 || served > 0 ? 0 : 1;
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
  if (std::string(argv[2]) == "cutfood-look") {
    if (argc < 4) {
      std::fprintf(stderr, "usage: window_player WINDOW_ID cutfood-look SHOT_FILE\n");
      return 2;
    }
    const int code = LookAtCutFood(argv[3]);
    XCloseDisplay(gDisplay);
    return code;
  }
  if (std::string(argv[2]) == "cutfood") {
    if (argc < 5) {
      std::fprintf(stderr, "usage: window_player WINDOW_ID cutfood SHOT_PREFIX SAVE_FILE [GUESTS]\n");
      return 2;
    }
    const long guests = argc > 5 ? std::strtol(argv[5], nullptr, 10) : 9;
    if (guests < 0 || guests > 9) {
      std::fprintf(stderr, "window_player: GUESTS \"%s\" is not a number from 0 to 9\n", argv[5]);
      return 2;
    }
    const int code = PlayCutFood(argv[3], argv[4], static_cast<int>(guests));
    XCloseDisplay(gDisplay);
    return code;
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
  ClickDesign(0, -240);  // the result screen's button
  Sleep(2000);
  Shot(prefix + "again.png");
  std::printf("window_player: %d clicks on falling pens\n", caught);
  XCloseDisplay(gDisplay);
  return noPen ? 1 : 0;
}
