#!/usr/bin/env python3
"""Checks every SVG under assets/Sprite before the engine ever sees it.

Each file must parse as XML, have a root <svg> with positive width and height
(the pixels it is drawn at), and use only what SDL2_image's nanosvg renders:
no text, filters, masks, clip paths, patterns, CSS or <use>. Exits 1 on any fault.

    python3 tools/art/check_svg.py [folder]
"""
import os
import sys
import xml.etree.ElementTree as ET

FORBIDDEN = {"text", "tspan", "textPath", "filter", "mask", "clipPath", "pattern", "style", "use",
             "image", "foreignObject", "symbol", "marker"}
FORBIDDEN_ATTRS = {"filter", "mask", "clip-path", "style", "class"}
ALLOWED = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polygon", "polyline",
           "linearGradient", "radialGradient", "stop", "title", "desc"}


def local(tag):
    return tag.rsplit("}", 1)[-1]


def check(path):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return [f"does not parse: {e}"]
    if local(root.tag) != "svg":
        faults.append("root element is not <svg>")
    for a in ("width", "height"):
        v = root.get(a)
        try:
            if v is None or float(v.replace("px", "")) <= 0:
                raise ValueError
        except ValueError:
            faults.append(f"missing or bad {a} attribute: {v!r}")
    ids = set()
    refs = set()
    for el in root.iter():
        t = local(el.tag)
        if t in FORBIDDEN:
            faults.append(f"unsupported element <{t}>")
        elif t not in ALLOWED:
            faults.append(f"unexpected element <{t}>")
        for a, v in el.attrib.items():
            if local(a) in FORBIDDEN_ATTRS:
                faults.append(f"unsupported attribute {local(a)} on <{t}>")
            if "url(#" in v:
                refs.add(v.split("url(#", 1)[1].split(")", 1)[0])
        if el.get("id"):
            ids.add(el.get("id"))
    for r in sorted(refs - ids):
        faults.append(f"reference to missing #{r}")
    return faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    top = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "Sprite")
    n, bad = 0, 0
    for d, _, files in sorted(os.walk(top)):
        for f in sorted(files):
            if not f.endswith(".svg"):
                continue
            n += 1
            p = os.path.join(d, f)
            for fault in check(p):
                bad += 1
                print(f"{os.path.relpath(p, top)}: {fault}")
    print(f"checked {n} SVG files, {bad} faults")
    return 1 if bad or n == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
