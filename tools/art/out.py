"""Writes pictures under assets/Sprite and remembers them for docs/art.md."""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprite"))
REG = []   # (relative path, width, height, what it is and where it is used)


def save(rel, svg, what):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(svg.render())
    REG.append((rel, svg.w, svg.h, what))
