#!/usr/bin/env python3
"""Generates every picture of the game under assets/Sprite/ and the table docs/art.md.

    python3 tools/art/gen_art.py           # all families; also rewrites docs/art.md
    python3 tools/art/gen_art.py cats      # only some families (docs/art.md is left alone)

Style (palette, outline weight, corner radius, shadows) lives in style.py; each
family module (pastries, cats, icons, ui, scenery, upgrades, treasures, skills, bank, shop,
frontend, encyclopedia, lottery) has a gen() that writes its files; desktop writes the
program's menu icon under packaging/icons/ (its PNGs need rsvg-convert).
A full run also deletes SVGs under assets/Sprite that no family writes any more.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bank  # noqa: E402
import cats  # noqa: E402
import cues  # noqa: E402
import desktop_icon  # noqa: E402
import encyclopedia  # noqa: E402
import frontend  # noqa: E402
import icons  # noqa: E402
import lottery  # noqa: E402
import out  # noqa: E402
import pastries  # noqa: E402
import scenery  # noqa: E402
import shop  # noqa: E402
import skills  # noqa: E402
import treasures  # noqa: E402
import ui  # noqa: E402
import upgrades  # noqa: E402

FAMILIES = {
    "pastries": pastries,
    "cats": cats,
    "icons": icons,
    "ui": ui,
    "scenery": scenery,
    "upgrades": upgrades,
    "treasures": treasures,
    "skills": skills,
    "bank": bank,
    "shop": shop,
    "frontend": frontend,
    "encyclopedia": encyclopedia,
    "lottery": lottery,
    "cues": cues,
    "desktop": desktop_icon,
}

DOC = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "docs", "art.md"))

HEADER = """# Art: every picture of the game

All pictures are SVG files under `assets/Sprite/`, written by `python3 tools/art/gen_art.py`
(this table is written by the same run, so it always matches the files). Do not edit the SVGs
by hand: change the generator and run it again, then `python3 tools/art/check_svg.py`.

- **Size.** Each file's `width`/`height` is the size in pixels it is drawn at in the 1080 x 1920
  reference screen; draw it at that size (SDL2_image rasterises the SVG at the size asked for,
  so other sizes stay sharp too).
- **Style.** One flat warm style: dark-brown outline `#5A3414` (6 px on pictures drawn at
  120 px or more, 4 px on smaller icons), cream and orange surfaces, light from the top left,
  soft shadows as translucent shapes offset down-right, 36 px corner radius on frames and
  buttons (20 px on small cards). Palette and weights live in `tools/art/style.py`.
- **Only what nanosvg renders:** paths, rect, circle, ellipse, line, polygon, groups with
  transforms, opacity, linear/radial gradients. No text: every label is drawn by the engine on
  top of the pictures.
- **Folder sets** load "all sprites of a folder in name order": the names start with the index
  (`0_raw` ... `6_burntA`, `00_redbean` ... `11_berrypuff`, `00_luckypouch` ... `11_goldenpan`).
- **9-slice.** Pop-up frames, buttons, panels and plates are plain rounded rectangles with even
  borders; stretching them keeps 48 px corners.
- **Tints.** Pictures the game tints (treasure tile, locked boxes, unknown guests shown black,
  the selection outline shown green) are drawn light or white so the tint reads.

## Index orders the code relies on

| Set | Order |
|---|---|
| `Burn/BurnIcon/` (burnIconArr) | 0 raw batter, 1 under-done A, 2 under-done B, 3 good, 4 perfect (golden), 5 burnt B, 6 burnt A |
| `Burn/BurnMaterial/`, `Burn/BurnSmallIcon/` | fillings 0-11: 팥, 야채, 슈크림, 고구마, 치즈, 초코, 불닭, 피자, 녹차, 민트초코, 아이스크림, 베리슈크림 |
| `Treasure/Treasure/` (treasureSpriteArr) | treasures 0-11 as in the table below |
| `Pen/` (penSpriteArr) | 0 turned, 1 empty, 2 broken, 3-5 the same with the gold border |
| `Guest/<index>_<name>/` | 00 치즈, 01 삼색이, 02 로키, 03 레이지, 04 류화, 05 젠가, 06 디테, 07 오즈, 08 에폰, 09 뮤트, 10 뉴트리, 11 트래버 |
| `Treasure/Box/*_g<grade>` | upBoxSpriteArr / downBoxSpriteArr index = 4 - grade |
| `Sky/` (SkyObjArr) | noonSpriteArr: sky_day, sun_day, clouds_day, city_day, shops_day; nightSpriteArr: sky_night, clouds_night, city_night, shops_night |
| `Lotto/` (lotIconSpriteArr) | 0 btn_on, 1 btn_soldout, 2 asso_btn_on, 3 asso_btn_soldout |

