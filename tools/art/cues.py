"""Cues that need no colour: the pans' doneness outlines and state glyphs, the stripes
of a guest's patience running out, the take-off timing marker, and the key caps of
the keyboard help.

Each doneness state has its own outline pattern (dots, dashes, a solid line, a
double line, a zigzag, a heavy line with crosses at the corners) and its own glyph
shape, all drawn light on a dark rim, so they read in greyscale and on any pan.
"""
import math

import style
from out import save
from svg import Svg, circle, g, path, poly, rect, star_points

INK = "#2B1A0C"
LIGHT = "#FFFFFF"
# The outline's colour also helps those who see it; the pattern is what tells.
TINT = {
    "under_a": "#CFE9FA",
    "under_b": "#9FD0F2",
    "good": "#B8F08A",
    "perfect": "#FFE04A",
    "burnt_b": "#FFB07A",
    "burnt_a": "#FF7A6A",
}

W, H = 240, 290   # a pan as built
X0, Y0, X1, Y1 = 10, 10, 230, 280
R = 28


def perimeter_points(step):
    """Points every `step` px along the rounded outline (corners as arcs), clockwise from the top-left."""
    pts = []
    # straight edges and quarter arcs, as (kind, params)
    segs = [
        ("line", (X0 + R, Y0), (X1 - R, Y0)),
        ("arc", (X1 - R, Y0 + R), -90, 0),
        ("line", (X1, Y0 + R), (X1, Y1 - R)),
        ("arc", (X1 - R, Y1 - R), 0, 90),
        ("line", (X1 - R, Y1), (X0 + R, Y1)),
        ("arc", (X0 + R, Y1 - R), 90, 180),
        ("line", (X0, Y1 - R), (X0, Y0 + R)),
        ("arc", (X0 + R, Y0 + R), 180, 270),
    ]
    samples = []
    for s in segs:
        if s[0] == "line":
            (ax, ay), (bx, by) = s[1], s[2]
            n = max(1, int(math.hypot(bx - ax, by - ay)))
            for i in range(n):
                t = i / n
                samples.append((ax + (bx - ax) * t, ay + (by - ay) * t))
        else:
            (cx, cy), a0, a1 = s[1], s[2], s[3]
            n = max(1, int(R * math.pi / 2))
            for i in range(n):
                a = math.radians(a0 + (a1 - a0) * i / n)
                samples.append((cx + R * math.cos(a), cy + R * math.sin(a)))
    dist = 0.0
    last = samples[0]
    pts.append(last)
    for p in samples[1:]:
        dist += math.hypot(p[0] - last[0], p[1] - last[1])
        last = p
        if dist >= step:
            pts.append(p)
            dist = 0.0
    return pts


def rounded(inset=0.0):
    x0, y0, x1, y1, r = X0 + inset, Y0 + inset, X1 - inset, Y1 - inset, max(4.0, R - inset)
    return (f"M{x0 + r},{y0} L{x1 - r},{y0} Q{x1},{y0} {x1},{y0 + r} L{x1},{y1 - r} Q{x1},{y1} {x1 - r},{y1} "
            f"L{x0 + r},{y1} Q{x0},{y1} {x0},{y1 - r} L{x0},{y0 + r} Q{x0},{y0} {x0 + r},{y0} Z")


def outline(state):
    s = Svg(W, H)
    c = TINT[state]
    if state == "under_a":
        # dots: barely started
        for (x, y) in perimeter_points(26):
            s.add(circle(x, y, 8, fill=INK), circle(x, y, 5, fill=c))
    elif state == "under_b":
        # dashes: getting there
        pts = perimeter_points(6)
        for i in range(0, len(pts) - 4, 9):
            seg = pts[i:i + 5]
            d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in seg)
            s.add(path(d, stroke=INK, sw=14), path(d, stroke=c, sw=8))
    elif state == "good":
        # one solid line: take it off now
        s.add(path(rounded(), stroke=INK, sw=16), path(rounded(), stroke=c, sw=9))
    elif state == "perfect":
        # a double line: golden
        s.add(path(rounded(), stroke=INK, sw=16), path(rounded(), stroke=c, sw=9))
        s.add(path(rounded(16), stroke=INK, sw=10), path(rounded(16), stroke=c, sw=5))
    elif state == "burnt_b":
        # a zigzag: too long
        pts = perimeter_points(14)
        zz = []
        for i, (x, y) in enumerate(pts):
            cx, cy = W / 2, H / 2
            dx, dy = x - cx, y - cy
            n = math.hypot(dx, dy) or 1
            k = 6 if i % 2 else -6
            zz.append((x + dx / n * k, y + dy / n * k))
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in zz) + " Z"
        s.add(path(d, stroke=INK, sw=13), path(d, stroke=c, sw=6))
    elif state == "burnt_a":
        # a heavy line with crosses in the corners: burnt
        s.add(path(rounded(), stroke=INK, sw=22), path(rounded(), stroke=c, sw=13))
        for (x, y) in ((X0 + 30, Y0 + 30), (X1 - 30, Y0 + 30), (X0 + 30, Y1 - 30), (X1 - 30, Y1 - 30)):
            d = f"M{x - 14},{y - 14} L{x + 14},{y + 14} M{x + 14},{y - 14} L{x - 14},{y + 14}"
            s.add(path(d, stroke=INK, sw=14), path(d, stroke=c, sw=7))
    return s


