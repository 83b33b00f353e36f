/*
 * Translates, lays out and draws a text with optional rich-text runs. SetText and Sync hand the
 * translated string to Show, which parses it into styled spans and raises textVersion_.
 * EnsureLayout compares every layout input with the key of the last layout and, when one differs,
 * has Build break the spans into lines and pieces placed around the node's pivot. The size
 * queries, CaretRect and Draw all go through EnsureLayout first, so they share one cached layout
 * and no setter has to ask for a new one.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/node.h"
#include "platform/services/language.h"
#include "platform/ui/outline.h"
#include "platform/ui/utf8.h"

namespace eng {

/// Text measurement through the renderer, or a rough estimate when there is none
/// yet (a label asked for its size before any renderer exists): half the font size
/// per Latin character, the full size per Hangul or other wide character.
class Label::Metrics {
public:
    explicit Metrics(IRenderer* r) : r_(r) {}
    float Width(std::string_view s, const TextStyle& st) const {
        if (s.empty()) return 0;
        if (r_) return r_->MeasureText(s, st).x;
        float w = 0;
        // Without a renderer, two Latin letters and one Hangul syllable at size 20 come to (0.5 +
        // 0.5 + 1) * 20 = 40. The renderer is part of the layout key, so this estimate is replaced
        // by real measurements once one is known.
        for (size_t i = 0; i < s.size();) w += utf8::Next(s, i) < 0x1100 ? 0.5f : 1.f;
        return w * static_cast<float>(st.size);
    }
    float LineHeight(const TextStyle& st) const {
        return r_ ? r_->LineHeight(st) : 1.2f * static_cast<float>(st.size);
    }

private:
    IRenderer* r_;
};

namespace {
// Shared by all labels. Each one picks up a change at its next EnsureLayout, because the scale is
// part of the layout key.
float g_textScale = 1;
constexpr float kScaleStep = 0.05f;
}  // namespace

// The scale can only enlarge: 0.8, NaN and infinity all become 1.
void Label::SetTextScale(float scale) { g_textScale = std::isfinite(scale) && scale > 1 ? scale : 1.f; }
float Label::TextScale() { return g_textScale; }

// Text lets the pointer through by default, so a caption does not block the widget under it.
Label::Label() { raycastTarget = false; }

Label::Label(std::string_view text) : Label() { SetText(text); }

void Label::SetText(std::string_view text) {
    // Compared with the source, not with text_, which may hold a translation. The same source
    // still goes through after a language change, because the version differs.
    if (text == source_ && shownVersion_ == language::Version()) return;
    source_.assign(text);
    shownVersion_ = language::Version();
    Show(language::Korean() ? text : std::string_view(language::Text(context_, source_)));
}

void Label::SetContext(std::string_view context) {
    if (context == context_) return;
    context_.assign(context);
    // A version number chosen to match no real one, so the next Sync or SetText looks the text up
    // again under the new context. Nothing on display changes until then.
    shownVersion_ = ~uint64_t{0};
}

// Notices a language change by version number when the label is next laid out or drawn, so labels
// need no notification. It is const because the shown text is only a cache of the source.
void Label::Sync() const {
    if (shownVersion_ == language::Version()) return;
    shownVersion_ = language::Version();
    Show(language::Text(context_, source_));
}

// The one place that replaces text_, so the parsed form, the plain span and textVersion_ stay in
// step. A translation equal to the text already shown keeps the current layout.
void Label::Show(std::string_view text) const {
    if (text == text_) return;
    text_.assign(text);
    ParseRichText(text_, parsed_);
    plainSpans_.clear();
    if (!text_.empty()) {
        RichSpan all;
        all.end = static_cast<uint32_t>(text_.size());
        plainSpans_.push_back(all);
    }
    ++textVersion_;
}

TextStyle Label::StyleOf(const RichSpan& s) const {
    TextStyle st;
    const int base = s.size > 0 ? s.size : fontSize;
    st.size = std::max(1, scale_ == 1 ? base : static_cast<int>(std::lround(static_cast<float>(base) * scale_)));
    st.bold = bold || s.bold;
    return st;
}

// Finds the first span that ends after the byte, which needs the spans in text order. With spans
// 0-4 and 4-9, byte 4 gives the second one; a byte past the last span gives spans.size().
size_t Label::SpanAt(uint32_t byte) const {
    const auto& spans = Spans();
    auto it = std::upper_bound(spans.begin(), spans.end(), byte,
                               [](uint32_t b, const RichSpan& s) { return b < s.end; });
    return static_cast<size_t>(it - spans.begin());
}

// Clips each span to the range and measures every part in its own style: bytes 2 to 6 over spans
// 0-4 and 4-9 are measured as 2-4 and 4-6.
float Label::MeasureRange(const Metrics& m, uint32_t begin, uint32_t end) const {
    const auto& spans = Spans();
    std::string_view s = PlainText();
    float w = 0;
    for (size_t i = SpanAt(begin); i < spans.size() && spans[i].begin < end; ++i) {
        uint32_t b = std::max(begin, spans[i].begin), e = std::min(end, spans[i].end);
        if (e > b) w += m.Width(s.substr(b, e - b), StyleOf(spans[i]));
    }
    return w;
}

// Appends one line and its pieces, one for each span it touches. Positions are relative to the
// line's start here; Build moves them into node space once the height of the whole text is known.
void Label::EmitLine(const Metrics& m, uint32_t begin, uint32_t end) {
    const auto& spans = Spans();
    std::string_view s = PlainText();
    Line line;
    line.begin = begin;
    line.end = end;
    line.firstPiece = static_cast<uint32_t>(pieces_.size());
    float x = 0;
    for (size_t i = SpanAt(begin); i < spans.size() && spans[i].begin < end; ++i) {
        uint32_t b = std::max(begin, spans[i].begin), e = std::min(end, spans[i].end);
        if (e <= b) continue;
        Piece p;
        p.begin = b;
        p.length = e - b;
        p.style = StyleOf(spans[i]);
        // Untagged runs are white, so multiplying by the node's colour in Draw leaves that colour
        // unchanged.
        p.color = spans[i].hasColor ? spans[i].color : Color::White();
        p.tagged = spans[i].hasColor;
        p.width = m.Width(s.substr(b, e - b), p.style);
        p.lineHeight = m.LineHeight(p.style);
        p.position = {x, 0};
        x += p.width;
        line.height = std::max(line.height, p.lineHeight);
        pieces_.push_back(p);
    }
    line.pieceCount = static_cast<uint32_t>(pieces_.size()) - line.firstPiece;
    line.width = x;
    // The byte looked up is the one before the line, the line break itself, so a blank line takes
    // its height from the run that the break lies in.
    if (line.pieceCount == 0) {
        // An empty line is as tall as the text around it would be.
        size_t si = SpanAt(begin > 0 ? begin - 1 : 0);
        const auto& sp = Spans();
        RichSpan base;
        line.height = m.LineHeight(StyleOf(si < sp.size() ? sp[si] : base));
    }
    lines_.push_back(line);
}

// Greedy wrapping of one line between hard breaks. With a width of 100, words of 60 and 50 and a
// blank of 10, the full 120 does not fit, so each word gets its own line.
void Label::LayOutHardLine(const Metrics& m, uint32_t begin, uint32_t end, float maxWidth) {
    // Most lines fit: lay the whole line out once and keep it.
    size_t firstPiece = pieces_.size();
    EmitLine(m, begin, end);
    float full = lines_.back().width;
    // Taken before wrapping, so the preferred width is what the longest hard line needs to stay in
    // one piece.
    preferredWidth_ = std::max(preferredWidth_, full);
    if (full <= maxWidth + 0.01f) return;
    // Takes back the trial line and its pieces together; leftover pieces would otherwise be drawn
    // without belonging to any line.
    lines_.pop_back();
    pieces_.resize(firstPiece);

    std::string_view s = PlainText();
    uint32_t lineStart = begin, lineEnd = begin;
    // True while the open line, from lineStart to lineEnd, holds text that has not been emitted
    // yet.
    bool has = false;
    size_t p = begin;
    while (p < end) {
        auto sp = static_cast<uint32_t>(p);
        while (p < end && s[p] == ' ') ++p;
        // The blanks run from sp to wb and the word from wb to we. Only the plain space character
        // separates words.
        auto wb = static_cast<uint32_t>(p);
        while (p < end && s[p] != ' ') utf8::Next(s.substr(0, end), p);
        auto we = static_cast<uint32_t>(p);
        if (wb == we) break;  // only trailing blanks left: they hang off the line
        // Blanks at the start of a wrapped line are dropped; the first line keeps
        // its indent.
        float spaceW = (has || sp == begin) ? MeasureRange(m, sp, wb) : 0;
        float wordW = MeasureRange(m, wb, we);
        // The line is measured whole, as it will be drawn: the widths of its words
        // measured one by one do not add up to it (a glyph's overhang, kerning).
        if (has && MeasureRange(m, lineStart, we) > maxWidth) {
            // Emits up to the end of the last word that fitted, which leaves out the blanks before
            // the new word. That word then opens the next line.
            EmitLine(m, lineStart, lineEnd);
            lineStart = wb;
            spaceW = 0;
            has = false;
        }
        if (!has && spaceW + wordW > maxWidth) {
            // Longer than a whole line: break between characters.
            brokeWord_ = true;
            size_t q = lineStart;
            uint32_t segStart = lineStart;
            float cx = 0;
            while (q < we) {
                auto c0 = static_cast<uint32_t>(q);
                utf8::Next(s.substr(0, we), q);
                float cw = MeasureRange(m, c0, static_cast<uint32_t>(q));
                // A line takes at least one character even when that character alone is too wide,
                // so no empty line is emitted. With a width of 100 and characters of 30, a word of
                // five breaks after the third.
                if (cx > 0 && cx + cw > maxWidth) {
                    EmitLine(m, segStart, c0);
                    segStart = c0;
                    cx = 0;
                }
                cx += cw;
            }
            // The tail of the broken word stays open instead of being emitted, so the next word
            // can join it on the same line.
            lineStart = segStart;
            lineEnd = we;
            has = true;
            continue;
        }
        lineEnd = we;
        has = true;
    }
    if (has) EmitLine(m, lineStart, lineEnd);
}

// Rebuilds all lines and pieces at the current scale_, starting from nothing, so EnsureLayout can
// call it again for each scale it tries.
void Label::Build(const Metrics& m, Vec2 size, Vec2 pivot) {
    pieces_.clear();
    lines_.clear();
    preferredWidth_ = 0;
    totalHeight_ = 0;
    brokeWord_ = false;
    std::string_view s = PlainText();
    // Without wrapping, or before the node has a width, the limit is infinite and each hard line
    // stays whole.
    float maxWidth = wordWrap && size.x > 0 ? size.x : std::numeric_limits<float>::infinity();
    if (!s.empty()) {
        size_t pos = 0;
        for (;;) {
            size_t nl = s.find('\n', pos);
            size_t end = nl == std::string_view::npos ? s.size() : nl;
            // A carriage return before the break is left out of the line. Text that ends in a line
            // break still gets a final empty line, so "a\n" has two lines.
            size_t lineEnd = end > pos && s[end - 1] == '\r' ? end - 1 : end;
            LayOutHardLine(m, static_cast<uint32_t>(pos), static_cast<uint32_t>(lineEnd), maxWidth);
            if (nl == std::string_view::npos) break;
            pos = nl + 1;
        }
    }
    float spacing = lineSpacing > 0 ? lineSpacing : 1.f;
    for (auto& l : lines_) totalHeight_ += l.height * spacing;

    // The node's rectangle around its pivot, y up: a 200 by 100 node with a centred pivot starts
    // at (-100, -50).
    Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vec2 f = AnchorFraction(alignment);
    // The top edge of the whole block. For that node and a text height of 40, f.y = 0.5 gives -50
    // + 50 + 20 = 20, so the text spans 20 down to -20; f.y = 1 puts it against the top edge and 0
    // against the bottom.
    float top = r.y + f.y * r.h + (1 - f.y) * totalHeight_;
    for (auto& l : lines_) {
        // Each line is aligned by its own width: 60 wide with f.x = 0.5 in that node starts at
        // -100 + 0.5 * 140 = -30.
        l.x = r.x + f.x * (r.w - l.width);
        l.top = top;
        for (uint32_t i = l.firstPiece; i < l.firstPiece + l.pieceCount; ++i) {
            Piece& p = pieces_[i];
            // Runs of a smaller size sit on the line's bottom, near the baseline.
            p.position = {l.x + p.position.x, top - (l.height - p.lineHeight)};
        }
        top -= l.height * spacing;
    }
}

// Sync comes first so that textVersion_ is current when the key is filled. Any new setting that
// affects line breaks or positions has to join the key, or changing it would leave the old layout
// in place.
void Label::EnsureLayout(IRenderer* renderer, Vec2 size) {
    Sync();
    LayoutKey k;
    k.fontSize = fontSize;
    k.bold = bold;
    k.richText = richText;
    k.wordWrap = wordWrap;
    k.alignment = alignment;
    k.lineSpacing = lineSpacing;
    k.size = size;
    k.pivot = GetNode() ? GetNode()->pivot : Vec2{0.5f, 0.5f};
    k.renderer = renderer;
    k.textVersion = textVersion_;
    k.textScale = g_textScale;
    if (hasLayout_ && k == key_) return;
    key_ = k;
    hasLayout_ = true;
    Metrics m(renderer);
    // Scale 1 is laid out first even when a larger scale is set, to learn whether a word had to be
    // broken at normal size.
    scale_ = 1;
    Build(m, size, k.pivot);
    if (k.textScale <= 1 || text_.empty()) {
        preferred_ = {preferredWidth_, totalHeight_};
        return;
    }
    // Larger text where it fits: whatever broke or spilled at scale 1 may do so
    // still, but nothing that fitted is made to spill.
    const bool brokeAtOne = brokeWord_;
    scale_ = k.textScale;
    Build(m, size, k.pivot);
    // Recorded at the full text scale, before any shrinking below, so a parent that sizes the node
    // by it can make room for the enlarged text.
    preferred_ = {preferredWidth_, totalHeight_};
    auto fits = [&] { return Fits(size) && (!brokeWord_ || brokeAtOne); };
    // Goes down in steps of 0.05 with a full rebuild each time: a scale of 1.5 needs at most ten
    // more builds. It stops at 1 even if the text still does not fit there.
    while (!fits() && scale_ > 1) {
        scale_ = std::max(1.f, scale_ - kScaleStep);
        // Snaps to exactly 1 when less than half a step above it, so accumulated rounding does not
        // cause an extra build.
        if (scale_ < 1 + kScaleStep * 0.5f) scale_ = 1;
        Build(m, size, k.pivot);
    }
}

bool Label::Fits(Vec2 size) const {
    // A node without a size has nothing to overflow, so any scale counts as fitting.
    if (size.x <= 0 || size.y <= 0) return true;
    constexpr float kSlack = 0.5f;
    if (totalHeight_ > size.y + kSlack) return false;
    for (const Line& l : lines_)
        if (l.width > size.x + kSlack) return false;
    return true;
}

// The space the wrapped lines take now, unlike PreferredSize, whose width is measured before
// wrapping.
Vec2 Label::TextExtent() {
    EnsureLayout(KnownRenderer(), GetNode() ? GetNode()->Size() : Vec2{});
    float w = 0;
    for (const Line& l : lines_) w = std::max(w, l.width);
    return {w, totalHeight_};
}

// May be lower than TextScale() when the enlarged text did not fit the node.
float Label::EffectiveScale() {
    EnsureLayout(KnownRenderer(), GetNode() ? GetNode()->Size() : Vec2{});
    return scale_;
}

Vec2 Label::PreferredSize() {
    EnsureLayout(KnownRenderer(), GetNode() ? GetNode()->Size() : Vec2{});
    return preferred_;
}

int Label::LineCount() {
    EnsureLayout(KnownRenderer(), GetNode() ? GetNode()->Size() : Vec2{});
    return static_cast<int>(lines_.size());
}

// The reference is to the cached layout, so its contents change when the label is next laid out.
const std::vector<Label::Piece>& Label::Pieces() {
    EnsureLayout(KnownRenderer(), GetNode() ? GetNode()->Size() : Vec2{});
    return pieces_;
}

// Gives a zero-width rectangle in node space, as tall as the line, at a byte offset into the plain
// text. An offset past the end is treated as the end.
Rect Label::CaretRect(size_t plainByte) {
    IRenderer* r = KnownRenderer();
    Vec2 size = GetNode() ? GetNode()->Size() : Vec2{};
    EnsureLayout(r, size);
    Metrics m(r);
    std::string_view s = PlainText();
    plainByte = std::min(plainByte, s.size());
    for (const Line& l : lines_) {
        // An offset equal to a line's end stays on that line. One that falls in blanks dropped at
        // a wrap goes to the start of the next line.
        if (plainByte > l.end && &l != &lines_.back()) continue;
        float x = l.x;
        for (uint32_t i = l.firstPiece; i < l.firstPiece + l.pieceCount; ++i) {
            const Piece& p = pieces_[i];
            // Passed pieces move x to their right edge; inside a piece, the part before the caret
            // is measured in that piece's style.
            if (plainByte >= p.begin + p.length) {
                x = p.position.x + p.width;
            } else if (plainByte > p.begin) {
                x = p.position.x + m.Width(s.substr(p.begin, plainByte - p.begin), p.style);
                break;
            } else {
                break;
            }
        }
        return {x, l.top - l.height, 0, l.height};
    }
    // No text: where the first character would go.
    Vec2 pivot = key_.pivot;
    Rect rr{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vec2 f = AnchorFraction(alignment);
    TextStyle st;
    st.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale_)));
    st.bold = bold;
    float h = m.LineHeight(st);
    // The same vertical alignment as in Build, for a single line of height h.
    float top = rr.y + f.y * rr.h + (1 - f.y) * h;
    return {rr.x + f.x * rr.w, top - h, 0, h};
}

void Label::Draw(DrawContext& ctx) {
    // Needed before the empty check, since a language change may turn an empty text into a shown
    // one or the reverse.
    Sync();
    if (text_.empty()) return;
    NoteRenderer(ctx.renderer);
    Color base = DrawColor(ctx);
    if (base.a <= 0) return;
    // A tagged run takes the tag's colour in place of the node's (alpha still multiplies).
    Color tagBase = stateTint;
    // The state tint still applies to tagged runs, so a button's pressed or disabled look reaches
    // coloured words as well.
    tagBase.a = base.a;
    auto runColor = [&](const Piece& p) { return (p.tagged ? tagBase : base) * p.color; };
    // Uses the renderer and size of this draw. If they differ from those of an earlier size query,
    // the key differs and the text is laid out again.
    EnsureLayout(&ctx.renderer, ctx.size);
    if (pieces_.empty()) return;
    std::string_view s = PlainText();

    // Outlines first, all of them under all of the text.
    if (Node* n = GetNode()) {
        for (const auto& c : n->Components()) {
            auto* o = dynamic_cast<const Outline*>(c.get());
            if (!o || !o->Enabled() || o->effectColor.a <= 0) continue;
            const float dx = o->effectDistance.x, dy = o->effectDistance.y;
            const Vec2 offsets[8] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}, {dx, 0}, {-dx, 0}, {0, dy}, {0, -dy}};
            // The four diagonal offsets come first in the table, so a count of 4 uses only those
            // and 8 adds the straight ones. Every piece is drawn that many extra times for each
            // outline.
            int count = o->eightDirections ? 8 : 4;
            for (const Piece& p : pieces_) {
                Color col = o->effectColor;
                // The outline fades with the label and with the alpha of its run, so it does not
                // stay behind when the text turns transparent.
                col.a *= base.a * p.color.a;
                for (int k = 0; k < count; ++k)
                    ctx.renderer.DrawText(s.substr(p.begin, p.length), p.style,
                                          ctx.world * Affine::Translate(p.position + offsets[k]), col);
            }
        }
    }
    for (const Piece& p : pieces_)
        ctx.renderer.DrawText(s.substr(p.begin, p.length), p.style, ctx.world * Affine::Translate(p.position),
                              runColor(p));
}

}  // namespace eng