## Sounds

`assets/Sound/<Name>.wav`, mono 16-bit 22050 Hz, made by `python3 tools/sound/gen_sound.py`
and checked by `python3 tools/sound/check_sound.py` (peaks at -3 dBFS, effects fade in and out).

| Name | Length | Sound |
|---|---|---|
| UIButton | 0.12 s | soft click |
| OpenBag | 0.55 s | cloth rustle and a quick zip |
| GetReward | 1.1 s | sparkly rising arpeggio |
| GetGold | 0.6 s | two coin clinks |
| VisitGuest | 1.5 s | two-tone door chime |
| SetBurn | 0.7 s | batter sizzle with crackles |
| RotatePen | 0.6 s | iron clack, whoosh, clack |
| Grilled | 0.8 s | bright bell ding |
| TouchBurn | 0.16 s | soft pop |
| Treasure | 1.9 s | brass fanfare into a held major chord |
| Lighting | 1.3 s | magic shimmer |
| Ready | 0.55 s | two quick rising glass notes: a pastry on a pan has reached its best window (the "ready" chime, an option) |
| MainBGM | 32 s | 16 bars at 120 BPM (C-Am-F-G), pentatonic lead, bass, plucked chords, light drums; loops seamlessly (play looped, no fade) |

## A main-screen layout the sizes were made for

Top-left positions in the 1080 x 1920 reference (a suggestion; the screens decide):

| Piece | Position | Notes |
|---|---|---|
| `UI/topbar.svg` | 0, 0 | counters on `UI/counter_plate.svg` with the icon at the plate's left end; round buttons (120 px) at the right |
| `Sky/sky_*` | 0, 140 | then `Sky/sun_day` (60, 160), `Sky/clouds_*` (0, 170), `Sky/city_*` (0, 300), `Sky/shops_*` (0, 330) |
| `Main/street.svg` | 0, 600 | pavement under the guest |
| `Main/stall_roof.svg` | 0, 140 | awning over the street view, drawn above the sky pieces |
| guest (`Guest/*/idle.svg` at 1.1 x = 572 x 616) | 254, 230 | the counter hides its paws; speech bubble (40, 230), patience bar under the bubble |
| `Main/counter.svg` | 0, 700 | stock-bag and filling-bag buttons at (40, 760) and (180, 760); buff panel at the right edge |
| `UI/matrow_bg.svg` | 0, 900 | quick buttons `UI/mat_slot.svg` every 150 px from x = 20, y = 915 |
| `Main/grill_border*.svg` | 10, 1000 | pans (240 x 290) at x = 40 + 252 c, y = 1030 + 296 r; a pastry (204 x 284) centred on its pan |
| `Main/warning.svg` | 0, 0 | full-screen vignette, blinked |

## Every picture
"""


def write_doc():
    groups = {}
    for rel, w, h, what in out.REG:
        top = rel.split("/")[0]
        groups.setdefault(top, []).append((rel, w, h, what))
    lines = [HEADER]
    for top in sorted(groups):
        lines.append(f"\n### {top}/\n")
        lines.append("| Path (under assets/Sprite/) | Size (px) | What it is and where it is used |")
        lines.append("|---|---|---|")
        for rel, w, h, what in sorted(groups[top]):
            lines.append(f"| `{rel}` | {w:g} x {h:g} | {what.replace('|', '/')} |")
    lines.append(f"\n{len(out.REG)} pictures in all.\n")
    os.makedirs(os.path.dirname(DOC), exist_ok=True)
    with open(DOC, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def remove_stale():
    keep = {os.path.normpath(os.path.join(out.ROOT, r)) for r, *_ in out.REG}
    for d, _, files in os.walk(out.ROOT):
        for f in files:
            p = os.path.normpath(os.path.join(d, f))
            if f.endswith(".svg") and p not in keep:
                os.remove(p)
                print("removed stale", os.path.relpath(p, out.ROOT))


def main(argv):
    names = argv[1:] or list(FAMILIES)
    for n in names:
        FAMILIES[n].gen()
    if not argv[1:]:
        remove_stale()
        write_doc()
    print(f"wrote {len(out.REG)} pictures under {out.ROOT}")


if __name__ == "__main__":
    main(sys.argv)
