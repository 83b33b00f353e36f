/*
 * Reads a .po text into entries and answers lookups of a text in a context. Parse() checks
 * everything first, then builds two indexes into the entries: a hash map for exact texts and a
 * sorted list of patterns for the msgids with numbered places. Find() tries the context, then no
 * context, then the text run by run. Each of these goes through FindAt(), which takes an exact
 * entry or the first matching pattern; Fill() then puts the caught texts back, calling FindAt()
 * again for each of them. Lookups change nothing in the catalogue, and the indexes hold positions
 * in the entry list, so its order must stay as parsed.
 */
#include "platform/services/catalogue.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace eng {

namespace {

// The byte gettext itself puts between context and msgid. It keeps the pair "a", "bc" apart from
// "ab", "c"; with no context the key simply begins with it.
constexpr char kContextSep = '\4';
constexpr int kMaxPlaceDepth = 2;  // a caught name is looked up, and what it catches, no further

std::string Key(std::string_view context, std::string_view id) {
    std::string k(context);
    k.push_back(kContextSep);
    k.append(id);
    return k;
}

// The numbered places of a text ("{0}", "{12}") in order; false when a brace is not
// a well-formed place.
bool Places(std::string_view s, std::vector<std::string>* literals, std::vector<int>* slots) {
    std::string lit;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '{') {
            lit.push_back(s[i]);
            continue;
        }
        size_t close = s.find('}', i);
        int n = -1;
        // Refuses an unclosed brace and an empty "{}". A '}' that closes no place is ordinary
        // text.
        if (close == std::string_view::npos || close == i + 1) return false;
        auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + close, n);
        // The number must fill the braces, so "{1x}" fails. Places above 9 are refused because
        // Match() keeps ten caught texts.
        if (ec != std::errc() || p != s.data() + close || n < 0 || n > 9) return false;
        if (literals) literals->push_back(std::move(lit));
        // A moved-from string has no promised content, so it is cleared before the next literal is
        // collected.
        lit.clear();
        if (slots) slots->push_back(n);
        i = close;
    }
    // The text after the last place is stored even when empty, so there is one literal more than
    // there are slots: "{0}개" gives "" and "개" around slot 0. Match() relies on this for its head
    // and tail.
    if (literals) literals->push_back(std::move(lit));
    return true;
}

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length of the character, and 0 marks a byte that cannot lead.
        // For "개" (EA B0 9C) the lead gives 3, and the two bytes after it must have 10 as their
        // top bits.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

// One quoted string of a .po line, with its escapes undone. `rest` starts at the
// opening quote; anything after the closing quote but blanks is a fault.
bool Unquote(std::string_view rest, std::string& out, std::string& why) {
    // Text is appended to `out`, not assigned, which is how continued lines join into one string.
    // Blanks between the keyword and its quote are skipped here.
    size_t i = rest.find_first_not_of(" \t");
    if (i == std::string_view::npos || rest[i] != '"') {
        why = "a text in double quotes was expected";
        return false;
    }
    for (++i; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '"') {
            if (rest.find_first_not_of(" \t\r", i + 1) != std::string_view::npos) {
                why = "something follows the closing quote";
                return false;
            }
            return true;
        }
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        // A backslash at the very end of the line has nothing to escape and is reported as a
        // missing closing quote.
        if (++i == rest.size()) break;
        switch (rest[i]) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case 'r': out.push_back('\r'); break;
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            default: why = fmt::format("unknown escape \\{}", rest[i]); return false;
        }
    }
    why = "the closing quote is missing";
    return false;
}

}  // namespace

// Looking for a brace is enough, because Parse() refuses an entry whose msgid has a '{' that does
// not open a valid place.
bool Catalogue::Entry::HasPlaces() const { return id.find('{') != std::string::npos; }

