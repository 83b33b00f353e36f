#include "platform/tween/text_reveal.h"

#include <algorithm>
#include <cmath>

#include "platform/services/random.h"

namespace eng {

namespace {

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// Length in bytes of a tag starting at text[i] == '<', or 0 when what follows is
/// not a tag ("<3", "a < b"). Tags: <name>, <name=value>, </name>.
size_t TagLength(std::string_view text, size_t i) {
    size_t j = i + 1;
    if (j < text.size() && text[j] == '/') ++j;
    size_t nameStart = j;
    while (j < text.size() && IsNameChar(text[j])) ++j;
    if (j == nameStart || j >= text.size()) return 0;
    if (text[j] == '=') {
        while (j < text.size() && text[j] != '>' && text[j] != '<') ++j;
        if (j >= text.size() || text[j] != '>') return 0;
    }
    if (text[j] != '>') return 0;
    return j - i + 1;
}

/// Bytes of the UTF-8 sequence starting with `lead`; stray bytes count as one.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

TextReveal::TextReveal(std::string text) : text_(std::move(text)) {
    std::string_view s = text_;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            if (size_t len = TagLength(s, i)) {
                bool closing = s[i + 1] == '/';
                size_t nameStart = i + (closing ? 2 : 1);
                size_t nameEnd = nameStart;
                while (nameEnd < i + len && IsNameChar(s[nameEnd])) ++nameEnd;
                tokens_.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(len), true, closing,
                                   false, static_cast<std::uint32_t>(nameStart),
                                   static_cast<std::uint32_t>(nameEnd - nameStart)});
                i += len;
                continue;
            }
        }
        size_t len = std::min(CodePointLength(static_cast<unsigned char>(s[i])), s.size() - i);
        bool space = s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r';
        tokens_.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(len), false, false, space, 0, 0});
        ++visible_;
        i += len;
    }
}

std::string TextReveal::Build(int revealed, int scrambled, Random* rng) const {
    revealed = std::clamp(revealed, 0, visible_);
    if (revealed >= visible_) return text_;
    scrambled = std::clamp(scrambled, 0, visible_ - revealed);
    const int shown = revealed + scrambled;
    std::string out;
    if (shown == 0) return out;
    out.reserve(text_.size() + 16);

    std::vector<std::string_view> open;  // tag names, innermost last
    size_t pendingFrom = 0;              // first tag token not yet written
    int count = 0;
    for (size_t k = 0; k < tokens_.size() && count < shown; ++k) {
        const Token& t = tokens_[k];
        if (t.tag) continue;
        // Tags come out together with the character that follows them, so a cut
        // never leaves a dangling opener behind the last character.
        for (size_t q = pendingFrom; q < k; ++q) {
            const Token& tag = tokens_[q];
            out.append(text_, tag.begin, tag.length);
            if (!tag.closing) {
                open.push_back(Name(tag));
            } else {
                auto it = std::find(open.rbegin(), open.rend(), Name(tag));
                if (it != open.rend()) open.erase(std::next(it).base());
            }
        }
        pendingFrom = k + 1;
        if (count < revealed || t.space) {
            out.append(text_, t.begin, t.length);
        } else {
            out += static_cast<char>('0' + (rng ? rng->Range(0, 10) : 0));
        }
        ++count;
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        out += "</";
        out += *it;
        out += '>';
    }
    return out;
}

int TextReveal::RevealedAt(float p) const {
    if (!(p > 0)) return 0;
    if (p >= 1) return visible_;
    return std::min(visible_, static_cast<int>(std::floor(p * static_cast<float>(visible_))));
}

std::string TextReveal::AtProgress(float p, bool scramble, Random* rng) const {
    int revealed = RevealedAt(p);
    return Build(revealed, scramble ? visible_ - revealed : 0, rng);
}

}  // namespace eng
