#pragma once
// The guests' book: the player's affinity with each of the twelve guests, 0 to 100,
// and the day each guest's memento card was earned. A served guest raises its
// affinity, one who gives up lowers it; a guest at 100 stays there for good and its
// card is dated the day it got there. The encyclopedia reads it, the settlement
// saves it with the day.

#include <array>

namespace bs::model {

class GuestBook {
public:
    static constexpr int kCount = 12;
    /// The affinity at which a guest's memento card opens, and which it keeps.
    static constexpr float kFull = 100.f;

    /// An affinity after a change: a guest at 100 keeps 100 whatever the change;
    /// otherwise the sum, held within 0 .. 100 (nothing that is no number survives).
    static float AfterChange(float current, float change);
    /// An affinity from outside 0 .. 100 (a hand-edited save) brought back into it.
    static float Sane(float affinity);
    static bool CardEarned(float affinity) { return affinity >= kFull; }

    /// Takes the saved book; affinities out of range are brought back into it.
    void Load(const std::array<float, kCount>& affinities, const std::array<int, kCount>& cardDates);

    /// 0 for a number that is not one of the twelve.
    float Affinity(int guest) const { return In(guest) ? likes_[static_cast<unsigned>(guest)] : 0.f; }
    /// yyyymmdd of the day the card was earned; 0 while not earned (or not a guest).
    int CardDate(int guest) const { return In(guest) ? dates_[static_cast<unsigned>(guest)] : 0; }
    bool Earned(int guest) const { return CardEarned(Affinity(guest)); }
    /// How many of the twelve cards are open.
    int CardsEarned() const;
    const std::array<float, kCount>& Affinities() const { return likes_; }
    const std::array<int, kCount>& CardDates() const { return dates_; }

    /// Moves a guest's affinity by `change`; reaching 100 dates the card `today`
    /// (yyyymmdd) unless it has a date already. A number that is not a guest changes
    /// nothing.
    void Befriend(int guest, float change, int today);
    /// Puts an affinity as it is, held within 0 .. 100 (a day's state set up whole).
    void SetAffinity(int guest, float affinity);
    /// Dates `today` the open cards that have no date (a book from before cards were
    /// dated). True when one was dated, so the book is worth writing again.
    bool DateUndatedCards(int today);

private:
    static bool In(int g) { return g >= 0 && g < kCount; }

    std::array<float, kCount> likes_{};
    std::array<int, kCount> dates_{};
};

}  // namespace bs::model