// The old content is dropped first and the new is moved in only after the last check, so a return
// on a fault anywhere between leaves the catalogue empty. Entries gather in `read`, the one in
// progress in `cur`.
bool Catalogue::Parse(std::string_view po, std::string* error) {
    entries_.clear();
    exact_.clear();
    patterns_.clear();
    std::vector<Entry> read;
    Entry cur;
    enum class Field { None, Context, Id, Plural, Str } field = Field::None;
    // Points at the string inside `cur` that a continued line extends. It must be set anew
    // whenever `cur` is moved away or `forms` grows.
    std::string* target = nullptr;
    bool haveId = false, haveStr = false;
    int lineNo = 0;
    std::string why;
    int whyLine = 0;

    // Returns false in every case, so a caller can record the fault and stop in one statement.
    auto fail = [&](int line, std::string what) {
        why = std::move(what);
        whyLine = line;
        return false;
    };
    // Closes the entry being read; false on a fault in it.
    auto finish = [&]() {
        // Nothing was begun, as at the first keyword or the end of an empty text. That is no
        // fault, so a text with only comments gives an empty catalogue.
        if (!haveId && field == Field::None) return true;
        if (!haveId) return fail(cur.line, "msgctxt without a msgid");
        if (!haveStr) return fail(cur.line, "msgid without a msgstr");
        if (!cur.idPlural.empty() && cur.forms.size() < 2)
            return fail(cur.line, "a plural entry needs msgstr[0] and msgstr[1]");
        if (cur.idPlural.empty() && cur.forms.size() != 1)
            return fail(cur.line, "msgstr[n] belongs to an entry with msgid_plural");
        std::vector<int> idSlots;
        if (!Places(cur.id, nullptr, &idSlots)) return fail(cur.line, "a '{' in the msgid is not a place like {0}");
        for (const std::string& f : cur.forms) {
            std::vector<int> slots;
            if (!Places(f, nullptr, &slots)) return fail(cur.line, "a '{' in the msgstr is not a place like {0}");
            // A translation may reorder, repeat or leave out places, but one the msgid lacks would
            // have nothing caught to put in it.
            for (int s : slots)
                if (std::find(idSlots.begin(), idSlots.end(), s) == idSlots.end())
                    return fail(cur.line, fmt::format("the msgstr uses {{{}}}, which the msgid does not have", s));
        }
        if (!ValidUtf8(cur.id) || !ValidUtf8(cur.context) ||
            std::any_of(cur.forms.begin(), cur.forms.end(), [](const std::string& f) { return !ValidUtf8(f); }))
            return fail(cur.line, "the text is not UTF-8");
        read.push_back(std::move(cur));
        cur = Entry{};
        field = Field::None;
        target = nullptr;
        haveId = haveStr = false;
        return true;
    };

    bool ok = true;
    size_t pos = 0;
    // The bound includes po.size() so that a last line without a line break is read; `pos` then
    // becomes size + 1, which ends the loop. A text ending in a line break gives one more, empty
    // line, which is skipped.
    while (ok && pos <= po.size()) {
        size_t nl = po.find('\n', pos);
        std::string_view line = po.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? po.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        // Comment lines do not close the entry, so they may stand between a msgid and its msgstr.
        // Flags written in them have no effect.
        if (first == std::string_view::npos || line[first] == '#') continue;
        line.remove_prefix(first);
        if (line[0] == '"') {
            if (!target) {
                ok = fail(lineNo, "a continued text with nothing before it");
                break;
            }
            if (!Unquote(line, *target, why)) {
                ok = fail(lineNo, why);
                break;
            }
            continue;
        }
        // The quote also ends the keyword and stays in `rest`, so msgid"x" reads like msgid "x".
        size_t sp = line.find_first_of(" \t\"");
        std::string_view word = line.substr(0, sp);
        std::string_view rest = sp == std::string_view::npos ? std::string_view{} : line.substr(sp);
        // An entry ends where the next begins. A msgid right after a msgctxt belongs to the same
        // entry, so only the msgctxt closes the one before.
        if (word == "msgctxt" || (word == "msgid" && field != Field::Context)) {
            if (!finish()) {
                ok = false;
                break;
            }
        }
        if (word == "msgctxt") {
            // Holds until the msgid replaces it, so that a msgctxt left without a msgid can still
            // be reported with its line.
            cur.line = lineNo;
            field = Field::Context;
            target = &cur.context;
        } else if (word == "msgid") {
            haveId = true;
            cur.line = lineNo;
            field = Field::Id;
            target = &cur.id;
        } else if (word == "msgid_plural") {
            if (field != Field::Id) {
                ok = fail(lineNo, "msgid_plural must follow its msgid");
                break;
            }
            field = Field::Plural;
            target = &cur.idPlural;
        } else if (word == "msgstr" || word.substr(0, 7) == "msgstr[") {
            if (!haveId) {
                ok = fail(lineNo, "msgstr without a msgid");
                break;
            }
            size_t index = 0;
            if (word != "msgstr") {
                auto [p, ec] = std::from_chars(word.data() + 7, word.data() + word.size(), index);
                // The number must be followed by ']' as the last character: in "msgstr[1]" `p`
                // stops at offset 8 of 9. The length is compared first, so `*p` is read only
                // inside the word.
                if (ec != std::errc() || p + 1 != word.data() + word.size() || *p != ']') {
                    ok = fail(lineNo, "a plural form is written msgstr[0], msgstr[1], ...");
                    break;
                }
                if (cur.idPlural.empty()) {
                    ok = fail(lineNo, "msgstr[n] belongs to an entry with msgid_plural");
                    break;
                }
            } else if (!cur.idPlural.empty()) {
                ok = fail(lineNo, "a plural entry needs msgstr[0] and msgstr[1]");
                break;
            }
            // A plain msgstr has index 0 and so fits only once. Plural forms cannot skip or repeat
            // a number, which makes forms[n] the text of msgstr[n].
            if (index != cur.forms.size()) {
                ok = fail(lineNo, haveStr && word == "msgstr" ? "a second msgstr for one msgid"
                                                              : "plural forms must come in order from msgstr[0]");
                break;
            }
            haveStr = true;
            field = Field::Str;
            cur.forms.emplace_back();
            // Adding a form may move the others in memory, so the pointer is taken after the
            // addition.
            target = &cur.forms.back();
        } else {
            ok = fail(lineNo, fmt::format("unknown keyword '{}'", word));
            break;
        }
        if (!Unquote(rest, *target, why)) ok = fail(lineNo, why);
    }
    // No keyword follows the last entry, so it is closed here.
    if (ok) ok = finish();
    if (!ok) {
        if (error) *error = fmt::format("line {}: {}", whyLine, why);
        return false;
    }

    std::unordered_map<std::string, size_t> exact;
    std::vector<Pattern> patterns;
    for (size_t i = 0; i < read.size(); ++i) {
        const Entry& e = read[i];
        std::string k = Key(e.context, e.id);
        // Untranslated entries are indexed as well, so a repeated msgid is found even when one of
        // the two has no translation yet. The same msgid in another context has another key.
        if (exact.count(k)) {
            if (error)
                *error = fmt::format("line {}: the msgid is there twice (first on line {}); give one a msgctxt",
                                     e.line, read[exact[k]].line);
            return false;
        }
        exact.emplace(std::move(k), i);
        // One empty plural form is enough to keep the whole entry out of the patterns. The empty
        // msgid is the header.
        bool translated = !e.id.empty() && std::all_of(e.forms.begin(), e.forms.end(),
                                                       [](const std::string& f) { return !f.empty(); });
        if (!translated || !e.HasPlaces()) continue;
        Pattern p;
        p.entry = i;
        Places(e.id, &p.literals, &p.slots);
        // Only the literals between two places are checked; the first and last may be empty.
        // "{0}{1}" is refused, since nothing would tell where the first place ends.
        for (size_t s = 1; s + 1 < p.literals.size(); ++s)
            if (p.literals[s].empty()) {
                if (error) *error = fmt::format("line {}: two places need some text between them", e.line);
                return false;
            }
        // Counted in UTF-8 bytes: "{0}개 남음" has 3 + 1 + 6 = 10, "{0}개" has 3. The sort below is
        // stable, so equal counts keep the order of the file.
        for (const std::string& l : p.literals) p.literalBytes += l.size();
        patterns.push_back(std::move(p));
    }
    // The entry that says the most of the text wins: "{0}개 남음" before "{0}개".
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const Pattern& a, const Pattern& b) { return a.literalBytes > b.literalBytes; });
    entries_ = std::move(read);
    exact_ = std::move(exact);
    patterns_ = std::move(patterns);
    return true;
}

