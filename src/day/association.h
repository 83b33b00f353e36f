#pragma once
// The association screen between two business days: a book whose pages are chosen
// by bookmark tabs and turn like paper, naming the coming day as "D + n". The first
// page holds the day's filling-count choice, the second a swipe carousel of the
// stall's five facilities with the association's cat, the third the week's ledger.
// Closing it ("영업 시작") opens the next business day.
//
// While it is open the game clock is paused. The day number is the stall's
// calendar (stored as "OpenDay"): the day's close moves it on as part of its
// commit, so a settled day is never named again, and a day broken off by quitting
// before its close is played again under its number.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/stall.h"
#include "platform/component.h"
#include "platform/input/key_events.h"
#include "platform/input/pointer_events.h"
#include "platform/math.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
class Outline;
class Scrollbar;
}  // namespace eng

namespace bs {

class AssociationManager;
class DayGraph;
class DayManager;
class GuestManager;
class PastryManager;
class SelectFillingNumController;

/// One page of the book.
class AssociationPage : public eng::Component {
public:
    /// Child "DelayHit": shown during a turn, it blocks touches on the page.
    eng::Node* delayHitObj = nullptr;
    /// True while the page is shown.
    bool IsActive = false;

    void Bind();
    void OnEnable() override { IsActive = true; }
    void OnDisable() override { IsActive = false; }
};

/// The pages and their turning.
class AssociationPageManager : public eng::Component {
public:
    std::vector<AssociationPage*> association_pageArr;  ///< in tab order
    /// A page turn is running: touches on the tabs are ignored.
    bool IsAnimation = false;
    float pageDelayTime = 0.7f;   ///< seconds of a page turn
    float clearDelayTime = 0.1f;  ///< seconds after it before the turn counts as finished

    /// Binds every page and shows the first alone.
    void AssociationPagesInit();
    /// Index of the first shown page, -1 if none.
    int CheckAssociationActivePage() const;
    /// Page t folds away to reveal page n (n > t).
    void FrontPageAnimation(int t, int n);
    /// Page n folds in over page t (n < t).
    void BackPageAnimation(int t, int n);
    /// Shows page i's "DelayHit".
    void HitPageActive(int i);
    bool GetIsAnim() const { return IsAnimation; }
    void SetIsAnim(bool b) { IsAnimation = b; }

    /// A turn cut short (the screen closed mid-turn) ends in its final state.
    void OnDisable() override;

private:
    eng::Task Turn(int t, int n, bool forward);
    void FinishTurn();
    eng::Node* PageNode(int i) const;
    eng::Node* Cat(int i) const;

    struct Pending {
        int t = -1, n = -1;
        bool forward = false;
    };
    std::optional<Pending> pending_;
};

/// The bookmark tabs and their two looks.
class AssociationTapBtnManager : public eng::Component {
public:
    struct TextStat {
        eng::Vec2 size;
        std::string color;  ///< six hex digits
        int fontSize = 0;
    };
    std::vector<class AssociationTapBtn*> association_tapBtnArr;
    TextStat activeText{{156, 153}, "543430", 52};
    TextStat notactiveText{{137, 153}, "805f55", 50};

    /// Binds every tab (its position becomes its index) and marks the first active.
    void AssociationTapBtnsInit();
    /// Gives tab idx the active or the inactive look.
    void TapAnimation(bool _isActive, int _idx);
};

/// One bookmark tab: touching it turns to its page.
class AssociationTapBtn : public eng::Component {
public:
    eng::Node* rect = nullptr;                   ///< the tab's rectangle
    eng::Label* text = nullptr;                  ///< child "Text"
    std::array<eng::Outline*, 2> customArr{};    ///< the text's two outlines
    eng::Image* image = nullptr;
    int btnIdx = -1;

