#pragma once
// The lottery's step of the main scene: the lottery button on the counter, the
// confirm pop-up's lottery area with its odds button, the odds pop-up over the
// confirmation, the scratch card, and the lottery manager on the managers' node.

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

/// Node paths tests and scripts use.
namespace lottopath {
inline constexpr const char* kButton = "BurnCanvas/LottoBtn";
inline constexpr const char* kHitBox = "BurnCanvas/LottoBtn/hitBox";
inline constexpr const char* kArea = "PopUpCanvas/PopUpParent3/JudgePopUp/LottoArea";
inline constexpr const char* kYes = "PopUpCanvas/PopUpParent3/JudgePopUp/YesBtn";
inline constexpr const char* kNo = "PopUpCanvas/PopUpParent3/JudgePopUp/NoBtn";
inline constexpr const char* kPercentBtn = "PopUpCanvas/PopUpParent3/JudgePopUp/LottoArea/PersentBtn";
inline constexpr const char* kPercentPopUp = "PopUpCanvas/PopUpParent3/LottoPersentPopUp";
inline constexpr const char* kTicket = "PopUpCanvas/PopUpParent2/LottoTicket";
inline constexpr const char* kMask = "PopUpCanvas/PopUpParent2/LottoTicket/Card/Window/Mask";
inline constexpr const char* kNotice = "PopUpCanvas/PopUpParent4/LottoNoticePopUp";
inline constexpr const char* kGradeText = "PopUpCanvas/PopUpParent2/LottoTicket/Card/Window/GradeText";
}  // namespace lottopath

void BuildLottery(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
