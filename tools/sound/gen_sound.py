#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Sound/<Name>.wav.

Mono, 16-bit, 22050 Hz. Python standard library only; the random source has a
fixed seed, so a run always writes the same files. Effects get short fades so
they never click; every clip is normalised to about -3 dBFS (peak below -1 dBFS).
MainBGM is an exact number of bars long and its note tails are wrapped around to
the start, so it loops without a seam.

    python3 tools/sound/gen_sound.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
PEAK_DB = -3.0
OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sound"))
TAU = 2 * math.pi


# ------------------------------------------------------------------ building blocks

def silence(sec):
    return [0.0] * int(sec * RATE)


def mix_into(dst, src, at=0.0, gain=1.0, wrap=False):
    i0 = int(at * RATE)
    n = len(dst)
    for i, v in enumerate(src):
        j = i0 + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain
    return dst


def env_adsr(n, a, d, s, r, sus_level=0.7):
    """Attack/decay/sustain/release envelope for n samples (times in seconds)."""
    out = []
    a_n, d_n, r_n = int(a * RATE), int(d * RATE), int(r * RATE)
    s_n = max(0, n - a_n - d_n - r_n)
    for i in range(n):
        if i < a_n:
            e = i / max(1, a_n)
        elif i < a_n + d_n:
            e = 1 - (1 - sus_level) * (i - a_n) / max(1, d_n)
        elif i < a_n + d_n + s_n:
            e = sus_level
        else:
            e = sus_level * max(0.0, 1 - (i - a_n - d_n - s_n) / max(1, r_n))
        out.append(e)
    return out


def tone(freq, sec, partials=((1, 1.0),), decay=6.0, attack=0.004, vib=0.0, glide=None):
    """Additive tone with an exponential decay; partials = ((ratio, amp), ...).
    glide=(f_end) sweeps the fundamental linearly over the note."""
    n = int(sec * RATE)
    out = [0.0] * n
    phase = [0.0] * len(partials)
    a_n = max(1, int(attack * RATE))
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq + (glide - freq) * (i / n)
        if vib:
            f *= 1 + vib * math.sin(TAU * 5.5 * t)
        v = 0.0
        for k, (ratio, amp) in enumerate(partials):
            phase[k] += TAU * f * ratio / RATE
            v += amp * math.sin(phase[k])
        e = math.exp(-decay * t) * min(1.0, i / a_n)
        out[i] = v * e
    return out