bool Catalogue::Match(const Pattern& p, std::string_view text, std::vector<std::string>& caught) {
    const std::string& head = p.literals.front();
    const std::string& tail = p.literals.back();
    // Every place must catch at least one byte. This also keeps head and tail from overlapping and
    // the subtraction in the next check from wrapping below zero.
    if (text.size() < head.size() + tail.size() + p.slots.size()) return false;
    if (text.substr(0, head.size()) != head || text.substr(text.size() - tail.size()) != tail) return false;
    const size_t end = text.size() - tail.size();
    // Indexed by place number, not by position in the text; numbers the pattern does not use stay
    // empty.
    caught.assign(10, std::string());
    // Each place catches the shortest text that lets the rest match; the last one
    // takes what is left before the tail.
    std::vector<size_t> starts(p.slots.size() + 1, 0);
    std::vector<size_t> ends(p.slots.size(), 0);
    size_t i = 0;
    starts[0] = head.size();
    // Starting one byte on keeps a place from being empty. With "{0}/{1}" and "1/2/3" the search
    // starts at 1 and finds the slash there, so place 0 catches "1" and place 1 the rest, "2/3".
    size_t searchFrom = starts[0] + 1;
    while (true) {
        if (i + 1 == p.slots.size()) {
            if (end > starts[i]) {
                ends[i] = end;
                break;
            }
        } else {
            const std::string& next = p.literals[i + 1];
            size_t at = text.find(next, searchFrom);
            if (at != std::string_view::npos && at + next.size() <= end) {
                ends[i] = at;
                starts[i + 1] = at + next.size();
                ++i;
                searchFrom = starts[i] + 1;
                continue;
            }
        }
        // Back up: the place before catches more.
        if (i == 0) return false;
        --i;
        // The next try must find the literal at least one byte later than before, so the loop
        // cannot repeat itself.
        searchFrom = ends[i] + 1;
    }
    for (size_t s = 0; s < p.slots.size(); ++s)
        caught[static_cast<size_t>(p.slots[s])] = std::string(text.substr(starts[s], ends[s] - starts[s]));
    return true;
}

