#pragma once
// A text label: UTF-8 (Hangul included), rich-text tags (rich_text.h), "\n" line
// breaks, word wrap inside the node's width, alignment, Outline effects.
//
// The layout (lines, runs and their positions) is cached and rebuilt only when the
// text, a layout field, the node's size or pivot, or the renderer changes; drawing
// a cached label allocates nothing. Lines wrap at spaces; a word longer than the
// whole width breaks between characters (fine for Korean). Lines that do not fit
// the height are drawn anyway (overflow), as most screens expect.
//
// Text scale (SetTextScale, the game's larger-text option): every label lays its
// text out that much larger, rich-text sizes included, as far as it still fits its
// rectangle. A label whose text would overflow at that scale (a line wider than
// the node, the lines taller than it, or a word broken between characters that was
// whole before) takes the largest scale, in steps of 0.05 down to 1, at which it
// fits; so the option never makes a label spill out of its box. A node without a
// size (0 wide or high) has no box to keep to. Preferred sizes are measured at the
// full scale, so a label sized by a fitter grows with it.
//
// Language (platform/services/language.h): the text set is the game's Korean text;
// the label shows its translation in the language in force, and takes it again by
// itself when the language changes. In Korean it shows the text as set.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/text_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_types.h"

namespace eng {

class Label : public Graphic, public TextSource {
public:
    /// An empty label, or one showing `text`; the pointer passes through labels.
    Label();
    explicit Label(std::string_view text);

    /// Replaces the text (tags included when richText is on).
    void SetText(std::string_view text);
    /// The text as shown (in the language in force), tags included.
    const std::string& Text() const { Sync(); return text_; }
    std::string GetText() const override { Sync(); return text_; }
    /// The text as set: the game's own Korean text.
    const std::string& Source() const { return source_; }
    /// The text a player reads: tags stripped (or the text itself with richText off).
    const std::string& PlainText() const { Sync(); return richText ? parsed_.plain : text_; }
    /// A catalogue context for a Korean text with two meanings ("" for none).
    void SetContext(std::string_view context);
    const std::string& Context() const { return context_; }

    // Layout fields; changing any of them takes effect at the next draw or query.
    int fontSize = 40;                              ///< reference units
    bool bold = false;
    bool richText = true;                           ///< off: tags are shown as written
    bool wordWrap = true;                           ///< off: lines run past the width
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.f;                        ///< multiplies each line's height

    /// Width of the widest line without wrapping, and the height of all lines as
    /// wrapped at the node's current width: what a size fitter gives the label.
    Vec2 PreferredSize();
    float PreferredWidth() { return PreferredSize().x; }
    float PreferredHeight() { return PreferredSize().y; }
    /// Lines as laid out at the node's width (an empty line counts).
    int LineCount();
    /// The text as laid out at the node's size: its widest line and the height of
    /// all its lines.
    Vec2 TextExtent();
    /// The scale the text is laid out at now (see the top of this file).
    float EffectiveScale();

    /// The scale every label's text is drawn at (1 by default; at least 1).
    static void SetTextScale(float scale);
    static float TextScale();

    /// Where a caret before byte `plainByte` of PlainText() goes, in the node's own
    /// space: x, y is the bottom of the caret line, w is 0, h the line height.
    Rect CaretRect(size_t plainByte);

    void Draw(DrawContext& ctx) override;

    /// One drawn run of text (exposed for tests and tools).
    struct Piece {
        uint32_t begin = 0, length = 0;  ///< bytes of PlainText()
        TextStyle style;
        Color color = Color::White();    ///< rich-text colour (white when none)
        bool tagged = false;             ///< a colour tag applies
        Vec2 position;                   ///< top-left corner, node space
        float width = 0, lineHeight = 0;
    };
    /// The runs of the current layout, laid out at the node's size.
    const std::vector<Piece>& Pieces();

private:
    struct Line {
        uint32_t begin = 0, end = 0;      ///< bytes of the plain text shown on the line
        uint32_t firstPiece = 0, pieceCount = 0;
        float width = 0, height = 0;
        float x = 0, top = 0;             ///< left edge and top, node space
    };
    struct LayoutKey {
        int fontSize = 0;
        bool bold = false, richText = false, wordWrap = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 0;
        Vec2 size, pivot;
        IRenderer* renderer = nullptr;
        uint64_t textVersion = 0;
        float textScale = 1;
        bool operator==(const LayoutKey&) const = default;
    };
    class Metrics;

    void EnsureLayout(IRenderer* renderer, Vec2 size);
    void Build(const Metrics& m, Vec2 size, Vec2 pivot);
    bool Fits(Vec2 size) const;
    void LayOutHardLine(const Metrics& m, uint32_t begin, uint32_t end, float maxWidth);
    void EmitLine(const Metrics& m, uint32_t begin, uint32_t end);
    float MeasureRange(const Metrics& m, uint32_t begin, uint32_t end) const;
    size_t SpanAt(uint32_t byte) const;
    TextStyle StyleOf(const RichSpan& s) const;
    const std::vector<RichSpan>& Spans() const { return richText ? parsed_.spans : plainSpans_; }

    // Takes the translation of source_ again when the language changed since.
    void Sync() const;
    void Show(std::string_view text) const;

    std::string source_;                // the text as set
    std::string context_;
    // What is shown follows the language, so it may change under a const query.
    mutable std::string text_;
    mutable RichText parsed_;
    mutable std::vector<RichSpan> plainSpans_;  // one span over the whole text, for richText off
    mutable uint64_t textVersion_ = 1;
    mutable uint64_t shownVersion_ = 0;
    LayoutKey key_{};
    bool hasLayout_ = false;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    float preferredWidth_ = 0, totalHeight_ = 0;
    float scale_ = 1;             // the scale of the current layout
    bool brokeWord_ = false;      // the layout broke a word between characters
    Vec2 preferred_;              // preferred size at the full text scale
};

}  // namespace eng
