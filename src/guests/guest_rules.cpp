/*
 * Holds the arithmetic and the draws behind guest visits, orders, patience, payment and affinity
 * display as free functions without shared state. Whatever they depend on comes in as an argument,
 * including the random source, so the same inputs and the same random sequence give the same
 * result. A visitor comes from DrawVisitor and may be replaced by PanCheck; its order goes from
 * OrderSize and OrderRange into DrawOrder, and ServeLine later decides against the stock whether
 * it can be served. An absent optional means that the treasure or skill has no effect.
 */
#include "guests/guest_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "grill/doneness.h"
#include "platform/services/random.h"
#include "platform/ui/utf8.h"

namespace bs::guest {

namespace {

/// Uniform over [0, count) without `skip`: the same odds as drawing again until
/// the value differs, but it always ends. With nothing else to pick, gives `skip`.
int DrawExcept(int count, int skip, eng::Random& random) {
    if (count <= 0) return 0;
    // A skip outside the range excludes nothing, which is the case for the first visitor, when the
    // previous index is -1.
    if (skip < 0 || skip >= count) return random.Range(0, count);
    if (count == 1) return skip;
    // One value fewer is drawn and the upper part is moved past the gap. With count 5 and skip 2
    // the draw gives 0 to 3: 0 and 1 stay, 2 becomes 3 and 3 becomes 4, each equally likely.
    int r = random.Range(0, count - 1);
    return r >= skip ? r + 1 : r;
}

// A filling outside the stock list counts as none in stock, so the caller needs no range check of
// its own.
int StockOf(std::span<const int> stock, int k) {
    return k >= 0 && static_cast<size_t>(k) < stock.size() ? stock[static_cast<size_t>(k)] : 0;
}

// A line the order does not have is not covered, so a one-line order cannot be served through its
// second line.
bool Covers(const Order& order, std::span<const int> stock, size_t line) {
    return line < order.fillings.size() && line < order.nums.size() &&
           StockOf(stock, order.fillings[line]) >= order.nums[line];
}

}  // namespace

// Counts owned fillings wherever they stand, whereas OrderRange stops at the first gap. For owned
// {yes, yes, no, yes} this gives 2 + 3 = 5 guests, but orders use only the first two fillings.
int UnlockIdx(std::span<const bool> owned) {
    int count = static_cast<int>(std::count(owned.begin(), owned.end(), true));
    return std::min(kGuestCount, 2 + count);
}

// Excluding the previous index keeps the same guest from being drawn twice in a row, unless only
// one guest can come. The tutorial's guest is fixed and uses up no random number.
int DrawVisitor(int unlockIdx, int previous, bool tutorialGuest, eng::Random& random) {
    if (tutorialGuest) return kCheese;
    return DrawExcept(std::clamp(unlockIdx, 1, kGuestCount), previous, random);
}

// Walks the pans from the first and stops at one that is neither broken nor covered by an
// illusion, so only the leading run of affected pans matters. A guest is replaced when a pan
// already bears its own effect: broken for kGenga, illusion for kEpone.
int PanCheck(int index, int unlockIdx, std::span<const PanState> pans, eng::Random& random) {
    int count = std::clamp(unlockIdx, 1, kGuestCount);
    for (const PanState& pan : pans) {
        if (!pan.broken && !pan.illusion) break;
        bool redrew = false;
        if (pan.broken && index == kGenga) {
            index = DrawExcept(count, kGenga, random);
            redrew = true;
        }
        if (pan.illusion && index == kEpone) {
            index = DrawExcept(count, kEpone, random);
            break;
        }
        if (redrew) break;
    }
    return index;
}

// The percentage is taken before the flat seconds, and the order matters: 20 s with 10 percent and
// 3 s gives 18, then 15, while the reverse would give 15.3.
float ShortenVisit(float visitTime, std::optional<float> treasure3, std::optional<float> skill1) {
    if (treasure3) visitTime = visitTime - visitTime * *treasure3 / 100.f;
    if (skill1) visitTime = visitTime - *skill1;
    return visitTime;
}

// Hard mode takes 35 percent off the base and the treasure scales what is left: 100 s becomes 65,
// and with a treasure of 20 it becomes 78.
float ArrivalPatience(float waitSecond, bool hardMode, std::optional<float> treasure9) {
    float f = treasure9 ? 1.f + *treasure9 / 100.f : 1.f;
    return hardMode ? f * (waitSecond - waitSecond * 0.35f) : f * waitSecond;
}

int OrderSize(bool tutorialGuest, int wantedMin, int wantedMax, eng::Random& random) {
    if (tutorialGuest) return 1;
    if (wantedMax < wantedMin) std::swap(wantedMin, wantedMax);
    // Range excludes its upper end, so 1 is added to let wantedMax itself be drawn. Swapped limits
    // have been put in order above.
    return random.Range(wantedMin, wantedMax + 1);
}

int OrderRange(std::span<const bool> owned, bool hardMode, bool selectActive, int selectStep) {
    int n = 0;
    while (static_cast<size_t>(n) < owned.size() && owned[static_cast<size_t>(n)]) ++n;
    // The player's choice replaces the owned count only outside hard mode and while the selector
    // is active. The clamp below then keeps either value between 1 and kFillingCount.
    if (!hardMode && selectActive) n = selectStep;
    return std::clamp(n, 1, kFillingCount);
}

// The strict comparison lets the lowest index win a tie: {2, 5, 5} gives 1. An empty list or a day
// without sales gives filling 0.
int BestSeller(std::span<const int> bestPastryNumArr) {
    int best = 0;
    for (size_t k = 1; k < bestPastryNumArr.size(); ++k)
        if (bestPastryNumArr[k] > bestPastryNumArr[static_cast<size_t>(best)]) best = static_cast<int>(k);
    return best;
}

int LargestStock(std::span<const int> stock) { return BestSeller(stock); }

Order DrawOrder(GuestName guest, int wantedNum, int n, int bestSeller, eng::Random& random) {
    n = std::clamp(n, 1, kFillingCount);
    Order order;
    // This guest follows the best seller passed in, whatever n is, and takes no random draw.
    if (guest == GuestName::RYUHWA) {
        order.fillings = {bestSeller};
        order.nums = {wantedNum};
        return order;
    }
    // Starts at the first filling; NewtryNext then moves the order up one filling at a time.
    if (guest == GuestName::NEWTRY) {
        order.fillings = {0};
        order.nums = {wantedNum};
        return order;
    }
    // The number is cast straight to OrderPattern, so the enumerators must keep values that match
    // 0 to 2. Two-filling shapes need at least two fillings to draw from.
    int shape = n >= 2 ? random.Range(0, 3) : 0;
    if (guest == GuestName::OZ) shape = 0;
    order.pattern = static_cast<OrderPattern>(shape);
    int first = n >= 2 ? random.Range(0, n) : n - 1;
    switch (order.pattern) {
        case OrderPattern::A:
            order.fillings = {first};
            order.nums = {wantedNum};
            break;
        case OrderPattern::B: {
            // The first part is at most half, rounded down. For 5 pastries c is 1 or 2, giving 1 +
            // 4 or 2 + 3.
            int c = random.Range(1, std::max(1, wantedNum / 2) + 1);
            if (wantedNum - c <= 0) {
                // A split that leaves nothing for the second filling ("1개 AND 0개")
                // is no two-filling order: the whole count of the first, shape A.
                order.pattern = OrderPattern::A;
                order.fillings = {first};
                order.nums = {wantedNum};
                break;
            }
            // The second filling differs from the first, so ServeLine can check the two lines
            // separately without counting the same stock twice.
            order.fillings = {first, DrawExcept(n, first, random)};
            order.nums = {c, wantedNum - c};
            break;
        }
        case OrderPattern::C:
            // Both lines carry the full count because they are alternatives: either one alone
            // fulfils the order.
            order.fillings = {first, DrawExcept(n, first, random)};
            order.nums = {wantedNum, wantedNum};
            break;
    }
    return order;
}

// Returns the line to hand over, 2 for both lines together, or -1 if the stock does not suffice.
// For shape C the first line is preferred when both are covered.
int ServeLine(const Order& order, std::span<const int> stock) {
    switch (order.pattern) {
        case OrderPattern::A: return Covers(order, stock, 0) ? 0 : -1;
        case OrderPattern::B: return Covers(order, stock, 0) && Covers(order, stock, 1) ? 2 : -1;
        case OrderPattern::C:
            if (Covers(order, stock, 0)) return 0;
            return Covers(order, stock, 1) ? 1 : -1;
    }
    return -1;
}

bool IsReady(const Order& order, std::span<const int> stock) { return ServeLine(order, stock) >= 0; }

// With n = 3 the fillings run 0, 1, 2 and then end with no value.
std::optional<int> NewtryNext(int orderedFilling, int n) {
    if (orderedFilling < n - 1) return orderedFilling + 1;
    return std::nullopt;
}

// Late begins when a fifth of the patience is left, that moment included: at 10 s of 50.
bool IsLate(float waitSecond, float waitSecondMax) { return waitSecond <= waitSecondMax * 0.2f; }

float PatienceFill(float waitSecond, float waitSecondMax) {
    // Written as a negation so that NaN is caught along with zero and negative values, avoiding
    // the division. Otherwise the fill grows as time runs down: 30 s left of 40 gives 0.25.
    if (!(waitSecondMax > 0)) return 1.f;
    return (waitSecondMax - waitSecond) / waitSecondMax;
}

bool WaitingLineDue(bool isTextEnd, float fill, float waitSecond, bool busy) {
    // The minimum fill holds the line back at the start. A guest with 60 s would otherwise speak
    // at once, since 60 is a multiple of 12; at 48.5 s the fill is about 0.19 and the line is due.
    if (!isTextEnd || busy || !(fill > 0.12f)) return false;
    // True for the whole second, not just once, so a repeated call depends on isTextEnd or busy to
    // hold it back.
    return TruncToInt(waitSecond) % 12 == 0;
}

float TypingTime(float textSpeed, std::optional<float> treasure1) {
    return treasure1 ? textSpeed * (1.f - *treasure1 / 100.f) : textSpeed;
}

float CharDelay(float speed, int length, float timer) {
    // A non-zero timer is a fixed delay per character. Otherwise the total time is spread over the
    // text, so 2 s for 20 characters gives 0.1 s each; an empty text avoids the division by zero.
    if (timer != 0) return timer;
    return length > 0 ? speed / static_cast<float>(length) : speed;
}

// Each capital N is replaced, even inside a word, so the lines must not use that letter for
// anything else. Going byte by byte does not harm Korean text in UTF-8, whose multi-byte
// characters contain no ASCII bytes.
std::string CountLine(std::string_view line, int count) {
    std::string out;
    std::string number = std::to_string(count);
    for (char ch : line) {
        if (ch == 'N') out += number;
        else out += ch;
    }
    return out;
}

// The bonus is cut to a whole number and added after the factor, so an extra order does not
// multiply it: 1000 x 1.5 + 50 = 1550.
int Payment(float priceSum, bool isAddOrder, float addPrice, std::optional<float> treasure0) {
    float b = treasure0 ? static_cast<float>(TruncToInt(*treasure0)) : 0.f;
    return TruncToInt(isAddOrder ? priceSum * addPrice + b : priceSum + b);
}

// The base is a fraction and the treasure is in percentage points: 0.25 with a treasure of 10
// gives 35.
float ExtraOrderChance(float addOrderPercent, std::optional<float> treasure4) {
    float a = addOrderPercent * 100.f;
    if (treasure4) a += *treasure4;
    return a;
}

float LeaveLike(float gain, std::optional<float> treasure8) {
    return treasure8 ? gain * (1.f + *treasure8 / 100.f) : gain;
}

float AddLike(float current, float change) { return model::GuestBook::AfterChange(current, change); }

std::string LikeText(float likePercent) { return "호감도 " + std::to_string(TruncToInt(likePercent)) + "%"; }

std::string CountText(int count) { return "<color=#FFCA47>" + std::to_string(count) + "개</color>"; }

// `hit` is both input and output: pans already marked are passed over and the new picks are marked
// for the caller. With {true, false, false} and count 3 only pans 1 and 2 are picked, in random
// order, and the result is shorter than asked.
std::vector<int> PickPans(int count, std::vector<bool>& hit, eng::Random& random) {
    std::vector<int> picked;
    for (int i = 0; i < count; ++i) {
        std::vector<int> free;
        for (size_t p = 0; p < hit.size(); ++p)
            if (!hit[p]) free.push_back(static_cast<int>(p));
        if (free.empty()) break;
        int p = free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
        hit[static_cast<size_t>(p)] = true;
        picked.push_back(p);
    }
    return picked;
}

// ---- the encyclopedia --------------------------------------------------------------------

bool IsKnownGuest(int index, std::span<const bool> owned) { return index >= 0 && index < UnlockIdx(owned); }

// Cutting instead of rounding means 99.9 reads as 99%, so the text does not claim 100 before the
// card is earned.
std::string HeartText(float likePercent) { return "[" + std::to_string(TruncToInt(likePercent)) + "%]"; }

std::array<float, 5> HeartFills(float likePercent) {
    std::array<float, 5> fills{};
    if (!(likePercent > 0)) return fills;  // also NaN: no heart
    // Each heart stands for 20 points. An affinity of 50 fills two hearts and leaves 10, so the
    // third is half full; at 100 all five are full and the check below keeps the index inside the
    // array.
    const int full = std::min(5, TruncToInt(likePercent / 20.f));
    for (int i = 0; i < full; ++i) fills[static_cast<size_t>(i)] = 1.f;
    const int rest = TruncToInt(std::fmod(likePercent, 20.f));
    if (rest != 0 && full < 5) fills[static_cast<size_t>(full)] = static_cast<float>(rest) / 20.f;
    return fills;
}

float ProfilePictureY(int index) {
    static constexpr std::array<float, kGuestCount> y{124, 110, 102, 78, 92, 149, 132, -4, 118, 108, 100, 105};
    return index >= 0 && index < kGuestCount ? y[static_cast<size_t>(index)] : 0.f;
}

const char* DiaryLine(int index) {
    // Six blanks between the date and the words; the last two lines have five.
    static constexpr std::array<const char*, kGuestCount> lines{
        "20xx.07.24      유난히 집중이 안되는 날..",
        "20xx.09.21      달달한게 땡기네.",
        "20xx.05.07      밤 세는 날.",
        "20xx.01.27      연구실 사람들과.",
        "20xx.12.08      대기실에서 뒹굴뒹굴.",
        "20xx.03.18      근손실 못 참아!",
        "20xx.04.10      붕어빵 먹방하는 날.",
        "20xx.10.24      야자 끝나고 붕어빵 사가기~",
        "20xx.02.13      드디어 방송 출현!!",
        "20xx.01.01      새가발 정리하는 모습.",
        "20xx.08.16     붕어빵이 맛있는 이유를 찾는중!",
        "20xx.11.14     순찰전에 동기한테 붕어빵 전달."};
    return index >= 0 && index < kGuestCount ? lines[static_cast<size_t>(index)] : "";
}

// The last two digits are the day, the two before them the month and the rest the year. A card
// without a date, stored as 0, gives an empty text, which the memento card uses to hide its label.
// The day is checked against 31 for every month.
std::string DateText(int yyyymmdd) {
    const int y = yyyymmdd / 10000, m = yyyymmdd / 100 % 100, d = yyyymmdd % 100;
    if (yyyymmdd <= 0 || m < 1 || m > 12 || d < 1 || d > 31) return "";
    return fmt::format("{}.{:02}.{:02}", y, m, d);
}

}  // namespace bs::guest