std::optional<long long> Catalogue::CountOf(const std::vector<std::string>& caught) {
    // Goes by place number, so {0} decides before {1} even when it stands later in the text. Empty
    // texts are places the pattern does not have.
    for (const std::string& c : caught) {
        if (c.empty()) continue;
        std::string digits;
        bool number = true;
        for (size_t i = 0; i < c.size() && number; ++i) {
            if (c[i] >= '0' && c[i] <= '9') digits.push_back(c[i]);
            else if (!(c[i] == ',' && i > 0) && !(c[i] == '-' && i == 0)) number = false;
        }
        // Seventeen digits always fit in a long long, so std::stoll cannot throw. A longer number
        // is passed over and the next place is tried.
        if (!number || digits.empty() || digits.size() > 17) continue;
        long long n = std::stoll(digits);
        return c[0] == '-' ? -n : n;
    }
    return std::nullopt;
}

std::string Catalogue::Fill(const Entry& e, const std::vector<std::string>& caught, int depth,
                            std::vector<size_t>* used) const {
    const std::string* form = &e.forms[0];
    if (e.forms.size() > 1) {
        std::optional<long long> n = CountOf(caught);
        // Without a count the second form is used; -1 takes the first form, as 1 does. Forms after
        // the second are not used.
        form = &e.forms[n && (*n == 1 || *n == -1) ? 0 : 1];
    }
    std::string out;
    out.reserve(form->size() + 16);
    for (size_t i = 0; i < form->size(); ++i) {
        if ((*form)[i] == '{' && i + 2 < form->size() && (*form)[i + 2] == '}') {
            const std::string& c = caught[static_cast<size_t>((*form)[i + 1] - '0')];
            // A caught name is read in the entry's own context first: a cat's name in
            // a line about cats.
            std::optional<std::string> t;
            // The limit also ends the recursion: a msgid that is just "{0}" catches the whole text
            // and would look up the same text for ever. At the limit the caught text goes in as it
            // is.
            if (depth < kMaxPlaceDepth) {
                t = FindAt(e.context, c, depth + 1, used);
                if (!t && !e.context.empty()) t = FindAt({}, c, depth + 1, used);
            }
            if (t)
                out += *t;
            else
                out += c;
            i += 2;
        } else {
            out.push_back((*form)[i]);
        }
    }
    return out;
}

