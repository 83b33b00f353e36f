#pragma once
// A translation catalogue in the GNU gettext .po format, read by a small reader of
// its own: the part of the format translators' tools write (comments, msgctxt,
// msgid, msgid_plural, msgstr, msgstr[n], strings continued on the next lines, the
// C escapes). The game's texts are their own ids: a msgid is the Korean text as the
// game shows it, so a text with no entry simply stays Korean.
//
// A msgid may hold numbered places, "{0}", "{1}", ..., for texts the game builds
// around numbers or names: "{0}개" matches "3개" and gives "{0} pastries" with 3 put
// back. What a place caught is itself looked up (a filling's name inside an order is
// translated too). An entry with msgid_plural has two English forms: [0] for a count
// of exactly one, [1] for any other; the count is the first place that caught a whole
// number ("1,200" counts as 1200).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Catalogue {
public:
    struct Entry {
        std::string context;             ///< msgctxt ("" when none)
        std::string id;                  ///< msgid: the Korean text
        std::string idPlural;            ///< msgid_plural ("" when none)
        std::vector<std::string> forms;  ///< msgstr, or msgstr[0], msgstr[1], ...
        int line = 0;                    ///< where its msgid stands in the file
        bool HasPlaces() const;
    };

    /// Reads a whole .po text. On a fault nothing of it is kept, the catalogue is
    /// left empty and `*error` says where and what ("line 12: ..."). Entries with an
    /// empty translation (not yet translated) and the header entry are read but never
    /// used as translations.
    bool Parse(std::string_view po, std::string* error);

    /// The translation of `text` in `context`, or no value when the catalogue has
    /// none (an exact entry first, then the best-fitting entry with places; then
    /// the same without the context). What a place caught is read in the entry's
    /// context first, then without one. A text with line breaks or rich-text tags
    /// that has no entry of its own is read run by run (see FindPieces).
    /// `used`, when given, gets the index in Entries() of every entry the text took
    /// (the checks of the catalogue against the screens use it).
    std::optional<std::string> Find(std::string_view context, std::string_view text,
                                    std::vector<size_t>* used = nullptr) const;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    /// The count a plural entry chooses its form by, from what its places caught:
    /// the first whole number, commas allowed. No value when none is a number.
    static std::optional<long long> CountOf(const std::vector<std::string>& caught);

private:
    struct Pattern {
        size_t entry = 0;
        std::vector<std::string> literals;  ///< literals[i] comes before place slots[i]
        std::vector<int> slots;             ///< the place numbers, in order of appearance
        size_t literalBytes = 0;
    };
    static bool Match(const Pattern& p, std::string_view text, std::vector<std::string>& caught);
    std::string Fill(const Entry& e, const std::vector<std::string>& caught, int depth, std::vector<size_t>* used) const;
    std::optional<std::string> FindPieces(std::string_view context, std::string_view text,
                                          std::vector<size_t>* used) const;
    std::optional<std::string> FindAt(std::string_view context, std::string_view text, int depth,
                                      std::vector<size_t>* used) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> exact_;  // context '\4' id -> entry
    std::vector<Pattern> patterns_;                   // most literal text first
};

}  // namespace eng
