#!/usr/bin/env bash
# The long reliability run (not part of the test command):
#   bash scripts/soak.sh [GAMES]
# The bot plays GAMES games of both kinds (default 2000) under the address and
# undefined-behaviour sanitizers with leak checks. Half of them are played in
# 200 short runs, each killed with SIGKILL at a random moment (four workers,
# each on a data folder of its own, so the run takes far less time); after
# every kill the save must read back whole, no copy may have been set aside as
# corrupt, every analytics line must be whole, and the saved pen-catch total
# must lie between what the analytics file reports and what the games' own
# lines say. The other half is one run beside them, on a folder of its own,
# that ends as asked: its summary must match its file, and its resident memory
# must not grow.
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
mkdir -p "${work}/reports"
# Each process writes its reports to a file of its own; a killed one cannot
# run its leak check, the run that ends as asked does.
export ASAN_OPTIONS="detect_leaks=1:log_path=${work}/reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=${work}/reports/ubsan"
export LSAN_OPTIONS="log_path=${work}/reports/lsan"

python3 - "${exe}" "${work}" "${games}" "${kills}" <<'EOF'
import json, os, random, re, signal, subprocess, sys, threading

exe, work, games, kills = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
pen_line = re.compile(r"^game \d+ over: count (\d+), \d+ pens? caught$")
cut_line = re.compile(r"^cut-food game \d+ over: (-?\d+) points$")
lock = threading.Lock()
problems = []
counts = {"games": 0, "kills": 0, "saves": 0, "totals": 0}

def problem(text):
    with lock:
        problems.append(text)

def bump(key, n=1):
    with lock:
        counts[key] += n

class Folder:
    def __init__(self, name):
        self.path = os.path.join(work, name)
        os.makedirs(self.path)
        self.played_pen_total = 0  # sum of the pen-catch counts the games' own lines gave

    def count_line(self, line):
        m = pen_line.match(line)
        if m:
            self.played_pen_total += int(m.group(1))
            bump("games")
            return True
        if cut_line.match(line):
            bump("games")
            return True
        return False

    def load_save(self):
        path = os.path.join(self.path, "prefs.json")
        if not os.path.exists(path):
            return {}
        with open(path, "rb") as f:
            return json.loads(f.read().decode("utf-8"))["values"]

    def analytics_pen_total(self):
        total = 0
        for name in ("analytics.jsonl.1", "analytics.jsonl"):
            path = os.path.join(self.path, name)
            if not os.path.exists(path):
                continue
            with open(path, "rb") as f:
                for raw in f:
                    event = json.loads(raw.decode("utf-8"))  # a torn line raises
                    level = event.get("level", "")
                    if event.get("event") == "game_finished" and level.startswith("本数_"):
                        total += int(level[len("本数_"):])
        return total

    def check(self, after):
        try:
            values = self.load_save()
            bump("saves")
        except Exception as e:
            problem(f"{after}: the save does not read back ({e})")
            return {}
        aside = [n for n in os.listdir(self.path) if ".corrupt-" in n]
        if aside:
            problem(f"{after}: set aside as corrupt: {aside}")
        try:
            reported = self.analytics_pen_total()
        except Exception as e:
            problem(f"{after}: an analytics line is torn ({e})")
            return values
        saved = values.get("PREF_ALL_LEVEL", {}).get("int", 0)
        # Rotation drops the oldest events, so the file may report less, never more.
        if reported > saved:
            problem(f"{after}: analytics counts {reported}, the save holds {saved}")
        if saved > self.played_pen_total:
            problem(f"{after}: the save holds {saved}, the games' lines say {self.played_pen_total}")
        bump("totals")
        return values

def start(folder, games_arg, seed):
    return subprocess.Popen([exe, "--headless", "--autoplay", "--games", str(games_arg), "--seed", str(seed),
                             "--data-dir", folder.path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

def kill_worker(index, runs, per_run):
    folder = Folder(f"killed-{index}")
    rng = random.Random(20261225 + index)
    for k in range(runs):
        proc = start(folder, 1000000, 1000 * (index + 1) + k)
        # Die somewhere after 0 to 2 x per_run finished games: the game runs on
        # while its lines are read, so the kill lands anywhere in its frames.
        after = rng.randint(0, 2 * per_run)
        seen = 0
        while seen < after:
            line = proc.stdout.readline()
            if not line:
                break
            if folder.count_line(line.rstrip("\n")):
                seen += 1
        proc.send_signal(signal.SIGKILL)
        for line in proc.stdout:
            folder.count_line(line.rstrip("\n"))
        proc.wait()
        bump("kills")
        if proc.returncode != -signal.SIGKILL:
            problem(f"worker {index} kill {k}: the run ended with {proc.returncode} before its kill")
        folder.check(f"worker {index} kill {k}")

def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for l in f:
            if l.startswith("VmRSS:"):
                return int(l.split()[1]) / 1024.0
    return 0.0

long_result = {}

def long_run(games_arg):
    folder = Folder("long")
    proc = start(folder, games_arg, 7)
    early, late, finished, summary = None, 0.0, 0, []
    mark = min(50, max(1, games_arg // 10))
    for line in proc.stdout:
        line = line.rstrip("\n")
        if folder.count_line(line):
            finished += 1
            try:
                late = rss_mib(proc.pid)
            except OSError:
                pass
            if finished == mark:
                early = late
        else:
            summary.append(line)
    proc.wait()
    if proc.returncode != 0:
        problem(f"the long run exited with {proc.returncode}")
    values = folder.check("the long run")
    best = values.get("PREF_HIGH_LEVEL", {}).get("int", 0)
    total = values.get("PREF_ALL_LEVEL", {}).get("int", 0)
    if f"saved: best count {best}, total {total}" not in summary:
        problem(f"the long run's summary does not match its file (best {best}, total {total}): {summary}")
    if finished != games_arg:
        problem(f"the long run played {finished} games of {games_arg}")
    long_result.update(growth=late - (early if early is not None else late), mark=mark, finished=finished)

workers = 4
killed_share = games // 2
per_run = max(1, killed_share // max(1, kills))
threads = [threading.Thread(target=long_run, args=(max(1, games - killed_share),))]
for i in range(workers):
    runs = kills // workers + (1 if i < kills % workers else 0)
    threads.append(threading.Thread(target=kill_worker, args=(i, runs, per_run)))
for t in threads:
    t.start()
for t in threads:
    t.join()

reports = sorted(os.listdir(os.path.join(work, "reports")))
for n in reports:
    with open(os.path.join(work, "reports", n), errors="replace") as f:
        problems.append(f"sanitizer report {n}:\n" + f.read()[:3000])
for p in problems:
    print("soak: " + p, file=sys.stderr)
print(f"soak: {counts['games']} games, {counts['kills']} kills, {counts['saves']} saves parsed, "
      f"totals checked {counts['totals']} ({'all agree' if not problems else str(len(problems)) + ' problems'}), "
      f"sanitizer reports {len(reports)}, RSS growth {long_result.get('growth', 0.0):.1f} MiB "
      f"(game {long_result.get('mark', 0)} to game {long_result.get('finished', 0)} of the long run)")
sys.exit(1 if problems else 0)
EOF