// Looks in the given context only; falling back to no context is up to the callers. Once a pattern
// matches, the later ones are not tried.
std::optional<std::string> Catalogue::FindAt(std::string_view context, std::string_view text, int depth,
                                             std::vector<size_t>* used) const {
    if (text.empty()) return std::nullopt;
    auto it = exact_.find(Key(context, text));
    if (it != exact_.end()) {
        const Entry& e = entries_[it->second];
        // An entry with places is left to the patterns, so its translation is not returned with
        // the places unfilled. An entry with an empty first form is passed over.
        if (!e.forms.empty() && !e.forms[0].empty() && !e.HasPlaces()) {
            if (used) used->push_back(it->second);
            return e.forms[0];
        }
    }
    std::vector<std::string> caught;
    for (const Pattern& p : patterns_) {
        const Entry& e = entries_[p.entry];
        if (e.context != context) continue;
        if (Match(p, text, caught)) {
            // Recorded before Fill() runs, so an entry comes before those its caught texts take.
            if (used) used->push_back(p.entry);
            return Fill(e, caught, depth, used);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Catalogue::Find(std::string_view context, std::string_view text,
                                           std::vector<size_t>* used) const {
    std::optional<std::string> t = FindAt(context, text, 0, used);
    if (!t && !context.empty()) t = FindAt({}, text, 0, used);
    // Tried last, so an entry for the whole block wins over its separate runs.
    if (!t && text.find_first_of("\n<") != std::string_view::npos) t = FindPieces(context, text, used);
    return t;
}

namespace {

bool Blank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// Bytes that continue a UTF-8 character lie in 0x80..0xBF, so the range can only match a lead byte
// and no decoding is needed. It is a little wider than the syllables: other characters with these
// lead bytes count too.
bool HasHangul(std::string_view s) {
    // Hangul syllables are U+AC00..U+D7A3: lead bytes 0xEA..0xED. Digits, signs and
    // arrows alone ("2%", "▷") read the same in every language.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0xEA && static_cast<unsigned char>(c) <= 0xED) return true;
    return false;
}

}  // namespace

// A rich-text block (the patch notes, a list of lines) is written once in Korean with
// its tags; the catalogue holds its sentences one by one, so translators never touch
// the markup and one sentence shared by two versions' notes is written once. Each run
// of text between tags and line breaks is looked up by itself, a leading item number
// ("3. ") kept as it is; the block is English only when every run is.
std::optional<std::string> Catalogue::FindPieces(std::string_view context, std::string_view text,
                                                 std::vector<size_t>* used) const {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            // A '<' that is never closed gives up the whole block, not just this run.
            if (close == std::string_view::npos) return std::nullopt;
            out.append(text.substr(i, close + 1 - i));
            i = close + 1;
            continue;
        }
        if (text[i] == '\n') {
            out.push_back('\n');
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] != '<' && text[end] != '\n') ++end;
        std::string_view run = text.substr(i, end - i);
        i = end;
        size_t a = 0, b = run.size();
        while (a < b && Blank(run[a])) ++a;
        size_t number = a;
        while (number < b && run[number] >= '0' && run[number] <= '9') ++number;
        // For "3. 이름" `number` stops at 1 and `a` becomes 3, so the lookup sees only "이름". "3.5"
        // has no blank after the dot and stays whole.
        if (number > a && number + 1 < b && run[number] == '.' && run[number + 1] == ' ') a = number + 2;
        while (b > a && Blank(run[b - 1])) --b;
        const std::string_view words = run.substr(a, b - a);
        // What lies before `a` and after `b` is copied as it is, so blanks and item numbers
        // survive although the lookup does not see them.
        out.append(run.substr(0, a));
        if (HasHangul(words)) {
            // FindAt() is called, not Find(), so a run is never split again; the step without a
            // context is therefore repeated here.
            std::optional<std::string> t = FindAt(context, words, 0, used);
            if (!t && !context.empty()) t = FindAt({}, words, 0, used);
            // A run whose place caught a text with no entry comes back half Korean.
            if (!t || HasHangul(*t)) return std::nullopt;
            out += *t;
        } else {
            out.append(words);
        }
        out.append(run.substr(b));
    }
    // A block with no Hangul in its runs comes back unchanged as a found translation, not as no
    // value.
    return out;
}

}  // namespace eng
