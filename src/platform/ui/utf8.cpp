/*
 * Walks UTF-8 text by code point and encodes code points back into bytes. Next is the one decoder:
 * Count and OffsetOf step with it and Prev checks its guess with it, so all share one idea of a
 * valid sequence.
 */
#include "platform/ui/utf8.h"

namespace eng::utf8 {

namespace {
constexpr uint32_t kReplacement = 0xFFFD;
bool IsCont(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

uint32_t Next(std::string_view s, size_t& i) {
    // The end also returns 0, like a real NUL byte, and leaves `i` alone, so loops must test `i`
    // against the size.
    if (i >= s.size()) return 0;
    auto c0 = static_cast<unsigned char>(s[i]);
    if (c0 < 0x80) { ++i; return c0; }
    int len = 0;
    uint32_t cp = 0;
    if ((c0 & 0xE0) == 0xC0) { len = 2; cp = c0 & 0x1F; }
    else if ((c0 & 0xF0) == 0xE0) { len = 3; cp = c0 & 0x0F; }
    else if ((c0 & 0xF8) == 0xF0) { len = 4; cp = c0 & 0x07; }
    else { ++i; return kReplacement; }
    if (i + static_cast<size_t>(len) > s.size()) { ++i; return kReplacement; }
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if (!IsCont(c)) { ++i; return kReplacement; }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms and surrogates are malformed too.
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is refused.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return kReplacement; }
    i += static_cast<size_t>(len);
    return cp;
}

size_t Prev(std::string_view s, size_t i) {
    if (i == 0) return 0;
    if (i > s.size()) i = s.size();
    // Step back over up to three continuation bytes, then check that the lead byte
    // really spans up to `i`; otherwise the last byte stands alone.
    size_t j = i - 1;
    int steps = 0;
    while (j > 0 && steps < 3 && IsCont(static_cast<unsigned char>(s[j]))) { --j; ++steps; }
    size_t k = j;
    Next(s, k);
    // For 'a' followed by a stray 80 and i = 2, j reaches 0 but Next stops at 1, so the result is
    // 1.
    return k == i ? j : i - 1;
}

size_t Count(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

// Walks from the start, so the cost grows with `n`.
size_t OffsetOf(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) Next(s, i);
    return i;
}

void Append(std::string& out, uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC comes here and is written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace eng::utf8
