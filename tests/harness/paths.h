#pragma once
// Where the main scene's shared screens are, for tests that find them by path: the
// shell's pop-ups, the top bar, the association, the settlement and the guest's
// place. A part's own screens publish their paths beside their step
// (shoppath, lottopath, skillpath); these are the ones every part's tests meet.
// Scripts and docs name the same paths, so a change here is a change there.

namespace test::path {

// The shell's pop-ups.
inline constexpr const char* kNotice = "PopUpCanvas/PopUpParent4/NoticePopUp";
inline constexpr const char* kNoticeText = "PopUpCanvas/PopUpParent4/NoticePopUp/Text";
inline constexpr const char* kJudge = "PopUpCanvas/PopUpParent3/JudgePopUp";
inline constexpr const char* kJudgeYes = "PopUpCanvas/PopUpParent3/JudgePopUp/YesBtn";
inline constexpr const char* kJudgeNo = "PopUpCanvas/PopUpParent3/JudgePopUp/NoBtn";
/// The reward banners (a gain, and the second line of a double gain).
inline constexpr const char* kBanner = "PopUpCanvas/PopUpParent4/GetPopUp";
inline constexpr const char* kBanner2 = "PopUpCanvas/PopUpParent4/GetPopUp2";
inline constexpr const char* kShop = "PopUpCanvas/PopUpParent2/ShopPopUp";

// The top bar.
inline constexpr const char* kTopBarDay = "UserCanvas/TopBar/DayText";
inline constexpr const char* kTopBarTime = "UserCanvas/TopBar/TimeText";

// The association screen between days; its exit button opens the day.
inline constexpr const char* kAssociation = "AssoCanvas/PopUpParent/AssoPopUp";
inline constexpr const char* kAssociationExit = "AssoCanvas/PopUpParent/AssoPopUp/ExitBtn";
inline constexpr const char* kAssociationDayText = "AssoCanvas/PopUpParent/AssoPopUp/DayRibbon/DayText";

// The settlement at the day's close.
inline constexpr const char* kSettlePopUp = "PopUpCanvas/PopUpParent/SettlePopUp";
inline constexpr const char* kSettleGroup = "PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup";
inline constexpr const char* kSettleClose = "PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup/CloseBtn";
inline constexpr const char* kSettleAd = "PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup/AdBtn";

// The guest at the stall.
inline constexpr const char* kGuest = "GuestCanvas/GuestArea/Guest";
inline constexpr const char* kGuestHitBox = "GuestCanvas/GuestArea/HitBox";
inline constexpr const char* kOrderText = "GuestCanvas/GuestArea/Guest/Speech/OrderText";

}  // namespace test::path
