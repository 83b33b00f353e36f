#pragma once
// How done a pastry is and what it is worth: the filling and doneness enums the
// whole game uses, the doneness windows, the pans' heat classes, the progress rate
// and the selling price. Pure arithmetic, no scene objects, so the rules can be
// checked (and benchmarked) on their own.

#include <array>
#include <optional>

namespace bs {

/// The fillings. A filling's index k (0 to 11) is its value minus 1.
enum class FillingType : int {
    NONE = 0,
    REDBEAN = 1,
    VEGETABLE = 2,
    PUFF = 3,
    SWPOTATO = 4,
    CHEESE = 5,
    CHOCO = 6,
    FIRECHICK = 7,
    PIZZA = 8,
    GREENTEA = 9,
    MINTCHOCO = 10,
    ICECREAM = 11,
    BERRYPUFF = 12,
};

/// Doneness of a pastry taken off the pan. The values are not in cooking order:
/// the golden look of window 2 came last.
enum class Doneness : int {
    NONE = 0,     ///< not taken off yet, or outside every window
    UNDER_A = 1,  ///< window 0
    UNDER_B = 2,  ///< window 1
    GOOD = 3,     ///< window 2, plain look
    BURNT_B = 4,  ///< window 3
    BURNT_A = 5,  ///< window 4
    PERFECT = 6,  ///< window 2, golden look
};

/// Pastry pictures, indices into PastryManager::pastryIconArr.
namespace PastryPicture {
inline constexpr int Raw = 0;
inline constexpr int UnderA = 1;
inline constexpr int UnderB = 2;
inline constexpr int Good = 3;
inline constexpr int Perfect = 4;
inline constexpr int BurntB = 5;
inline constexpr int BurntA = 6;
inline constexpr int Count = 7;
}  // namespace PastryPicture

inline constexpr int kFillingCount = 12;
inline constexpr int kPanCount = 12;

/// The slot picture of a doneness state, or -1 for NONE (the slot keeps its picture).
int PictureOfState(Doneness state);

/// Truncation toward zero of a computed amount, as every conversion to a whole
/// number in the game does. Out-of-range values saturate instead of being undefined.
int TruncToInt(float value);

/// The doneness windows and price factors read from the game table.
struct DonenessWindows {
    /// Window i is [T[i][0], T[i][1]) for i = 0..3; window 4 is [T[4][0], inf).
    std::array<std::array<float, 2>, 5> pastryTimeArr{};
    /// F0 for UNDER_A/BURNT_A, F1 for UNDER_B/BURNT_B, F2 for PERFECT.
    std::array<float, 3> pastryPriceArr{1, 1, 1};

    /// The first window (tested 0 to 4) holding the progress, or -1 below window 0
    /// or in a gap between windows.
    int Window(float percent) const;

    /// The state a pastry takes off the pan with: by window, window 2 giving GOOD
    /// only for the plain picture (3) and PERFECT for any other. Outside every
    /// window the previous state stays.
    Doneness StateAt(float percent, int picture, Doneness previous) const;

    /// The doneness factor of a state (1 for GOOD and NONE).
    float Factor(Doneness state) const;

    /// Heat class of pan p (index into the pans' heat rates): pans 4 and 7 use 0;
    /// 1, 3, 5, 6, 8 and 10 use 1; 0, 2, 9 and 11 use 2. Anything else is -1 (no heat).
    static int HeatClass(int pan);

    /// Progress units per second for a pan of heat rate V: V plus the skill bonus
    /// (skill power / 100 when the skill has points), less 0.2 in hard mode.
    static float Rate(float heat, float skillPower, bool hardMode);

    /// One frame's progress. In the tutorial the pastry waits at the start of
    /// window 2 (and the skill and hard mode do not apply); otherwise it advances
    /// by dt times `rate`.
    float Advance(float percent, float dt, float heat, float rate, bool tutorial) const;

    /// Price of a pastry of a filling at `level` (1 or more; lower counts as 1):
    /// base price by the level formula, times the doneness factor, truncated;
    /// then treasure 10 takes its percentage off every state but GOOD and PERFECT,
    /// and treasure 11 adds its percentage. A power without a value is a treasure
    /// not owned.
    float Price(Doneness state, int sellPrice, float upSellPrice, int level, std::optional<float> treasure10,
                std::optional<float> treasure11) const;
};

}  // namespace bs
