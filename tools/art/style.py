"""The one place that decides how every picture looks.

Change the palette, the outline weight, the corner radius or the shadow here and
re-run gen_art.py: every family (cats, pastries, icons, ui, scenery) reads these.
Light always comes from the top left, so highlights sit up-left and shading and
drop shadows fall down-right.
"""

# Outline: thick dark brown, the same visual weight on every picture.
OUTLINE_COLOR = "#5A3414"
OUTLINE = 6.0          # px in the 1080x1920 reference, for pictures drawn >= 120 px
OUTLINE_SMALL = 4.0    # px, for small icons (drawn below 120 px)

# Corner radius of pop-up frames, buttons and cards (px in the reference).
RADIUS = 36.0
RADIUS_SMALL = 20.0

# Soft shadows are semi-transparent shapes (no filters): offset down-right.
SHADOW_COLOR = "#5A3414"
SHADOW_OPACITY = 0.20
SHADOW_DX = 5.0
SHADOW_DY = 8.0

# Highlights (top-left gloss) and shading (bottom-right) strength.
HIGHLIGHT = "#FFFFFF"
HIGHLIGHT_OPACITY = 0.55
SHADE_OPACITY = 0.16

PAL = {
    "outline": OUTLINE_COLOR,
    "cream": "#FFF4DC",
    "cream2": "#FBE6BC",
    "cream3": "#F3D29A",
    "paper": "#FFFAEE",
    "orange": "#F59A3C",
    "orange_lt": "#FFB865",
    "orange_dk": "#D9731F",
    "brown": "#8B5A2B",
    "brown_lt": "#B27A45",
    "brown_dk": "#5A3414",
    "gold": "#FFCB3D",
    "gold_lt": "#FFE58A",
    "gold_dk": "#E39B16",
    "red": "#E8574A",
    "red_dk": "#B8392F",
    "pink": "#F8A7B0",
    "blush": "#FF8A8A",
    "green": "#7DC46A",
    "green_dk": "#4F9A45",
    "mint": "#8EE0C8",
    "blue": "#6DB6EA",
    "blue_dk": "#3F86C4",
    "navy": "#2D3A66",
    "purple": "#9A6BD1",
    "purple_dk": "#6A40A8",
    "gem": "#4FC6F0",
    "gem_dk": "#2A8CC8",
    "white": "#FFFFFF",
    "grey": "#B9AFA6",
    "grey_dk": "#7C716A",
    "black": "#3A2A22",
    "dim": "#2A2A2A",
}

# Treasure grade colours (frame and label): 1 운명, 2 인연, 3 선택, 4 시작.
GRADE = {1: "#F39814", 2: "#6427B4", 3: "#4772F1", 4: "#287949"}


def outline_for(size_px):
    """Outline width for a picture drawn at size_px (its smaller side)."""
    return OUTLINE if size_px >= 120 else OUTLINE_SMALL