    void Bind(int index);
    void TapBtnEvent(AssociationManager* associationMgr);
};

/// The second page's carousel of facilities.
class Page2Manager : public eng::Component,
                     public eng::BeginDragHandler,
                     public eng::DragHandler,
                     public eng::EndDragHandler,
                     public eng::ScrollHandler,
                     public eng::MoveHandler {
public:
    static constexpr int SIZE = 5;
    /// What the cat says for each facility, in carousel order.
    static constexpr std::array<const char*, SIZE> kLines{
        "뽑기를 하러 가볼까?", "다양한 물건들이 있나보네?", "궁금한 정보가 있었는데, 들어갈까?", "인생은 한방이지!",
        "저축하다 보면, 부자될지도?"};
    static constexpr float kLerp = 0.1f;

    std::array<float, SIZE> pos{};
    float distance = 0;
    float targetPos = 0;
    bool IsDrag = false;
    eng::Scrollbar* scrollbar = nullptr;  ///< horizontal, 0 ... 1
    eng::Node* BtnRect = nullptr;         ///< the carousel's area: drags start inside it
    std::array<eng::Node*, SIZE> BtnHitBox{};
    eng::Image* BtnImage = nullptr;
    eng::Label* speechText = nullptr;
    /// The strip of facility pictures and how far it moves from value 0 to 1.
    eng::Node* content = nullptr;
    float contentRange = 0;
    std::array<eng::Node*, SIZE> pictures{};
    /// The touch areas over the neighbours beside the middle facility (TapSide).
    eng::Node* prevHitBox = nullptr;
    eng::Node* nextHitBox = nullptr;

    /// The facility under the given value, if any (within 0.125 of its place). A swipe
    /// lands there, but never more than one facility from where it began.
    static std::optional<int> SnapIndex(float value);
    /// Picks facility i: its place becomes the target, its touch area alone shows.
    void Select(int i);
    /// The facility picked now (the one the carousel turns to).
    int Selected() const;
    /// A tap on the neighbour beside the middle one (-1 left, 1 right) brings it to
    /// the middle; nothing past the ends.
    void TapSide(int side);
    float Value() const;

    void Start() override;
    void Update() override;
    void OnBeginDrag(const eng::PointerEvent& ev) override;
    void OnDrag(const eng::PointerEvent& ev) override;
    void OnEndDrag(const eng::PointerEvent& ev) override;
    /// Keyboard play: with the focus ring on the facility, Left and Right turn the
    /// carousel to the neighbour facility (as a swipe would).
    bool OnMove(eng::Node* focused, eng::Vec2 direction) override;
    /// The wheel over the carousel turns it one facility a notch: towards the player
    /// (or to the right) the next one, away (or to the left) the one before.
    bool OnScroll(const eng::ScrollEvent& ev) override;

private:
    void Init();
    void Place(float value);
    /// The facility the carousel is turning to.
    int TargetIndex() const;
    bool init_ = false;
    bool dragInside_ = false;
    int dragFrom_ = 0;     // the facility picked when the swipe began
    float wheelTurn_ = 0;  // a touchpad's fractions of a notch, until they make one
};

/// The association pop-up itself.
class AssociationManager : public eng::Component {
public:
    AssociationPageManager* associationPageMgr = nullptr;
    AssociationTapBtnManager* associationTapBtnMgr = nullptr;
    eng::Label* dayText = nullptr;

    /// "D + " and the coming day (AssociationPopUpController::ComingDay).
    static std::string DayLabel(int comingDay);
    /// The day whose number the screen names (set by the step).
    DayManager* dayMgr = nullptr;

    AssociationPageManager* GetAssociationPageMgr() const { return associationPageMgr; }
    AssociationTapBtnManager* GetAssociationTapBtnMgr() const { return associationTapBtnMgr; }

    void Awake() override;
    void OnEnable() override;
};

/// The first page's notice board: the association's greeting, or, while the
/// hard-core skill has points, what the coming hard-mode day promises and risks.
class AssociationNoticeBoard : public eng::Component {
public:
    eng::Label* head = nullptr;
    eng::Label* body = nullptr;
    eng::Node* seal = nullptr;  ///< the hard-mode seal beside the heading
    /// The stall whose hard-core skill points decide the board (set by its step).
    std::shared_ptr<const model::Stall> stall;

