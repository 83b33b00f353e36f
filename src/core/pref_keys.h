#pragma once
// Every preferences key the game uses, in one place, so no two subsystems pick the
// same name for different things. Integer flags are stored as 1 and only their
// presence is tested. Dates are three separate ints (year, month 1-12, day 1-31) of
// the player's local calendar. "Absent:" says what the game does while the key does
// not exist; "Owner:" is the subsystem that writes it.

#include <string_view>

namespace bs::PrefKey {

// ---- first-run markers --------------------------------------------------------------
/// Flag. "playerData.json" has been written. Absent: new game, starting wallet applied.
/// Owner: GameManager.
inline constexpr std::string_view FirstPlaying = "FirstPlaying";
/// Flag. Set by the first saved change of the filling record (a filling bought,
/// given free by the association or upgraded); from then on "burnData.json" is
/// loaded at start. Absent: new FillingData. Owner: the grill's stock (PastryManager).
inline constexpr std::string_view FirstFilling = "FirstMat";
/// Flag. The first settlement saved "guestData.json". Absent: new GuestData.
/// Owner: GuestManager.
inline constexpr std::string_view FirstLike = "FirstLike";
/// Flag. The first treasure was drawn. Absent: new TreasureData. Owner: TreasureManager.
inline constexpr std::string_view FirstTreasure = "FirstTreasure";
/// Flag. The first settlement saved "daygoldData.json". Absent: empty graph. Owner: DayGraph.
inline constexpr std::string_view DayPlaying = "DayPlaying";
/// Flag. Set at the first start. Absent: new SkillData. Owner: SkillManager.
inline constexpr std::string_view GetSP = "GetSP";
/// Flag. Set at the first start. Absent: new BankData. Owner: BankManager.
inline constexpr std::string_view FirstBank = "FirstBank";
/// Flag. The tutorial has been completed. Absent: the tutorial runs. Owner: TutorialManager.
inline constexpr std::string_view TutorialEnd = "TutorialEnd";

/// Int. The association screen's pointer to the 시설 tab and the shop: 0 once the
/// tutorial has ended (shown on the next association screen), 1 once it was shown.
/// Absent: never shown (a game begun before it existed, or started past the
/// tutorial, has found the shop already). Owner: the association's guides (frontend).
inline constexpr std::string_view ShopGuide = "ShopGuide";
/// Flag. The pointer to the filling-count selector's arrows was shown. Absent: it is
/// shown the first time the selector is in force on the association screen.
/// Owner: the association's guides (frontend).
inline constexpr std::string_view FillingCountGuide = "MatNumGuide";

// ---- progress -------------------------------------------------------------------------
/// Int. Number of the current business day (the one played, or the next one once it
/// is settled): written by each day's close with the rest of the close, by the
/// tutorial's end (1) and by the association's close when none is stored. Absent:
/// day 1. Owner: the day's calendar (DayManager).
inline constexpr std::string_view OpenDay = "OpenDay";

// ---- sound settings -------------------------------------------------------------------
/// Int 0/1. Background music on. Absent: set to 1 at start. Owner: GameManager, options.
inline constexpr std::string_view IsBGM = "IsBGM";
/// Int 0/1. Sound effects on. Absent: set to 1 at start. Owner: GameManager, options.
inline constexpr std::string_view IsSFX = "IsSFX";

// ---- rewarded ads -------------------------------------------------------------------
/// Float. Seconds of the ad cooldown left when the app was last left.
/// Absent: no cooldown. Owner: GameManager.
inline constexpr std::string_view AdTimer = "AdTimer";
/// Float. Seconds since local midnight at which the app was last left; read only
/// together with AdTimer. Owner: GameManager.
inline constexpr std::string_view OutTime = "OutTime";
/// Int. Rewarded ads still allowed on the day stored in AdYear/AdMon/AdDay, written
/// after each watched ad. Absent: full daily allowance. Owner: GameManager, shop.
inline constexpr std::string_view AdCount = "AdCount";
/// Ints. Date of the last watched ad. Absent: allowance refilled. Owner: GameManager, shop.
inline constexpr std::string_view AdYear = "AdYear";
inline constexpr std::string_view AdMon = "AdMon";
inline constexpr std::string_view AdDay = "AdDay";
/// Ints. Month and day on which the draw screen's once-a-day ad draw was used; written
/// when it is used and when the app is left, read when the draw screen opens.
/// Absent: the offer is available. Owner: the draw screen (DrawManager).
inline constexpr std::string_view Mon = "Mon";
inline constexpr std::string_view Day = "Day";
/// Int, yyyymmdd. The full date of the day the ad draw was used, written beside
/// Mon/Day (kept for records of older versions) when it is used, so the turn of the
/// year gives the draw back. Deleted with Mon/Day at the day rollover. Owner: the
/// draw screen (DrawManager).
inline constexpr std::string_view AdDrawDate = "AdDrawDate";

// ---- once-a-day offers ----------------------------------------------------------------
/// Ints. Date on which the shop's daily bonus was last taken. Absent: bonus available.
/// Owner: the shop.
inline constexpr std::string_view DailyBonus_year = "DailyBonus_year";
inline constexpr std::string_view DailyBonus_mon = "DailyBonus_mon";
inline constexpr std::string_view DailyBonus_day = "DailyBonus_day";
/// Ints. Date of the last royal-coin shop purchase. Absent: offers available.
/// Owner: the royal-coin shop.
inline constexpr std::string_view RoyalYear = "LoyalYear";
inline constexpr std::string_view RoyalMon = "LoyalMon";
inline constexpr std::string_view RoyalDay = "LoyalDay";
/// Ints. The player chose not to see the patch notes again today; DontMon/DontDay hold
/// that date. Absent: patch notes shown. Owner: the title scene.
inline constexpr std::string_view DontSee = "DontSee";
inline constexpr std::string_view DontMon = "DontMon";
inline constexpr std::string_view DontDay = "DontDay";

// ---- comfort and accessibility ----------------------------------------------------------
/// Int 0/1. The pause pop-up opens by itself when the window loses the focus or is
/// minimised while the day runs. Absent: on. Owner: options (core/comfort.h).
inline constexpr std::string_view AutoPause = "AutoPause";
/// Int 0/1. A short chime when a pastry on a pan reaches its best window. Absent: on.
/// Owner: options (core/comfort.h).
inline constexpr std::string_view ReadyChime = "ReadyChime";
/// Int 0/1. Larger UI text (1.25 times, as far as each label's box allows). Absent:
/// off. Owner: options (core/comfort.h).
inline constexpr std::string_view LargeText = "LargeText";
/// Text. The language the texts are shown in: "ko" or "en". Absent: Korean.
/// Owner: options (core/language.h).
inline constexpr std::string_view Language = "Language";

// ---- options ------------------------------------------------------------------------
/// Flag. The options coupon has been redeemed. Absent: coupon not yet used. Owner: options.
inline constexpr std::string_view QZX5093 = "QZX5093";

}  // namespace bs::PrefKey
