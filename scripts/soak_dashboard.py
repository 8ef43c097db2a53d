#!/usr/bin/env python3
"""Draws the soak runs of every level and role as one SVG page of four charts: the battle's
length, kills against planes spawned, player planes lost and the star grade, each the mean over
the seeds with the lowest and highest run as a bar, one line per role.
Usage: soak_dashboard.py RUNS.csv OUT.svg"""
import csv
import math
import sys
from collections import defaultdict
from html import escape

ROLE_COLOURS = {1: "#d9480f", 2: "#1971c2", 3: "#2f9e44"}
CHARTS = [
    ("minutes", "battle length (minutes)", lambda r: r["seconds"] / 60.0),
    ("ratio", "planes shot down / spawned", lambda r: r["killed"] / r["spawned"] if r["spawned"] else None),
    ("lost", "player planes lost (no god mode)", lambda r: r["lost"]),
    ("stars", "star grade (0 to 3)", lambda r: r["stars"]),
]
CHART_W, CHART_H = 560, 260
LEFT, RIGHT, TOP, BOTTOM = 60, 20, 40, 40


def read_runs(path):
    runs = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            try:
                runs.append({"level": int(row["level"]), "role": int(row["role"]), "seconds": float(row["seconds"]),
                             "killed": int(row["killed"]), "spawned": int(row["spawned"]),
                             "lost": int(row["lost"]), "stars": int(row["stars"]), "result": row["result"]})
            except (KeyError, ValueError):
                print(f"soak_dashboard: a run without its numbers is left out: {row}", file=sys.stderr)
    return runs


# The top of a value axis and its number of divisions: a round number just above the largest value.
def axis_for(key, largest):
    if key == "stars":
        return 3, 3
    if key == "ratio":
        return 1, 4
    if key == "lost" and largest <= 5:
        top = max(1, math.ceil(largest))
        return top, top
    for scale in (0.1, 1, 10, 100, 1000):
        for step in (1, 2, 2.5, 5):
            if largest <= step * scale * 4:
                return step * scale * 4, 4
    return largest, 4


def chart(runs, levels, key, title, value_of, x0, y0):
    by = defaultdict(list)
    for r in runs:
        v = value_of(r)
        if v is not None:
            by[(r["role"], r["level"])].append(v)
    top, divisions = axis_for(key, max([max(v) for v in by.values()] + [0.001]))
    pw, ph = CHART_W - LEFT - RIGHT, CHART_H - TOP - BOTTOM
    lo, hi = levels[0], levels[-1]
    px = lambda level: x0 + LEFT + (level - lo) * pw / max(1, hi - lo)
    py = lambda v: y0 + TOP + ph - v * ph / top
    out = [f'<text x="{x0 + LEFT}" y="{y0 + 24}" class="title">{escape(title)}</text>']
    for i in range(divisions + 1):
        v = top * i / divisions
        out.append(f'<line x1="{x0 + LEFT}" x2="{x0 + LEFT + pw}" y1="{py(v):.1f}" y2="{py(v):.1f}" class="grid"/>')
        out.append(f'<text x="{x0 + LEFT - 6}" y="{py(v) + 4:.1f}" class="tick" text-anchor="end">{v:g}</text>')
    for level in levels:
        out.append(f'<text x="{px(level):.1f}" y="{y0 + TOP + ph + 16}" class="tick" text-anchor="middle">{level}</text>')
    out.append(f'<text x="{x0 + LEFT + pw / 2}" y="{y0 + CHART_H - 6}" class="tick" text-anchor="middle">level</text>')
    for role, colour in ROLE_COLOURS.items():
        points = []
        for level in levels:
            values = by.get((role, level))
            if not values:
                continue
            mean = sum(values) / len(values)
            x = px(level) + (role - 2) * 4  # side by side, so that equal values stay visible
            out.append(f'<line x1="{x:.1f}" x2="{x:.1f}" y1="{py(min(values)):.1f}" y2="{py(max(values)):.1f}" '
                       f'stroke="{colour}" stroke-width="2" opacity="0.45"/>')
            points.append(f"{x:.1f},{py(mean):.1f}")
            out.append(f'<circle cx="{x:.1f}" cy="{py(mean):.1f}" r="3" fill="{colour}"/>')
        if points:
            out.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    runs = read_runs(sys.argv[1])
    if not runs:
        sys.exit("soak_dashboard: no runs to draw")
    levels = sorted({r["level"] for r in runs})
    seeds = max(len([r for r in runs if r["level"] == l and r["role"] == ro]) for l in levels for ro in ROLE_COLOURS)
    width, height = 2 * CHART_W, 2 * CHART_H + 80
    body = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
            "<style>text{font-family:sans-serif;fill:#222}.title{font-size:15px;font-weight:bold}"
            ".tick{font-size:11px;fill:#555}.grid{stroke:#ddd;stroke-width:1}</style>",
            f'<rect width="{width}" height="{height}" fill="white"/>',
            f'<text x="20" y="28" class="title">Soak runs: every level and role without god mode, {seeds} seed(s) '
            f'each (dot: mean; bar: lowest to highest)</text>']
    for role, colour in ROLE_COLOURS.items():
        x = 20 + (role - 1) * 95
        body.append(f'<rect x="{x}" y="42" width="14" height="14" fill="{colour}"/>')
        body.append(f'<text x="{x + 20}" y="54" class="tick">role {role}</text>')
    for i, (key, title, value_of) in enumerate(CHARTS):
        body += chart(runs, levels, key, title, value_of, (i % 2) * CHART_W, 65 + (i // 2) * CHART_H)
    body.append("</svg>")
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(body) + "\n")


if __name__ == "__main__":
    main()
