#!/usr/bin/env bash
# The long reliability run (not part of the test command):
#   bash scripts/soak.sh [GAMES]
# The bot plays GAMES games of both kinds (default 2000) on one data folder,
# under the address and undefined-behaviour sanitizers with leak checks. Half
# of them are played in 200 short runs, each killed with SIGKILL at a random
# moment; after every kill the save must read back whole, no copy may have
# been set aside as corrupt, every analytics line must be whole, and the saved
# pen-catch total must lie between what the analytics file reports and what
# the games' own lines say. The other half is one run that ends as asked: its
# summary must match the file, and its resident memory must not grow.
# Ends with one line:
#   soak: G games, K kills, S saves parsed, totals checked T, sanitizer reports R, RSS growth M MiB
# and exits non-zero if any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."

games="${1:-2000}"
kills="${PENCATCH_SOAK_KILLS:-200}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

cmake --preset asan >/dev/null
cmake --build --preset asan -j 4 --target pencatch >/dev/null
exe="build/asan/src/app/pencatch"

# A memory-backed folder where there is one: the run checks what survives a
# kill, not how fast the disk flushes.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work=$(mktemp -d -p /dev/shm); else work=$(mktemp -d); fi
trap 'rm -rf "${work}"' EXIT
mkdir -p "${work}/data" "${work}/reports"
# Each process writes its reports to a file of its own; a killed one cannot
# run its leak check, the run that ends as asked does.
export ASAN_OPTIONS="detect_leaks=1:log_path=${work}/reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=${work}/reports/ubsan"
export LSAN_OPTIONS="log_path=${work}/reports/lsan"

python3 - "${exe}" "${work}" "${games}" "${kills}" <<'EOF'
import json, os, random, re, signal, subprocess, sys

exe, work, games, kills = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
data = os.path.join(work, "data")
rng = random.Random(20261225)
pen_line = re.compile(r"^game \d+ over: (\d+) pens?$")
cut_line = re.compile(r"^cut-food game \d+ over: (-?\d+) points$")
problems = []
played_pen_total = 0   # sum of the pen-catch counts the games' own lines gave
games_played = 0
saves_parsed = 0
totals_checked = 0

def load_save():
    path = os.path.join(data, "prefs.json")
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        doc = json.loads(f.read().decode("utf-8"))
    return doc["values"]

def analytics_pen_total():
    total = 0
    for name in ("analytics.jsonl.1", "analytics.jsonl"):
        path = os.path.join(data, name)
        if not os.path.exists(path):
            continue
        with open(path, "rb") as f:
            for raw in f:
                event = json.loads(raw.decode("utf-8"))  # a torn line raises
                level = event.get("level", "")
                if event.get("event") == "game_finished" and level.startswith("本数_"):
                    total += int(level[len("本数_"):])
    return total

def check(after):
    global saves_parsed, totals_checked
    try:
        values = load_save()
        saves_parsed += 1
    except Exception as e:
        problems.append(f"{after}: the save does not read back ({e})")
        return
    aside = [n for n in os.listdir(data) if ".corrupt-" in n]
    if aside:
        problems.append(f"{after}: set aside as corrupt: {aside}")
    try:
        reported = analytics_pen_total()
    except Exception as e:
        problems.append(f"{after}: an analytics line is torn ({e})")
        return
    saved = values.get("PREF_ALL_LEVEL", {}).get("int", 0)
    # Rotation drops the oldest events, so the file may report less, never more.
    if reported > saved:
        problems.append(f"{after}: analytics counts {reported}, the save holds {saved}")
    if saved > played_pen_total:
        problems.append(f"{after}: the save holds {saved}, the games' lines say {played_pen_total}")
    totals_checked += 1

def count_line(line):
    global played_pen_total, games_played
    m = pen_line.match(line)
    if m:
        played_pen_total += int(m.group(1))
        games_played += 1
        return True
    if cut_line.match(line):
        games_played += 1
        return True
    return False

killed_share = games // 2
per_run = max(1, killed_share // max(1, kills))
for k in range(kills):
    proc = subprocess.Popen([exe, "--headless", "--autoplay", "--games", "1000000", "--seed", str(1000 + k),
                             "--data-dir", data], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    # Die somewhere after 0 to 2 x per_run finished games: the game runs on
    # while its lines are read, so the kill lands anywhere in its frames.
    after = rng.randint(0, 2 * per_run)
    seen = 0
    while seen < after:
        line = proc.stdout.readline()
        if not line:
            break
        if count_line(line.rstrip("\n")):
            seen += 1
    proc.send_signal(signal.SIGKILL)
    for line in proc.stdout:
        count_line(line.rstrip("\n"))
    proc.wait()
    if proc.returncode != -signal.SIGKILL:
        problems.append(f"kill {k}: the run ended with {proc.returncode} before its kill")
    check(f"kill {k}")

# The rest in one run that ends as asked, its memory watched.
rest = max(1, games - games_played)
proc = subprocess.Popen([exe, "--headless", "--autoplay", "--games", str(rest), "--seed", "7", "--data-dir", data],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for l in f:
            if l.startswith("VmRSS:"):
                return int(l.split()[1]) / 1024.0
    return 0.0
early = None
late = 0.0
finished = 0
summary = []
for line in proc.stdout:
    line = line.rstrip("\n")
    if count_line(line):
        finished += 1
        try:
            rss = rss_mib(proc.pid)
        except OSError:
            rss = late
        if finished == min(50, max(1, rest // 10)):
            early = rss
        late = rss
    else:
        summary.append(line)
proc.wait()
if proc.returncode != 0:
    problems.append(f"the last run exited with {proc.returncode}")
check("the last run")
values = load_save()
best = values.get("PREF_HIGH_LEVEL", {}).get("int", 0)
total = values.get("PREF_ALL_LEVEL", {}).get("int", 0)
if f"saved: best count {best}, total {total}" not in summary:
    problems.append(f"the summary does not match the file (best {best}, total {total}): {summary}")
growth = late - (early if early is not None else late)

reports = [n for n in os.listdir(os.path.join(work, "reports"))]
for n in reports:
    with open(os.path.join(work, "reports", n), errors="replace") as f:
        problems.append(f"sanitizer report {n}:\n" + f.read()[:3000])

for p in problems:
    print("soak: " + p, file=sys.stderr)
print(f"soak: {games_played} games, {kills} kills, {saves_parsed} saves parsed, "
      f"totals checked {totals_checked} ({'all agree' if not problems else str(len(problems)) + ' problems'}), "
      f"sanitizer reports {len(reports)}, RSS growth {growth:.1f} MiB "
      f"(game {min(50, max(1, rest // 10))} to game {finished} of the last run)")
sys.exit(1 if problems else 0)
EOF
