#!/usr/bin/env python3
"""Turns the balance runs' log lines (tools/balance/report.sh) into
report.html with its PNG plots.

Everything read comes from the game's own log: the pens' releases, their
time in the hand and the catches, the cut-food cuts with their food, request
and error, the games' ends, and the skins' unlocks. Nothing here plays or
models the game. The output depends only on the logs: no dates, no machine
names, and the PNGs carry no software or time stamps, so the same runs give
the same bytes.
"""
import argparse
import html
import math
import os
import re
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import matplotlib.ticker  # noqa: E402

# Only the text's hash of a figure may vary between runs; fix it.
matplotlib.rcParams["svg.hashsalt"] = "pencatch-balance"
matplotlib.rcParams["figure.dpi"] = 100
matplotlib.rcParams["font.size"] = 10

PNG_METADATA = {"Software": None}

RELEASED = re.compile(r"\] pen released: wave (\d+)$")
IN_HAND = re.compile(r"\] pen in the hand: ([0-9.]+) s after the release$")
OUT_OF_HAND = re.compile(r"\] pen out of the hand: ([0-9.]+) s after the release$")
CATCH = re.compile(r"\] catch: ([0-9.]+) s after the release$")
PEN_GAME_OVER = re.compile(r"\] autoplay: game over at (\d+)$")
FOOD = re.compile(r"\] food: (\S+)$")
CUT_START = re.compile(r"\] CutFood start: guests (\d+)$")
CUT = re.compile(r"\] cut: guest (\d+) kind (\d+) asked (\S+) cut (\S+) grade (\S+) points (\d+) error (-?\d+)$")
CUT_END = re.compile(r"\] CutFood end: score (\d+)")
SKIN = re.compile(r"\] skin unlocked: (\d+) after ([0-9.]+) s \(total (\d+), best (\d+)\)$")


def read_lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return [line.rstrip("\n") for line in f]


def pen_games(path):
    """One pen-catch game's pens and its end: (pens, count, ended)."""
    pens = []
    count = None
    for line in read_lines(path):
        if m := RELEASED.search(line):
            pens.append({"wave": int(m[1]), "in": [], "out": [], "catch": None})
        elif pens and (m := IN_HAND.search(line)):
            pens[-1]["in"].append(float(m[1]))
        elif pens and (m := OUT_OF_HAND.search(line)):
            pens[-1]["out"].append(float(m[1]))
        elif pens and (m := CATCH.search(line)):
            pens[-1]["catch"] = float(m[1])
        elif m := PEN_GAME_OVER.search(line):
            count = int(m[1])
    caught = sum(1 for p in pens if p["catch"] is not None)
    if count is None:  # cut off while still catching
        return pens, caught + 1, False
    return pens, count, True


def cut_games(path):
    """A run's cut-food games: [{guests, cuts: [...], timeUp, score}]."""
    games = []
    food = None
    for line in read_lines(path):
        if m := FOOD.search(line):
            food = m[1]
        elif m := CUT_START.search(line):
            games.append({"guests": int(m[1]), "cuts": [], "timeUp": False, "score": None})
        elif games and (m := CUT.search(line)):
            games[-1]["cuts"].append(
                {"food": food, "asked": m[3], "cut": m[4], "grade": m[5], "points": int(m[6]), "error": int(m[7])})
        elif games and line.endswith("] TimeUpEnd"):
            games[-1]["timeUp"] = True
        elif games and (m := CUT_END.search(line)):
            games[-1]["score"] = int(m[1])
    return [g for g in games if g["score"] is not None]


def skin_unlocks(path):
    """{skin: seconds of play until it unlocked} for one player."""
    got = {}
    for line in read_lines(path):
        if m := SKIN.search(line):
            got.setdefault(int(m[1]), float(m[2]))
    return got


