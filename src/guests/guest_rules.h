#pragma once
// The arithmetic of a guest's visit, free of scene objects: who may come next, how
// long the next arrival takes, the patience and order size a guest arrives with,
// the order it states (shapes A, B "AND" and C "OR", and the special guests), which
// order line a touch serves, when service counts as late, what a sale pays and how
// affinity moves. The managers and the guest controller call these, so every rule
// is checked (and can be benchmarked) without building a scene.
//
// Random draws go through eng::Random, so a seeded run repeats exactly.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/guest_book.h"

namespace eng {
class Random;
}

namespace bs {

/// The guests. A guest's index k (0 to 11) is its value minus 1.
enum class GuestName : int {
    NONE = 0,
    CHEESE = 1,  ///< the tutorial's guest
    CALICO = 2,
    LOKI = 3,
    RAZY = 4,
    RYUHWA = 5,  ///< orders the filling served most often today
    GENGA = 6,   ///< breaks pans when served late or not served
    DITE = 7,    ///< changes the order once, right after stating it
    OZ = 8,      ///< takes the filling with the largest stock
    EPONE = 9,   ///< casts the mosaic over pans when served late or not served
    MUTE = 10,   ///< makes the next guest come later when served late or not served
    NEWTRY = 11, ///< works through the fillings in order; locks the filling bag when not served
    TRAVER = 12, ///< speeds the day clock up when the stall is in trouble
};

/// The shape of an order.
enum class OrderPattern : int {
    A = 0,  ///< one filling
    B = 1,  ///< two fillings, both served ("AND")
    C = 2,  ///< two fillings, either one served ("OR")
};

namespace guest {

inline constexpr int kGuestCount = 12;
inline constexpr int kFillingCount = 12;
/// How much faster the day's clock runs after each of TRAVER's patrols.
inline constexpr float kTraverSpeedUp = 0.05f;

inline constexpr int kCheese = 0, kRyuhwa = 4, kGenga = 5, kDite = 6, kOz = 7, kEpone = 8, kMute = 9,
                     kNewtry = 10, kTraver = 11;

constexpr GuestName NameOf(int index) {
    return index >= 0 && index < kGuestCount ? static_cast<GuestName>(index + 1) : GuestName::NONE;
}
constexpr int IndexOf(GuestName name) { return static_cast<int>(name) - 1; }

// ---- who comes, and when ----------------------------------------------------------

/// How many guests may come: two plus the owned fillings, at most twelve. A new
/// player (one filling) sees guests 0, 1 and 2.
int UnlockIdx(std::span<const bool> owned);

/// The next guest's index: the tutorial guest (0) while the tutorial asks for it,
/// otherwise uniform over 0 .. unlockIdx - 1 and never the previous guest.
/// With fewer than two guests to choose from, the repeat rule is dropped.
int DrawVisitor(int unlockIdx, int previous, bool tutorialGuest, eng::Random& random);

/// What the arrival check needs to know of one pan.
struct PanState {
    bool broken = false;
    bool illusion = false;
};

/// The pan check: walking the pans in order up to the first unaffected one, a
/// broken pan sends GENGA away and a pan under illusion sends EPONE away (each
/// redrawn uniformly over 0 .. unlockIdx - 1, without the repeat rule).
int PanCheck(int index, int unlockIdx, std::span<const PanState> pans, eng::Random& random);

/// Arrival interval after the shortenings: treasure 3 takes its percentage off,
/// then skill 1 takes its power in seconds. No value: not owned / no points.
float ShortenVisit(float visitTime, std::optional<float> treasure3, std::optional<float> skill1);

/// The patience a guest arrives with: its waitSecond, 35 % less in hard mode, and
/// treasure 9 adds its percentage on top.
float ArrivalPatience(float waitSecond, bool hardMode, std::optional<float> treasure9);

/// Order size: 1 for the tutorial guest, else uniform over wantedMin .. wantedMax
/// (bounds given the wrong way round are swapped).
int OrderSize(bool tutorialGuest, int wantedMin, int wantedMax, eng::Random& random);

// ---- the order ---------------------------------------------------------------------

/// Range of fillings orders are drawn from: the owned fillings counted from filling
/// 0 up to the first one not owned, or the day's chosen count when that choice is
/// in force outside hard mode. Always 1 to 12, so an order can always be drawn.
int OrderRange(std::span<const bool> owned, bool hardMode, bool selectActive, int selectStep);

/// The filling served most often today (ties: the lowest index; none served: 0).
int BestSeller(std::span<const int> bestPastryNumArr);

/// The filling with the largest stock (ties: the lowest index; all empty: 0).
int LargestStock(std::span<const int> stock);

struct Order {
    OrderPattern pattern = OrderPattern::A;
    std::vector<int> fillings;  ///< filling indices, one or two
    std::vector<int> nums;  ///< counts, parallel to mats
};

/// Draws a guest's order over fillings 0 .. n - 1. RYUHWA takes `bestSeller`,
/// NEWTRY filling 0, OZ any filling in shape A, everybody else a shape drawn
/// uniformly (A only when n < 2). B splits wantedNum into c + (wantedNum - c) with
/// c uniform over 1 .. wantedNum / 2 (1 when that is below 1); C asks wantedNum of
/// either of two different fillings.
Order DrawOrder(GuestName guest, int wantedNum, int n, int bestSeller, eng::Random& random);

/// Which line a touch would serve with the given stocks (stock[k] = pastries of
/// filling k): 0 or 1 for one line, 2 for both lines of a B order, or -1 when the
/// stock does not cover the order. OZ is served from its largest stock by the
/// caller, which replaces the filling first.
int ServeLine(const Order& order, std::span<const int> stock);

/// The ready pulse: the stock covers the order (for B both lines, for C either).
bool IsReady(const Order& order, std::span<const int> stock);

/// NEWTRY's next order after a serving: the next filling while one is left in the
/// range, else no value (she leaves content).
std::optional<int> NewtryNext(int orderedFilling, int n);

// ---- patience -----------------------------------------------------------------------

/// Served with 20 % of the patience or less left.
bool IsLate(float waitSecond, float waitSecondMax);

/// Fill of the patience bar: 0 on arrival, 1 when the patience is gone.
float PatienceFill(float waitSecond, float waitSecondMax);

/// A waiting line is due: the order was typed out, more than 12 % of the patience
/// has gone, the whole seconds left are a multiple of 12, and nothing is being said.
bool WaitingLineDue(bool isTextEnd, float fill, float waitSecond, bool busy);

/// Seconds to type one line: the guest's textSpeed, shortened by treasure 1's
/// percentage.
float TypingTime(float textSpeed, std::optional<float> treasure1);

/// Delay between two characters: `timer`, or the line's time spread over its
/// characters (code points) when `timer` is 0.
float CharDelay(float speed, int length, float timer);

/// OZ's line: every "N" replaced by the count.
std::string CountLine(std::string_view line, int count);

// ---- money and affinity ----------------------------------------------------------------

/// One order line's payment: the prices' sum (times the extra-order factor once
/// the guest has ordered again) plus treasure 0's bonus (its whole part), truncated.
int Payment(float priceSum, bool isAddOrder, float addPrice, std::optional<float> treasure0);

/// Chance in percent of an extra order: the table's fraction x 100, plus treasure 4.
float ExtraOrderChance(float addOrderPercent, std::optional<float> treasure4);

/// Affinity gained by a guest who leaves served: addchaArr[0], raised by treasure 8's
/// percentage.
float LeaveLike(float gain, std::optional<float> treasure8);

/// Affinity after a change: a guest at 100 keeps 100 whatever the change; otherwise
/// the sum, kept within 0 .. 100.
float AddLike(float current, float change);

/// "호감도 " + the whole part of the affinity + "%".
std::string LikeText(float likePercent);

/// "<color=#FFCA47>" + count + "개</color>", the count under a filling icon.
std::string CountText(int count);

// ---- the encyclopedia --------------------------------------------------------------

/// A guest is known in the encyclopedia once it can come to the stall: its index is
/// below the number of guests the owned fillings admit (UnlockIdx).
bool IsKnownGuest(int index, std::span<const bool> owned);

/// The profile's heart text: "[" + the whole part of the affinity + "%]".
std::string HeartText(float likePercent);

/// How full each of the profile's five hearts is: one full heart per 20 %, then the
/// next filled to (the whole part of what is left) / 20; the rest empty.
std::array<float, 5> HeartFills(float likePercent);

/// Where the guest's picture stands in the profile (local y, up), by guest index.
float ProfilePictureY(int index);

/// The diary line of a guest's memento card ("" outside 0 .. 11).
const char* DiaryLine(int index);

/// The placeholder of a card's hint that the guest's name replaces.
inline constexpr std::string_view kNamePlaceholder = "[손님 이름]";

/// A memento card's affinity has reached 100.
inline bool MementoEarned(float likePercent) { return model::GuestBook::CardEarned(likePercent); }

/// yyyymmdd as "2026.12.24"; "" for 0 or a number that is no date.
std::string DateText(int yyyymmdd);

/// Picks `count` different pans out of `hit.size()` that do not carry the effect yet
/// (hit[p] true), uniformly; fewer when fewer are free. Marks them in `hit`.
std::vector<int> PickPans(int count, std::vector<bool>& hit, eng::Random& random);

}  // namespace guest
}  // namespace bs
