/*
 * Turns label markup into plain text and styled byte ranges in one pass from left to right.
 * ParseRichText finds each candidate tag, ApplyTag checks it and updates the StyleStack, and the
 * stack's Current gives the style of the bytes that follow. StripRichText runs the same parse and
 * keeps just the text, so both agree on what counts as a tag.
 */
#include "platform/ui/rich_text.h"

namespace eng {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseSize(std::string_view v, int& out) {
    // Four digits at most keep n within 9999, far from overflow. Zero is refused below, as size 0
    // in a span means the label's own size.
    if (v.empty() || v.size() > 4) return false;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n <= 0) return false;
    out = n;
    return true;
}

/// The parser's open tags; the current style is the innermost of each kind.
struct StyleStack {
    std::vector<Color> colors;
    std::vector<int> sizes;
    // A count is enough, since nested bold tags have no value to go back to; bold ends when it
    // returns to 0.
    int bold = 0;
    RichSpan Current() const {
        RichSpan s;
        if (!colors.empty()) { s.color = colors.back(); s.hasColor = true; }
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = bold > 0;
        return s;
    }
};

// Dropped is a closing tag with nothing open: it vanishes from the text but leaves the style
// alone. None stays in the text as written.
enum class TagKind { None, Open, Close, Dropped };

/// Applies the tag `body` (between < and >) to the stack. None: not a tag.
TagKind ApplyTag(std::string_view body, StyleStack& st) {
    if (body == "b") { ++st.bold; return TagKind::Open; }
    if (body == "/b") {
        if (st.bold == 0) return TagKind::Dropped;
        --st.bold;
        return TagKind::Close;
    }
    if (body == "/color") {
        if (st.colors.empty()) return TagKind::Dropped;
        st.colors.pop_back();
        return TagKind::Close;
    }
    if (body == "/size") {
        if (st.sizes.empty()) return TagKind::Dropped;
        st.sizes.pop_back();
        return TagKind::Close;
    }
    if (body.starts_with("color=")) {
        std::string_view v = body.substr(6);
        // Quotes are optional; the length test keeps a lone quote from counting as both ends.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        Color c;
        // ParseHexColor also accepts digits without the #, so it is demanded here: color=FF0000
        // stays visible text.
        if (v.empty() || v.front() != '#' || !ParseHexColor(v, c)) return TagKind::None;
        st.colors.push_back(c);
        return TagKind::Open;
    }
    if (body.starts_with("size=")) {
        int n = 0;
        if (!ParseSize(body.substr(5), n)) return TagKind::None;
        st.sizes.push_back(n);
        return TagKind::Open;
    }
    return TagKind::None;
}

}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour and eight overwrite it: FF8000
    // gives 255, 128, 0, 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

void ParseRichText(std::string_view raw, RichText& out) {
    out.plain.clear();
    out.spans.clear();
    StyleStack st;
    RichSpan style = st.Current();
    uint32_t spanBegin = 0;
    auto closeSpan = [&] {
        auto end = static_cast<uint32_t>(out.plain.size());
        // Nothing was added since the last cut, as between two adjacent tags, so no empty span is
        // made.
        if (end == spanBegin) return;
        // When bold is closed and opened again at once, the text after it extends the earlier span
        // instead of starting a twin.
        if (!out.spans.empty() && out.spans.back().end == spanBegin && out.spans.back().SameStyle(style)) {
            out.spans.back().end = end;
        } else {
            RichSpan s = style;
            s.begin = spanBegin;
            s.end = end;
            out.spans.push_back(s);
        }
        spanBegin = end;
    };

    size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] == '<') {
            size_t close = raw.find('>', i + 1);
            size_t nextOpen = raw.find('<', i + 1);
            // If another opening bracket comes before the closing one, the bracket at i is plain
            // text and the later one gets its own try.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                std::string_view body = raw.substr(i + 1, close - i - 1);
                // ApplyTag changes the stack only for a real tag; `style` still holds
                // the style of the text before it, which closeSpan needs.
                TagKind kind = ApplyTag(body, st);
                if (kind != TagKind::None) {
                    if (kind != TagKind::Dropped) {
                        closeSpan();
                        style = st.Current();
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // Plain bytes up to the next '<' go in one piece.
        size_t next = raw.find('<', i + 1);
        // The search began at i + 1, so a bracket at i that was no tag is copied too and the loop
        // always moves on.
        if (next == std::string_view::npos) next = raw.size();
        out.plain.append(raw.substr(i, next - i));
        i = next;
    }
    // The last run has no tag after it to cut it, so it is closed here.
    closeSpan();
}

std::string StripRichText(std::string_view raw) {
    RichText t;
    ParseRichText(raw, t);
    // A member of a local is not moved on return by itself; without std::move the string would be
    // copied.
    return std::move(t.plain);
}

}  // namespace eng