GLYPH_NAMES = ["0_under_a", "1_under_b", "2_good", "3_perfect", "4_burnt_b", "5_burnt_a"]


def glyph(i):
    s = Svg(72, 72)
    cx, cy = 36, 36
    disc = [circle(cx, cy, 32, fill=INK), circle(cx, cy, 27, fill=LIGHT)]
    if i == 0:
        # a quarter-filled circle
        s.add(*disc, circle(cx, cy, 19, stroke=INK, sw=5),
              path(f"M{cx},{cy} L{cx},{cy - 19} A19,19 0 0,1 {cx + 19},{cy} Z", fill=INK))
    elif i == 1:
        # a half-filled circle
        s.add(*disc, circle(cx, cy, 19, stroke=INK, sw=5),
              path(f"M{cx},{cy - 19} A19,19 0 0,1 {cx},{cy + 19} Z", fill=INK))
    elif i == 2:
        # a check mark
        s.add(*disc, path("M20,37 L31,48 L52,25", stroke=INK, sw=9))
    elif i == 3:
        # a star
        s.add(*disc, poly(star_points(cx, cy + 1, 21, 9), fill=INK))
    elif i == 4:
        # a warning triangle with a bar
        s.add(*disc, poly([(cx, 14), (58, 54), (14, 54)], fill=INK),
              rect(cx - 3.5, 26, 7, 16, 3, fill=LIGHT), circle(cx, 48, 3.6, fill=LIGHT))
    else:
        # a cross on a dark disc
        s.add(circle(cx, cy, 32, fill=LIGHT), circle(cx, cy, 27, fill=INK),
              path("M23,23 L49,49 M49,23 L23,49", stroke=LIGHT, sw=9))
    return s


def stripes():
    # the same shape as the patience fill, diagonal bands to lay over its last quarter
    s = Svg(320, 40)
    bands = []
    for x in range(-40, 360, 28):
        bands.append(poly([(x, 33), (x + 14, 33), (x + 34, 7), (x + 20, 7)], fill=INK, opacity=0.55))
    s.add(g(bands))
    s.add(rect(7, 7, 306, 26, 13, stroke=INK, sw=3))
    return s


def tick():
    s = Svg(28, 40)
    s.add(poly([(3, 3), (25, 3), (14, 24)], fill=LIGHT, stroke=INK, sw=4), rect(11, 20, 6, 17, 2, fill=INK))
    return s


def band_early():
    # dots, laid over the zone before the best window
    s = Svg(64, 10)
    s.add(g([circle(4 + 8 * i + (4 if j else 0), 3 + 4 * j, 1.7, fill=INK, opacity=0.75)
             for i in range(8) for j in range(2)]))
    return s


def band_late():
    # light slanted stripes, laid over the dark zone after the best window
    s = Svg(64, 10)
    s.add(g([poly([(x, 10), (x + 3, 10), (x + 9, 0), (x + 6, 0)], fill="#FFF3DC", opacity=0.85)
             for x in range(-8, 64, 8)]))
    return s


def band_perfect():
    # a dark frame round the middle half of the window
    s = Svg(64, 14)
    s.add(rect(1.25, 1.25, 61.5, 11.5, stroke=INK, sw=2.5))
    return s


def key_cap():
    s = Svg(240, 80)
    s.add(rect(6, 8, 228, 66, 14, fill="#5A3414"), rect(6, 4, 228, 64, 14, fill="#FFFAEE", stroke=True, sw=4),
          rect(16, 10, 208, 10, 5, fill="#FFFFFF", opacity=0.7))
    return s


def gen():
    for state in TINT:
        save(f"Cue/outline_{state}.svg", outline(state),
             f"Pan outline while the pastry is {state.replace('_', ' ')} (DonenessCue): its pattern tells the doneness without colour.")
    for i, name in enumerate(GLYPH_NAMES):
        save(f"Cue/glyph_{name}.svg", glyph(i),
             f"State glyph {i} at a pan's top-right corner (DonenessCue), a shape per doneness window.")
    save("Cue/patience_stripes.svg", stripes(), "Diagonal stripes over the guest's patience bar in its last quarter.")
    save("Cue/band_early.svg", band_early(), "Dots over the timing marker's zone before the best window (TakeOffTiming).")
    save("Cue/band_late.svg", band_late(), "Stripes over the timing marker's zone after the best window (TakeOffTiming).")
    save("Cue/band_perfect.svg", band_perfect(), "Frame of the timing marker's perfect zone, the best window's middle half.")
    save("Cue/timing_tick.svg", tick(), "Pointer of the take-off timing marker: where on the doneness scale the pastry came off.")
    save("UI/key_cap.svg", key_cap(), "Keyboard key cap behind a key's name in the keyboard help (F1).")
