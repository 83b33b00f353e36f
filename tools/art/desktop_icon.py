"""The program's icon for desktop menus: the title's golden cat-eared pastry on a warm tile.

Writes packaging/icons/bungeo-stall.svg (the scalable icon) and a PNG of it at each size
desktops look for (packaging/icons/<N>.png), rasterised by rsvg-convert (librsvg2-bin).
Each PNG carries the SHA-256 of the SVG it was made from in a tEXt chunk ("Source-SHA256"),
so a test can tell a PNG left behind by an older drawing.
"""
import hashlib
import os
import shutil
import struct
import subprocess
import zlib

import pastries
from style import OUTLINE_COLOR
from svg import Svg, ellipse, g, poly, rect, star_points

DIR = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "icons"))
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
SVG_NAME = "bungeo-stall.svg"


def draw():
    s = Svg(256, 256)
    sw = 10.0
    # the tile: a rounded square in the title's dusk-to-warm colours, with a soft glow
    s.add(rect(14, 20, 232, 232, 52, fill=OUTLINE_COLOR, opacity=0.25))
    s.add(rect(10, 10, 232, 232, 52, fill=s.lin([(0, "#FFE9B8"), (1, "#F59A3C")]), stroke=True, sw=sw))
    s.add(ellipse(126, 118, 96, 90, fill=s.rad([(0, "#FFF6C8", 0.9), (1, "#FFF6C8", 0)])))
    # the golden pastry with cat ears, leaning as on the title's logo; the pastry's own
    # outline is thickened so it still reads at 16 px
    fish = pastries.fish(s, "#FFDC6E", "#EE9E26", 0.9, "", 12.0, seed=1)
    ears = [poly([(48, 50), (70, 6), (92, 46)], fill="#F59A3C", stroke=True, sw=12.0),
            poly([(112, 46), (134, 6), (156, 50)], fill="#F59A3C", stroke=True, sw=12.0)]
    s.add(g(ears + fish, transform="translate(128,136) rotate(16) scale(0.66) translate(-102,-150)"))
    s.add(poly(star_points(206, 50, 22, 8, 4), fill="#FFFFFF", stroke="#FFB020", sw=4))
    return s


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def _tag_png(path, digest):
    """Inserts the source's digest as a tEXt chunk right after IHDR."""
    with open(path, "rb") as f:
        data = f.read()
    sig, rest = data[:8], data[8:]
    ihdr_len = struct.unpack(">I", rest[:4])[0]
    ihdr = rest[:12 + ihdr_len]
    text = _chunk(b"tEXt", b"Source-SHA256\0" + digest.encode("ascii"))
    with open(path, "wb") as f:
        f.write(sig + ihdr + text + rest[12 + ihdr_len:])


def gen():
    os.makedirs(DIR, exist_ok=True)
    text = draw().render()
    svg_path = os.path.join(DIR, SVG_NAME)
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(text)
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        raise SystemExit("desktop icon: rsvg-convert is missing (apt-get install librsvg2-bin)")
    digest = hashlib.sha256(text.encode("utf-8")).hexdigest()
    for n in SIZES:
        png = os.path.join(DIR, f"{n}.png")
        subprocess.run([rsvg, "-w", str(n), "-h", str(n), "-o", png, svg_path], check=True)
        _tag_png(png, digest)
    print(f"wrote the desktop icon and {len(SIZES)} PNGs under {DIR}")


if __name__ == "__main__":
    gen()