def noise(sec, rnd):
    return [rnd.uniform(-1, 1) for _ in range(int(sec * RATE))]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, f0, q, f_end=None):
    """RBJ band-pass biquad; f0 may sweep to f_end over the clip."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    n = len(x)
    for i, v in enumerate(x):
        f = f0 if f_end is None else f0 * (f_end / f0) ** (i / max(1, n - 1))
        w = TAU * f / RATE
        alpha = math.sin(w) / (2 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
        y = (b0 * v + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def shape(x, env):
    return [a * b for a, b in zip(x, env)]


def exp_env(n, decay, attack=0.003):
    a_n = max(1, int(attack * RATE))
    return [math.exp(-decay * i / RATE) * min(1.0, i / a_n) for i in range(n)]


def fades(x, fin=0.005, fout=0.02):
    n = len(x)
    fi, fo = int(fin * RATE), int(fout * RATE)
    for i in range(min(fi, n)):
        x[i] *= i / fi
    for i in range(min(fo, n)):
        x[n - 1 - i] *= i / fo
    return x


def normalise(x, db=PEAK_DB):
    peak = max(1e-9, max(abs(v) for v in x))
    g = 10 ** (db / 20) / peak
    return [v * g for v in x]


def write(name, x):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in x))
    return path


def note_hz(n):
    """MIDI note number to Hz."""
    return 440.0 * 2 ** ((n - 69) / 12)


BELL = ((1, 1.0), (2.0, 0.45), (3.01, 0.22), (4.2, 0.12), (5.43, 0.06))
GLASS = ((1, 1.0), (2.76, 0.4), (5.4, 0.2), (8.93, 0.08))


# ------------------------------------------------------------------ effects

def ui_button(rnd):
    x = silence(0.12)
    mix_into(x, tone(1250, 0.08, ((1, 1.0), (2, 0.2)), decay=55, glide=820), 0, 0.9)
    click = shape(highpass(noise(0.012, rnd), 2500), exp_env(int(0.012 * RATE), 300))
    mix_into(x, click, 0, 0.35)
    return x


def open_bag(rnd):
    # cloth rustle, then a quick zip (a train of tiny scratches rising in rate)
    x = silence(0.55)
    rustle = bandpass(noise(0.3, rnd), 1800, 0.8)
    env = [math.sin(math.pi * i / len(rustle)) ** 1.5 * (0.6 + 0.4 * math.sin(TAU * 17 * i / RATE)) for i in range(len(rustle))]
    mix_into(x, shape(rustle, env), 0, 1.0)
    t = 0.22
    gap = 0.03
    while t < 0.5:
        tick = bandpass(noise(0.012, rnd), 3500, 2.0)
        mix_into(x, shape(tick, exp_env(len(tick), 250)), t, 0.9)
        t += gap
        gap = max(0.011, gap * 0.86)
    return x


def get_reward(rnd):
    x = silence(1.1)
    notes = [72, 76, 79, 84, 88]
    for k, n in enumerate(notes):
        mix_into(x, tone(note_hz(n), 0.7, GLASS, decay=6.5), k * 0.07, 0.55)
    for k in range(14):
        f = rnd.uniform(2500, 5200)
        mix_into(x, tone(f, 0.2, ((1, 1),), decay=22), 0.3 + k * 0.035, 0.12)
    return x


def get_gold(rnd):
    x = silence(0.6)
    coin = ((1, 1.0), (1.62, 0.6), (2.47, 0.45), (3.9, 0.25))
    mix_into(x, tone(2100, 0.5, coin, decay=12), 0.0, 0.7)
    mix_into(x, tone(2650, 0.45, coin, decay=11), 0.085, 0.6)
    tick = shape(highpass(noise(0.01, rnd), 4000), exp_env(int(0.01 * RATE), 400))
    mix_into(x, tick, 0.0, 0.4)
    mix_into(x, tick, 0.085, 0.3)
    return x


def visit_guest(rnd):
    # a two-tone door chime, the high bar then the low bar
    x = silence(1.5)
    mix_into(x, tone(note_hz(76), 1.3, BELL, decay=3.2), 0.0, 0.55)
    mix_into(x, tone(note_hz(72), 1.2, BELL, decay=3.0), 0.32, 0.55)
    return x


def set_burn(rnd):
    # batter hitting a hot pan: a hiss with crackles
    n = int(0.7 * RATE)
    hiss = highpass(noise(0.7, rnd), 3000)
    env = env_adsr(n, 0.02, 0.1, 0.5, 0.45, 0.55)
    x = [h * e * 0.45 for h, e in zip(hiss, env)]
    for _ in range(45):
        t = rnd.uniform(0.0, 0.6)
        pop = shape(bandpass(noise(0.006, rnd), rnd.uniform(2000, 6000), 3), exp_env(int(0.006 * RATE), 700))
        mix_into(x, pop, t, rnd.uniform(0.5, 1.2) * (1 - t / 0.7))
    return x


def rotate_pen(rnd):
    # cast-iron clack, then the whoosh of the pan swinging over
    x = silence(0.6)
    clack = shape(bandpass(noise(0.08, rnd), 950, 6), exp_env(int(0.08 * RATE), 60))
    mix_into(x, clack, 0.0, 2.2)
    mix_into(x, tone(420, 0.12, ((1, 1), (2.3, 0.5)), decay=40), 0.0, 0.35)
    wh = bandpass(noise(0.4, rnd), 400, 1.2, 2200)
    env = [math.sin(math.pi * i / len(wh)) ** 2 for i in range(len(wh))]
    mix_into(x, shape(wh, env), 0.12, 1.6)
    mix_into(x, shape(bandpass(noise(0.05, rnd), 1300, 5), exp_env(int(0.05 * RATE), 90)), 0.5, 1.2)
    return x


def grilled(rnd):
    x = silence(0.8)
    mix_into(x, tone(note_hz(91), 0.75, BELL, decay=6), 0, 0.6)
    return x


def ready(rnd):
    # the pastry is at its best: two quick glassy notes a fifth apart, rising, short
    # enough not to cover the grill's own sounds
    x = silence(0.55)
    mix_into(x, tone(note_hz(84), 0.35, GLASS, decay=9), 0.0, 0.5)
    mix_into(x, tone(note_hz(91), 0.45, GLASS, decay=8), 0.09, 0.55)
    return x


def touch_burn(rnd):
    x = silence(0.16)
    mix_into(x, tone(620, 0.12, ((1, 1), (2, 0.15)), decay=32, glide=190), 0, 0.9)
    mix_into(x, shape(lowpass(noise(0.02, rnd), 1500), exp_env(int(0.02 * RATE), 200)), 0, 0.4)
    return x


def treasure(rnd):
    # bright brass-like fanfare: rising arpeggio into a held major chord
    x = silence(1.9)
    brass = ((1, 1.0), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.1))
    for k, n in enumerate((67, 72, 76)):
        mix_into(x, tone(note_hz(n), 0.2, brass, decay=5, attack=0.01), k * 0.12, 0.32)
    for n in (72, 76, 79, 84):
        t = tone(note_hz(n), 1.4, brass, decay=1.6, attack=0.02, vib=0.004)
        mix_into(x, t, 0.38, 0.22)
    for k in range(10):
        mix_into(x, tone(rnd.uniform(3000, 6000), 0.25, ((1, 1),), decay=16), 0.4 + k * 0.07, 0.06)
    return x


def lighting(rnd):
    # magic shimmer: a rising cloud of glassy grains over a soft swell
    x = silence(1.3)
    n = len(x)
    swell = bandpass(noise(1.3, rnd), 1500, 1.5, 6000)
    env = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    mix_into(x, shape(swell, env), 0, 0.35)
    for k in range(60):
        t = k / 60 * 1.05
        f = 1200 * 2 ** (t * 2.0) * rnd.uniform(0.95, 1.05)
        mix_into(x, tone(f, 0.25, GLASS, decay=14), t, 0.13)
    return x


# ------------------------------------------------------------------ music

BPM = 120
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 16                       # 32 s: a whole number of bars, so the loop lands on the beat

# C major pentatonic tune over C - Am - F - G, four times with variations.
CHORDS = [(48, (60, 64, 67)), (45, (57, 60, 64)), (41, (57, 60, 65)), (43, (55, 59, 62))]
PENTA = [60, 62, 64, 67, 69, 72, 74, 76, 79, 81]


def melody(rnd):
    """(start beat, length in beats, midi note) for the 16 bars."""
    phrase_a = [(0, 1, 72), (1, 0.5, 74), (1.5, 0.5, 76), (2, 1, 79), (3, 1, 76),
                (4, 1, 72), (5, 1, 69), (6, 2, 72),
                (8, 0.5, 69), (8.5, 0.5, 72), (9, 1, 74), (10, 1, 72), (11, 1, 69),
                (12, 1, 67), (13, 1, 69), (14, 1.5, 74), (15.5, 0.5, 72)]
    phrase_b = [(0, 0.5, 76), (0.5, 0.5, 79), (1, 1, 81), (2, 1, 79), (3, 1, 76),
                (4, 0.5, 74), (4.5, 0.5, 76), (5, 1, 72), (6, 1, 69), (7, 1, 72),
                (8, 1, 69), (9, 0.5, 72), (9.5, 0.5, 69), (10, 1, 67), (11, 1, 64),
                (12, 1, 67), (13, 1, 69), (14, 2, 67)]
    out = []
    for rep, ph in enumerate((phrase_a, phrase_b, phrase_a, phrase_b)):
        for (b, ln, n) in ph:
            if rep == 2 and b in (2, 10):
                n = n + 2 if n + 2 in PENTA else n     # a small change the third time round
            if rep == 3 and b >= 14:
                b, ln, n = (14, 1, 67) if b == 14 else (b, ln, n)
            out.append((rep * 16 + b, ln, n))
    out.append((62, 1.0, 71))                          # leading tone back into the top of the loop
    out.append((63, 1.0, 74))
    return out


def kick():
    n = int(0.25 * RATE)
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 50 + 110 * math.exp(-t * 30)
        ph += TAU * f / RATE
        out.append(math.sin(ph) * math.exp(-t * 14))
    return out


def snare(rnd):
    nz = bandpass(noise(0.18, rnd), 1900, 0.9)
    body = tone(190, 0.18, ((1, 1),), decay=30)
    return [a * e + b * 0.5 for a, e, b in zip(nz, exp_env(len(nz), 22), body)]


def hat(rnd):
    nz = highpass(noise(0.05, rnd), 7000)
    return shape(nz, exp_env(len(nz), 90))


def main_bgm(rnd):
    total = BARS * BAR
    x = silence(total)
    # melody: a soft square-ish lead (odd harmonics) with gentle vibrato
    lead = ((1, 1.0), (3, 0.22), (5, 0.08), (2, 0.12))
    for (b, ln, n) in melody(rnd):
        t = tone(note_hz(n), ln * BEAT + 0.25, lead, decay=2.2, attack=0.01, vib=0.003)
        mix_into(x, shape(t, env_adsr(len(t), 0.01, 0.08, 0.8, 0.2, 0.75)), b * BEAT, 0.16, wrap=True)
    # chords: mellow plucks on the off-beats, and a bell on each bar's downbeat
    pluck = ((1, 1.0), (2, 0.35), (3, 0.12))
    for bar in range(BARS):
        root, triad = CHORDS[bar % 4]
        for beat in (0.5, 1.5, 2.5, 3.5):
            for n in triad:
                mix_into(x, tone(note_hz(n), 0.35, pluck, decay=10), bar * BAR + beat * BEAT, 0.05, wrap=True)
        if bar % 2 == 0:
            mix_into(x, tone(note_hz(triad[2] + 12), 1.2, BELL, decay=3.5), bar * BAR, 0.04, wrap=True)
        # bass: root on 1, fifth on 3, a walk on the 'and' of 4
        bass = ((1, 1.0), (2, 0.5), (3, 0.2))
        for beat, n, ln in ((0, root, 1.4), (2, root + 7, 1.2), (3.5, root + 12, 0.4)):
            t = tone(note_hz(n), ln * BEAT, bass, decay=3.0, attack=0.006)
            mix_into(x, lowpass(t, 900), bar * BAR + beat * BEAT, 0.32, wrap=True)
    # light percussion
    k, sn, hh = kick(), snare(rnd), hat(rnd)
    for bar in range(BARS):
        for beat in range(4):
            t0 = bar * BAR + beat * BEAT
            if beat in (0, 2):
                mix_into(x, k, t0, 0.5, wrap=True)
            else:
                mix_into(x, sn, t0, 0.16, wrap=True)
            for half in (0, 0.5):
                mix_into(x, hh, t0 + half * BEAT, 0.07 if half else 0.045, wrap=True)
    return x


EFFECTS = {
    "UIButton": ui_button, "OpenBag": open_bag, "GetReward": get_reward, "GetGold": get_gold,
    "VisitGuest": visit_guest, "SetBurn": set_burn, "RotatePen": rotate_pen, "Grilled": grilled,
    "TouchBurn": touch_burn, "Treasure": treasure, "Lighting": lighting, "Ready": ready,
}


def main():
    for name, fn in EFFECTS.items():
        rnd = random.Random(sum(map(ord, name)))   # fixed per clip
        x = normalise(fades(fn(rnd)))
        print(write(name, x), f"{len(x) / RATE:.2f}s")
    # the loop is not faded: its tails are wrapped onto its start instead
    x = normalise(main_bgm(random.Random(7)))
    print(write("MainBGM", x), f"{len(x) / RATE:.2f}s")


if __name__ == "__main__":
    main()