    static constexpr const char* kHead = "협회 소식";
    static constexpr const char* kBody =
        "오늘도 따끈한 붕어빵으로\n손님을 맞아 볼까요?\n영업이 끝나면 매출의 13.5%를\n협회비로 내게 됩니다.";
    static constexpr const char* kHardHead = "하드코어 영업";
    /// The hard-mode day's terms for the hard-core skill's gems and cut.
    static std::string HardBody(int gems, float cutPercent);

    void OnEnable() override;
};

/// The week's ledger on the third page: the graph's record, newest first.
class AssociationLedgerPage : public eng::Component {
public:
    std::array<eng::Label*, 7> rows{};
    eng::Label* emptyText = nullptr;
    DayGraph* graph = nullptr;

    void OnEnable() override;
};

/// Opens and closes the association screen: after each settlement and at start,
/// and on closing advances the day number, sets hard mode and opens the next day.
/// Lives on the managers' node so it is there before the pop-up is first shown.
class AssociationPopUpController : public eng::Component {
public:
    /// The screen stops the stall's clock while it is open and decides the day's
    /// hard mode when it closes (the main scene's stall, handed over by its step;
    /// one of its own when made alone).
    explicit AssociationPopUpController(std::shared_ptr<model::Stall> stall = nullptr);

    eng::Node* association_PopUp = nullptr;    ///< "AssoCanvas/PopUpParent/AssoPopUp"
    eng::Node* association_Back = nullptr;     ///< "AssoCanvas/PopUpParent/PopUpBackGround"
    eng::Button* association_ExitBtn = nullptr;
    eng::Node* fillingCanvas = nullptr;
    /// The settlement's three skill marks, hidden when the next day opens.
    std::array<eng::Node*, 3> settle_skill_iconArr{};
    SelectFillingNumController* selectFillingNumCtrl = nullptr;
    /// The selector's two arrows ("LeftBtn", "RightBtn").
    std::array<eng::Button*, 2> fillingCountArrows{};
    /// The book's pages, its bookmark tabs and the second page's carousel, for what
    /// points at them (set by the step).
    AssociationPageManager* pages = nullptr;
    AssociationTapBtnManager* tabs = nullptr;
    Page2Manager* carousel = nullptr;
    /// The day the screen opens, the filling in hand it resets and the guests' day
    /// of favourites it starts again (set by the step).
    DayManager* dayMgr = nullptr;
    PastryManager* pastryMgr = nullptr;
    GuestManager* guestMgr = nullptr;
    /// This screen's lottery parts: the facility's touch area and its picture.
    eng::Button* lottoHitBox = nullptr;
    eng::Image* lottoImage = nullptr;
    eng::Node* lottoSoldOut = nullptr;
    std::string lottoOnSprite = "Sprite/Lotto/asso_btn_on.svg";

    /// The lottery booth on this screen: open, or sold out for the day, with the
    /// lottery's picture for that state.
    void ShowLotterySoldOut(bool soldOut, const std::string& sprite);

    /// Shows the screen at the start of the game and pauses the game clock.
    void OpenAtStart();
    /// Shows the screen after a settlement: pauses the game clock.
    void OpenAssociationPopUp();
    /// The start button: the next business day opens.
    void CloseAssociationPopUp();
    bool IsOpen() const;

    /// The business day this screen names and opens when closed: the calendar's
    /// today. A day's close moves it on, so after a settlement it is the next day,
    /// and a day broken off by quitting before its close is played again. Without
    /// a day (a screen made alone) it is the stored number.
    static int ComingDay(const DayManager* day);

    void Start() override;

private:
    void ResetLottery();
    void ResetFillingChoice();

    std::shared_ptr<model::Stall> stall_;
};

/// Builds the association screen under "AssoCanvas" (hidden) and its controller.
struct GameSceneRefs;
void BuildAssociationScreen(GameSceneRefs& refs, DayGraph* graph);
/// A later part's page of the book: a page named `name` with its title after the
/// others, filled by `fill`, and its bookmark tab under the last one. For the
/// part's own step, after the association screen is built; null before.
eng::Node* AddAssociationPage(GameSceneRefs& refs, const std::string& name, const std::string& title,
                              const std::string& tabLabel, const std::function<void(eng::Node*)>& fill);

}  // namespace bs