def skin_thresholds(header):
    """The skins' unlock rules, read from the game's skin list."""
    text = open(header, encoding="utf-8").read()
    levels = [int(v) for v in re.search(r"legendarySkinLevel\{([^}]*)\}", text)[1].split(",")]
    last_total = int(re.search(r"TOTAL_SKIN_LAST\s*=\s*(\d+)", text)[1])
    return [("total" if i <= last_total else "best", v) for i, v in enumerate(levels)]


def median(values):
    return statistics.median(values) if values else float("nan")


def save(fig, out, name):
    fig.tight_layout()
    fig.savefig(os.path.join(out, name), format="png", metadata=PNG_METADATA)
    plt.close(fig)
    return name


def fmt(value, digits=2):
    if value is None or (isinstance(value, float) and math.isnan(value)):
        return "-"
    return f"{value:.{digits}f}"


def request_label(asked):
    if asked.startswith("pieces:"):
        return f"{asked[7:]} equal pieces"
    share = int(asked)
    low = share // 10 * 10
    return f"{low}-{low + 9} %"


def request_key(label):
    if label.endswith("equal pieces"):
        return (1, int(label.split()[0]))
    return (0, int(label.split("-")[0]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--games", type=int, required=True)
    ap.add_argument("--reactions", nargs="+", required=True)
    ap.add_argument("--aims", nargs="+", required=True)
    ap.add_argument("--guests", nargs="+", type=int, required=True)
    ap.add_argument("--skin-players", type=int, required=True)
    ap.add_argument("--pen-frames", type=int, required=True)
    ap.add_argument("--skin-frames", type=int, required=True)
    ap.add_argument("--skins-header", default="src/skins/SkinListManager.h")
    a = ap.parse_args()
    out = a.out
    os.makedirs(out, exist_ok=True)
    colours = ["#1f77b4", "#2ca02c", "#d62728"]
    plots = []
    tables = []

    # --- Pen catch ---------------------------------------------------------
    pen = {}
    for r in a.reactions:
        games = [pen_games(os.path.join(a.runs, f"pen_r{r}_{i}.log")) for i in range(1, a.games + 1)]
        pen[r] = games

    fig, (ax1, ax2) = plt.subplots(1, 2, figsize=(11, 4.2))
    top = max(c for r in a.reactions for _, c, _ in pen[r])
    for colour, r in zip(colours, a.reactions):
        counts = sorted(c for _, c, _ in pen[r])
        xs = list(range(1, top + 1))
        ax1.step(xs, [100.0 * sum(1 for c in counts if c >= x) / len(counts) for x in xs], where="post",
                 color=colour, label=f"reaction {r} s")
        ax2.hist(counts, bins=range(1, top + 2), histtype="step", color=colour, label=f"reaction {r} s")
    ax1.set(xlabel="count reached", ylabel="% of games reaching it", title="How far players get", xscale="log",
            ylim=(0, 100))
    ax1.grid(alpha=0.3)
    ax1.legend()
    ax2.set(xlabel="count reached", ylabel="games", title="Count at the end of a game", xscale="log")
    for ax in (ax1, ax2):
        ax.set_xticks([t for t in (1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 500) if t <= top * 1.5])
        ax.xaxis.set_major_formatter(matplotlib.ticker.ScalarFormatter())
        ax.xaxis.set_minor_formatter(matplotlib.ticker.NullFormatter())
    ax2.legend()
    plots.append(("The count reached, per reaction speed", save(fig, out, "count_by_reaction.png"),
                  "Left: the share of games still going at each count (log scale). Right: the counts games ended "
                  "at. Games still on after the frame limit are counted at the count they had."))

    rows = []
    for r in a.reactions:
        counts = [c for _, c, _ in pen[r]]
        cut_off = sum(1 for _, _, ended in pen[r] if not ended)
        first = sum(1 for c in counts if c == 1)
        rows.append([f"{r} s", str(len(counts)), fmt(median(counts), 1),
                     str(sorted(counts)[int(0.9 * (len(counts) - 1))]), f"{100.0 * first / len(counts):.0f} %",
                     f"{100.0 * sum(1 for c in counts if c > 20) / len(counts):.0f} %", str(cut_off)])
    tables.append(("Pen catch by reaction speed", ["median reaction", "games", "median count", "90th percentile",
                                                   "lost on the first pen", "past 20", "still on at the limit"],
                   rows))

    # The catch window by wave: when the pen is in the hand, from the pens that fell through it.
    fig, (ax1, ax2) = plt.subplots(1, 2, figsize=(11, 4.2))
    waves = sorted({p["wave"] for r in a.reactions for pens, _, _ in pen[r] for p in pens})
    max_wave = min(max(waves), 40) if waves else 1
    ins, outs, widths, taps, through = {}, {}, {}, {}, {}
    for r in a.reactions:
        for pens, _, _ in pen[r]:
            for p in pens:
                w = p["wave"]
                if w > max_wave or not p["in"]:
                    continue
                ins.setdefault(w, []).append(p["in"][0])
                if p["catch"] is not None:
                    taps.setdefault(w, []).append(p["catch"])
                elif p["out"] and p["out"][-1] > p["in"][0]:
                    outs.setdefault(w, []).append(p["out"][-1])
                    widths.setdefault(w, []).append(p["out"][-1] - p["in"][0])
                    through[w] = through.get(w, 0) + 1
    xs = [w for w in range(1, max_wave + 1) if w in ins]
    ax1.plot(xs, [median(ins[w]) for w in xs], "o-", ms=3, label="pen reaches the hand")
    xo = [w for w in xs if w in outs]
    ax1.plot(xo, [median(outs[w]) for w in xo], "o-", ms=3, label="pen leaves the hand (uncaught pens)")
    xt = [w for w in xs if w in taps]
    ax1.plot(xt, [median(taps[w]) for w in xt], "x", ms=4, color="black", label="catching taps (median)")
    ax1.set(xlabel="wave", ylabel="seconds after the release", title="When a tap catches, by wave (medians)")
    ax1.grid(alpha=0.3)
    ax1.legend(fontsize=8)
    ax2.bar(xo, [1000.0 * median(widths[w]) for w in xo], color="#8c564b")
    for w in xo:
        ax2.annotate(str(through[w]), (w, 1000.0 * median(widths[w])), ha="center", va="bottom", fontsize=6)
    ax2.set(xlabel="wave", ylabel="milliseconds", title="Catch window: time in the hand (median; n above)")
    ax2.grid(alpha=0.3, axis="y")
    plots.append(("The catch window by wave", save(fig, out, "catch_window_by_wave.png"),
                  "A tap catches while the pen is in the hand. Reaching the hand is seen for every pen; leaving it "
                  "only for the pens that fell through uncaught (the last pen of a game), so the window's widths "
                  "rest on fewer pens (the number above each bar). All reaction speeds together."))

    # --- Cut food ----------------------------------------------------------
    cut = {}
    for aim in a.aims:
        for g in a.guests:
            cut[(aim, g)] = cut_games(os.path.join(a.runs, f"cut_a{aim}_g{g}.log"))

    # Cut error by food (percent requests: |cut - asked| in points of percent).
    by_food = {}
    for aim in a.aims:
        for g in a.guests:
            for game in cut[(aim, g)]:
                for c in game["cuts"]:
                    if not c["asked"].startswith("pieces:"):
                        by_food.setdefault(c["food"], {}).setdefault(aim, []).append(abs(c["error"]))
    mid_aim = a.aims[len(a.aims) // 2]
    foods = sorted(by_food, key=lambda f: (-statistics.mean(by_food[f].get(mid_aim, [0])), f))
    fig, ax = plt.subplots(figsize=(11, 4.8))
    width = 0.8 / len(a.aims)
    for k, (colour, aim) in enumerate(zip(colours, a.aims)):
        ax.bar([i + (k - (len(a.aims) - 1) / 2) * width for i in range(len(foods))],
               [statistics.mean(by_food[f][aim]) if by_food[f].get(aim) else 0 for f in foods], width,
               color=colour, label=f"aim spread {aim}")
    ax.set_xticks(range(len(foods)))
    ax.set_xticklabels(foods, rotation=60, ha="right", fontsize=8)
    ax.set(ylabel="mean |error|, percentage points", title="Cut error by food (share requests)")
    ax.grid(alpha=0.3, axis="y")
    ax.legend()
    plots.append(("The cut error by food", save(fig, out, "cut_error_by_food.png"),
                  f"Foods ordered by the middle aim's ({mid_aim}) mean error, hardest first."))
    tables.append(("Cut error by food (share requests, mean |error| in percentage points)",
                   ["food"] + [f"aim {aim}" for aim in a.aims] + ["cuts"],
                   [[f] + [fmt(statistics.mean(by_food[f][aim]), 1) if by_food[f].get(aim) else "-" for aim in a.aims]
                    + [str(sum(len(v) for v in by_food[f].values()))] for f in foods]))

    # Cut error by request.
    by_request = {}
    for aim in a.aims:
        for g in a.guests:
            for game in cut[(aim, g)]:
                for c in game["cuts"]:
                    by_request.setdefault(request_label(c["asked"]), {}).setdefault(aim, []).append(abs(c["error"]))
    requests = sorted(by_request, key=request_key)
    fig, ax = plt.subplots(figsize=(11, 4.2))
    for k, (colour, aim) in enumerate(zip(colours, a.aims)):
        ax.bar([i + (k - (len(a.aims) - 1) / 2) * width for i in range(len(requests))],
               [statistics.mean(by_request[q][aim]) if by_request[q].get(aim) else 0 for q in requests], width,
               color=colour, label=f"aim spread {aim}")
    ax.set_xticks(range(len(requests)))
    ax.set_xticklabels(requests, rotation=30, ha="right")
    ax.set(ylabel="mean |error|", title="Cut error by request")
    ax.grid(alpha=0.3, axis="y")
    ax.legend()
    plots.append(("The cut error by request", save(fig, out, "cut_error_by_request.png"),
                  "Share requests by the asked share; equal-pieces requests by the pieces asked (their error is "
                  "the summed distance of every piece from an equal share, so it runs larger)."))

    # Points per game and time-ups by guest count.
    fig, (ax1, ax2) = plt.subplots(1, 2, figsize=(11, 4.2))
    for k, (colour, aim) in enumerate(zip(colours, a.aims)):
        pos = [i + (k - 1) * 0.25 for i in range(len(a.guests))]
        data = [[game["score"] for game in cut[(aim, g)]] or [0] for g in a.guests]
        b = ax1.boxplot(data, positions=pos, widths=0.2, patch_artist=True, showfliers=False)
        for patch in b["boxes"]:
            patch.set_facecolor(colour)
            patch.set_alpha(0.6)
        ax2.bar(pos, [100.0 * sum(1 for game in cut[(aim, g)] if game["timeUp"]) / max(len(cut[(aim, g)]), 1)
                      for g in a.guests], 0.25, color=colour, label=f"aim spread {aim}")
    for ax in (ax1, ax2):
        ax.set_xticks(range(len(a.guests)))
        ax.set_xticklabels([f"{g} guests" for g in a.guests])
        ax.grid(alpha=0.3, axis="y")
    ax1.set(ylabel="points", title="Points per game (boxes: quartiles)")
    ax2.set(ylabel="% of games", title="Games that ran out of time")
    ax2.legend()
    plots.append(("Points per game and time-ups, by guest count", save(fig, out, "cutfood_by_guests.png"), ""))
    rows = []
    for aim in a.aims:
        for g in a.guests:
            gs = cut[(aim, g)]
            scores = [game["score"] for game in gs]
            served = [len(game["cuts"]) for game in gs]
            rows.append([aim, str(g), str(len(gs)), fmt(median(scores), 0), fmt(statistics.mean(served), 1) if gs else "-",
                         f"{100.0 * sum(1 for game in gs if game['timeUp']) / max(len(gs), 1):.0f} %"])
    tables.append(("Cut food by aim and guests", ["aim spread", "guests", "games", "median points",
                                                  "guests served (mean)", "time-ups"], rows))

    # --- Skins for a median player -----------------------------------------
    rules = skin_thresholds(a.skins_header)
    players = [skin_unlocks(os.path.join(a.runs, f"skins_{i}.log")) for i in range(1, a.skin_players + 1)]
    limit_min = a.skin_frames / 60.0 / 60.0
    order = sorted(range(len(rules)), key=lambda s: (rules[s][0] != "best", rules[s][1]))
    fig, ax = plt.subplots(figsize=(11, 4.2))
    rows = []
    for i, s in enumerate(order):
        times = [p[s] / 60.0 for p in players if s in p]
        ax.scatter([i] * len(times), times, s=10, color="#7f7f7f", alpha=0.6)
        if len(times) * 2 > len(players):
            ax.plot([i - 0.3, i + 0.3], [median(times + [math.inf] * (len(players) - len(times)))] * 2, color="black")
        if len(times) < len(players):
            ax.annotate(f"{len(players) - len(times)} of {len(players)}\nnot yet", (i, limit_min), ha="center",
                        va="top", fontsize=8, color="#d62728")
        rows.append([str(s), f"{rules[s][0]} {rules[s][1]}", f"{len(times)} of {len(players)}",
                     fmt(median(times + [math.inf] * (len(players) - len(times))) if len(times) * 2 > len(players)
                         else None, 1)])
    ax.set_xticks(range(len(order)))
    ax.set_xticklabels([f"skin {s}\n{rules[s][0]} {rules[s][1]}" for s in order], fontsize=8)
    ax.set_ylim(0, limit_min * 1.02)
    ax.set(ylabel="minutes of play", title=f"When each skin unlocks, median player (dots: {len(players)} players; "
                                           f"bar: median; followed for {limit_min:.0f} min)")
    ax.grid(alpha=0.3, axis="y")
    plots.append(("How long until each skin unlocks (median player)", save(fig, out, "skin_unlocks.png"),
                  "Pen catch only, reaction 0.25 s, from a new save; the minutes count all the time in the game "
                  "(menus and results too)."))
    tables.append(("Skins for a median player", ["skin", "unlocked by", "players who got it", "median minutes"],
                   rows))

    # --- The page ----------------------------------------------------------
    parts = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8"><title>Pen Catch balance report</title>',
             "<style>body{font-family:sans-serif;max-width:1150px;margin:2em auto;color:#222}"
             "table{border-collapse:collapse;margin:1em 0}td,th{border:1px solid #ccc;padding:2px 8px;"
             "text-align:right}th{background:#eee}img{max-width:100%}</style></head><body>",
             "<h1>Pen Catch balance report</h1>",
             f"<p>{a.games} seeded games per setting, played by the player-model bot: pen catch at median reaction "
             f"times {', '.join(a.reactions)} s; cut food at aim spreads {', '.join(a.aims)} (widths of the food) "
             f"with {', '.join(map(str, a.guests))} guests; and {a.skin_players} median players followed from a new "
             f"save for {limit_min:.0f} minutes. A pen-catch game still on after {a.pen_frames // 3600} minutes "
             "is cut off. Everything below is read from the games' own log lines.</p>"]
    for title, image, note in plots:
        parts.append(f"<h2>{html.escape(title)}</h2>")
        if note:
            parts.append(f"<p>{html.escape(note)}</p>")
        parts.append(f'<img src="{html.escape(image)}" alt="{html.escape(title)}">')
    for title, head, rows in tables:
        parts.append(f"<h2>{html.escape(title)}</h2><table><tr>"
                     + "".join(f"<th>{html.escape(h)}</th>" for h in head) + "</tr>")
        for row in rows:
            parts.append("<tr>" + "".join(f"<td>{html.escape(c)}</td>" for c in row) + "</tr>")
        parts.append("</table>")
    parts.append("</body></html>")
    with open(os.path.join(out, "report.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
