#include "platform/tween/text_reveal.h"

#include <algorithm>
#include <cmath>

#include "platform/services/random.h"

namespace eng {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

/// The tags labels draw with: <b>, <color=#RRGGBB[AA]> (the value may be quoted),
/// <size=N> and their closers. Anything else between < and > is shown as written by
/// a label, so it is text here too.
bool IsTagBody(std::string_view body) {
    if (body == "b" || body == "/b" || body == "/color" || body == "/size") return true;
    if (body.starts_with("color=")) {
        std::string_view v = body.substr(6);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.empty() || v.front() != '#') return false;
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return false;
        return std::all_of(v.begin(), v.end(), IsHex);
    }
    if (body.starts_with("size=")) {
        std::string_view v = body.substr(5);
        if (v.empty() || v.size() > 4) return false;
        if (!std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        return v.find_first_not_of('0') != std::string_view::npos;  // 0 is no size
    }
    return false;
}

/// Length in bytes of the tag starting at text[i] == '<', or 0 when it is not one
/// ("<3", "a < b", "<i>").
size_t TagLength(std::string_view text, size_t i) {
    size_t close = text.find('>', i + 1);
    size_t nextOpen = text.find('<', i + 1);
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) return 0;
    return IsTagBody(text.substr(i + 1, close - i - 1)) ? close - i + 1 : 0;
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
                while (nameEnd < i + len && s[nameEnd] != '=' && s[nameEnd] != '>') ++nameEnd;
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
