#pragma once
// Typed-text reveal of rich text. Labels understand the tags <color=#RRGGBB[AA]>,
// <size=N>, <b> and their closers; a reveal counts only the characters a player sees
// (UTF-8 code points outside tags), never cuts a tag, and closes the tags that are
// open at the cut so a partly shown line renders like the start of the full one.
//
// Scrambling: the characters not yet revealed may be shown as random digits, so an
// amount seems to roll into place from left to right. Whitespace (spaces, line
// breaks) stays as it is, so the line keeps its final shape while it rolls.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Random;

class TextReveal {
public:
    explicit TextReveal(std::string text);

    const std::string& Text() const { return text_; }
    /// Number of visible characters (code points outside tags).
    int VisibleCount() const { return visible_; }

    /// The first `revealed` visible characters with every tag before and between
    /// them, followed by the next `scrambled` visible characters shown as random
    /// digits from `rng` (whitespace kept), with the open tags closed. When
    /// everything is revealed this is the text itself, byte for byte.
    std::string Build(int revealed, int scrambled = 0, Random* rng = nullptr) const;

    /// What a typing tween shows at progress p in [0, 1]: floor(p x count) characters
    /// revealed; with `scramble`, every later character rolls as a digit.
    std::string AtProgress(float p, bool scramble, Random* rng) const;

    /// Characters revealed at progress p (0 ... VisibleCount()).
    int RevealedAt(float p) const;

private:
    struct Token {
        std::uint32_t begin, length;  // bytes in text_
        bool tag;
        bool closing;       // "</name>"
        bool space;    // a visible whitespace character
        std::uint32_t nameBegin, nameLength;  // tag name, e.g. "color"
    };
    std::string_view Name(const Token& t) const { return std::string_view(text_).substr(t.nameBegin, t.nameLength); }
    std::string text_;
    std::vector<Token> tokens_;
    int visible_ = 0;
};

}  // namespace eng
