#pragma once
// Rich-text markup of labels:
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   colour (hex digits, any case)
//   <size=N> ... </size>                                font size in reference units
//   <b> ... </b>                                        bold
// Tags nest; a closing tag ends the innermost open tag of its kind. A tag left open
// runs to the end of the text, and a closing tag with nothing open is dropped, so
// texts glued together from pieces still read well. Anything else between < and >
// (unknown names, bad colours or sizes) is not a tag and is shown as written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace eng {

/// A run of the plain text with one style.
struct RichSpan {
    uint32_t begin = 0, end = 0;   ///< byte range in RichText::plain
    Color color = Color::White();  ///< multiplies the label's colour
    bool hasColor = false;         ///< false: no colour tag applies
    int size = 0;                  ///< font size; 0: the label's own size
    bool bold = false;             ///< a <b> tag applies (the label may be bold anyway)
    bool SameStyle(const RichSpan& o) const {
        return hasColor == o.hasColor && (!hasColor || color == o.color) && size == o.size && bold == o.bold;
    }
};

/// Text with the tags taken out and the styled runs that cover it, in order.
struct RichText {
    std::string plain;
    std::vector<RichSpan> spans;
};

/// Parses `raw` into `out`, reusing its buffers. Every byte of the plain text lies
/// in exactly one span; an empty text has no spans.
void ParseRichText(std::string_view raw, RichText& out);

/// The text a player reads: `raw` without its tags.
std::string StripRichText(std::string_view raw);

/// "#RRGGBB", "#RRGGBBAA", or the same without '#', to a colour. False (and `out`
/// untouched) for anything else.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace eng
