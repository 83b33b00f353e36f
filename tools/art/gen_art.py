#!/usr/bin/env python3
"""Generates every picture of the game under assets/Sprite/ and the table docs/art.md.

    python3 tools/art/gen_art.py           # all families
    python3 tools/art/gen_art.py cats      # only some families (docs/art.md is left alone)

Style lives in style.py; each family module has a gen() that writes its files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import out  # noqa: E402
import cats  # noqa: E402
import icons  # noqa: E402
import pastries  # noqa: E402
import ui  # noqa: E402

FAMILIES = {
    "pastries": pastries,
    "cats": cats,
    "icons": icons,
    "ui": ui,
}


def main(argv):
    names = argv[1:] or list(FAMILIES)
    for n in names:
        FAMILIES[n].gen()
    print(f"wrote {len(out.REG)} pictures under {out.ROOT}")


if __name__ == "__main__":
    main(sys.argv)
