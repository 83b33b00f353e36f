#!/usr/bin/env python3
"""Checks the synthesised clips: every name the game plays exists as mono 16-bit 22050 Hz
WAV, peaks below -1 dBFS, effects start and end quietly (no click), and MainBGM lasts at
least 30 s, is a whole number of bars and wraps without a jump. Exits 1 on any fault.

    python3 tools/sound/check_sound.py
"""
import math
import os
import struct
import sys
import wave

NAMES = ["UIButton", "OpenBag", "GetReward", "GetGold", "VisitGuest", "SetBurn", "RotatePen",
         "Grilled", "TouchBurn", "Treasure", "Lighting", "Ready", "MainBGM"]
DIR = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sound"))
BAR_SEC = 2.0   # 4 beats at 120 BPM


def read(path):
    with wave.open(path, "rb") as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        n = w.getnframes()
        data = struct.unpack(f"<{n}h", w.readframes(n))
    return fmt, data


def faults_of(name):
    path = os.path.join(DIR, name + ".wav")
    if not os.path.exists(path):
        return ["missing"]
    fmt, d = read(path)
    out = []
    if fmt != (1, 2, 22050):
        out.append(f"format {fmt}, want mono 16-bit 22050 Hz")
    if not d:
        return out + ["empty"]
    peak = max(abs(v) for v in d) / 32767
    if peak == 0:
        out.append("silent")
    elif 20 * math.log10(peak) > -1.0:
        out.append(f"peak {20 * math.log10(peak):.2f} dBFS is above -1 dBFS")
    if name == "MainBGM":
        sec = len(d) / 22050
        if sec < 30:
            out.append(f"only {sec:.1f} s long")
        if abs(sec / BAR_SEC - round(sec / BAR_SEC)) > 1e-6:
            out.append(f"{sec} s is not a whole number of bars")
        # the jump across the loop point must look like any other step of the music
        steps = sorted(abs(d[i + 1] - d[i]) for i in range(0, len(d) - 1, 7))
        if abs(d[0] - d[-1]) > steps[int(len(steps) * 0.999)]:
            out.append("audible jump at the loop point")
    else:
        if abs(d[0]) > 64 or abs(d[-1]) > 64:
            out.append("does not start and end at silence (click)")
    return out


def main():
    bad = 0
    for n in NAMES:
        for f in faults_of(n):
            bad += 1
            print(f"{n}: {f}")
    print(f"checked {len(NAMES)} clips, {bad} faults")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
