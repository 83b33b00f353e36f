#pragma once
// The main screen's shell, through which every subsystem reaches the main screen:
// the currency counters and the business-day clock, the amount format, the four
// pop-up background tiers and the filling canvas they hide, the one-second notice,
// the confirm pop-up with its pending confirmation and Yes step, the shop and
// price pop-ups, and the two rows of floating effect labels over the pans.
//
// The screen elements are built by the "GameScene" builder (core/game_scene.cpp)
// and handed over as direct references. There is one shell per scene: a part's
// build step hands it `refs.uiManager` and the part keeps that pointer. Screens of
// later subsystems register their copies of the counters (AddGoldCopy...) and the
// pop-ups this shell must know about (bag_PopUp, filling_PopUp, the association's
// through SetAssociationPopUp). The Yes step, the tier-1 tap and
// the tutorial test reach the later parts through their ports (core/links); the
// shell installs itself as the shop screen.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/links/screens.h"
#include "model/wallet.h"
#include "platform/component.h"
#include "platform/math.h"

namespace eng {
class Label;
class Button;
}  // namespace eng

namespace bs {

class GetRewardPopUp;

class UIManager : public eng::Component {
public:
    /// The stall's wallet, handed over by the build step: a filling bought here is paid
    /// from it, a draw's price checked against it (its listener, the game manager,
    /// shows and saves each change on the counters here).
    model::Wallet* wallet = nullptr;

    static constexpr int kGoldCopies = 8, kGemCopies = 5, kRoyalCopies = 3;
    static constexpr eng::Color kDebtColor{1, 0, 0, 1};

    // ---- screen elements -------------------------------------------------------------
    eng::Node* fillingCanvas = nullptr;  ///< the filling canvas, hidden while a pop-up is open
    eng::Node* popBackGround = nullptr;   ///< tier 1: stock bag, filling bag, options (a button)
    eng::Node* popBackGround2 = nullptr;  ///< tier 2: shop, draw, treasure, guest profile
    eng::Node* popBackGround3 = nullptr;  ///< tier 3: confirm pop-up
    eng::Node* popBackGround4 = nullptr;  ///< tier 4: notice

    eng::Label* goldText = nullptr;
    std::vector<eng::Label*> goldTextCopies;  ///< up to kGoldCopies, on other screens
    eng::Label* gemText = nullptr;
    std::vector<eng::Label*> gemTextCopies;
    eng::Label* royalText = nullptr;
    std::vector<eng::Label*> royalTextCopies;
    eng::Label* goldTicketText = nullptr;
    eng::Label* gemTicketText = nullptr;
    eng::Label* lotTicketText = nullptr;
    eng::Label* timeText = nullptr;

    /// Currency pictures: 0 gold, 1 gem, 2 royal gold, 3 mileage, 4 gold ticket,
    /// 5 gem ticket, 6 lottery ticket. The same for every screen, so a part that
    /// only shows a currency's picture needs no shell.
    static inline const std::array<std::string, 7> iconArr{
        "Sprite/Icon/gold.svg",        "Sprite/Icon/gem.svg",        "Sprite/Icon/royal.svg",
        "Sprite/Icon/mileage.svg",     "Sprite/Icon/ticket_gold.svg", "Sprite/Icon/ticket_gem.svg",
        "Sprite/Icon/ticket_lottery.svg",
    };

    eng::Node* noticePopUp = nullptr;
    eng::Label* noticeText = nullptr;
    std::string notice_Yes = "구매가 완료되었습니다.";
    std::string notice_No = "재화가 부족합니다.";
    /// What the player is told about their files (eng::FileNotices), once each.
    std::string notice_Restored = "저장 파일이 손상되어 백업에서 복구했습니다.";
    std::string notice_Fresh = "저장 파일을 읽을 수 없어 새 기록으로 시작했습니다.";
    std::string notice_FreshPrefs = "설정 파일을 읽을 수 없어 처음 설정으로 시작했습니다.";
    std::string notice_SaveFailed = "저장하지 못했습니다. 저장 공간을 확인해 주세요.";
    /// How long a notice about the files stays: longer than the usual second, as
    /// there is more to read and nothing to tap.
    static constexpr float kFileNoticeSeconds = 2.5f;

    eng::Node* judgePopUp = nullptr;
    eng::Button* judge_OkBtn = nullptr;
    eng::Node* judge_fillingArea = nullptr;
    eng::Node* judge_drawArea = nullptr;
    eng::Node* judge_ADArea = nullptr;
    eng::Node* judge_shopArea = nullptr;
    eng::Node* judge_LottoArea = nullptr;

    eng::Button* shop_Btn = nullptr;
    eng::Node* shop_PopUp = nullptr;
    eng::Node* pricePop = nullptr;
    eng::Node* tutBack = nullptr;
    /// Pop-ups of later subsystems; null until they exist.
    eng::Node* bag_PopUp = nullptr;
    eng::Node* filling_PopUp = nullptr;
    eng::Node* association_PopUp = nullptr;
    /// The association screen's step registers its pop-up: the day waits for it to
    /// open the first day, and the filling row stays hidden under it.
    void SetAssociationPopUp(eng::Node* popUp) { association_PopUp = popUp; }
    /// Whether the association screen is up (never, in a scene without it).
    bool AssociationOpen() const;

    /// Floating effect labels, one per pan, under "UserCanvas/SafeArea/TextEffectArea".
    std::array<eng::Label*, 12> textProtinArr{};
    std::array<eng::Label*, 12> textDoubleArr{};
    /// The two reward banners "PopUpParent4/GetPopUp" (0) and "GetPopUp2" (1), set by
    /// the step that builds them; whoever pays a reward shows it on one.
    std::array<GetRewardPopUp*, 2> rewardBanners{};
    GetRewardPopUp* RewardBanner(int which) const {
        return which == 0 || which == 1 ? rewardBanners[static_cast<size_t>(which)] : nullptr;
    }

    // ---- counters -------------------------------------------------------------------
    /// "0" for 0, else digits grouped by commas with a leading minus for negatives.
    static std::string GetThousandCommaText(int value);
    void SetGoldText(int gold);
    void SetGemText(int gem);
    void SetRoyalText(int gold);
    void SetGoldTicketText(int count);
    void SetGemTicketText(int count);
    void SetLotTicketText(int count);
    /// Two-digit minutes, ":" and two-digit seconds (247 shows 04:07).
    void SetTimeText(float seconds);
    void AddGoldCopy(eng::Label* label);
    void AddGemCopy(eng::Label* label);
    void AddRoyalCopy(eng::Label* label);

    // ---- background tiers (each also sets the filling canvas to the opposite) -----
    void SetBackGround(bool active);
    void SetBackGround2(bool active);
    void SetBackGround3(bool active);
    void SetBackGround4(bool active);
    /// The tier-1 background was tapped: closes the stock bag, else the filling bag.
    void PopBackGroundBtnDown();

    // ---- notice ---------------------------------------------------------------------
    /// Shows the notice with noticeText's current text for one second (or `seconds`).
    eng::Task OpenNoticePopUp(float seconds = 1.f);
    /// Sets the notice text and starts the notice; a notice still showing gives way.
    void ShowNotice(std::string_view text, float seconds = 1.f);

    // ---- confirm pop-up ------------------------------------------------------------
    // A part asks for a confirmation with one verb; the shell keeps what Yes will do
    // until Yes or No, and no part writes it.
    /// What Yes will do.
    enum class Pending { None, BuyFilling, GoldDraw, GemDraw, AdDraw, Exchange };
    /// Buying filling k for `price` gold: its area with the filling's name and price
    /// text, and the pop-up opens.
    void AskToBuyFilling(int k, std::string_view name, std::string_view priceText);
    /// A gold or gem draw costing `price` (in tickets when tickets pay): its area with
    /// the draw's name and price text, and the pop-up opens.
    void AskToDraw(bool gold, std::string_view name, std::string_view priceText, int price);
    /// Watching an ad for a draw.
    void AskToWatchAdForDraw();
    /// The shop's exchange of `gems` for `gold`.
    void AskToExchange(int gems, int gold);
    Pending PendingConfirmation() const { return pending_.what; }
    /// A draw (gold, gem or ad) waits for Yes.
    bool DrawPending() const;

    enum class JudgeArea { Filling, Draw, AD, Shop, Lotto };
    /// Shows one area and hides the other four.
    void ShowJudgeArea(JudgeArea area);
    void SetJudgeFillingArea(std::string_view name, std::string_view price);
    void SetJudgeDrawArea(std::string_view name, std::string_view price);
    void SetJudgeADArea();
    void SetJudgeShopArea(int gemPrice, int goldPrice);
    /// Opens the pop-up as it is (the lottery asks its own confirmation this way).
    void OpenJudgePopUp();
    void CloseJudgePopUp();
    void ClearPendingConfirmation();
    void YesBtnDown();

    // ---- shop and price pop-ups ------------------------------------------------------
    void OpenShopBtnDown();
    void CloseShopBtnDown();
    void OpenPricePop();
    void ClosePricePop();

    void Awake() override;
    void Start() override;
    /// Shows what the file service has to tell (a record restored from its backup,
    /// started afresh, a failed save) on whatever screen is up, one after another.
    void Update() override;
    void OnDestroy() override;

private:
    /// What Yes will do, as the last Ask... verb set it.
    struct PendingAnswer {
        Pending what = Pending::None;
        int filling = -1;  ///< the filling to buy
        int price = -1;    ///< a draw's price
        int gems = -1;     ///< an exchange: the gems it takes
        int gold = -1;     ///< and the gold it gives
    } pending_;

    eng::Task ShowFileNotices(std::vector<std::string> texts);
    int noticeSeq_ = 0;
    bool fileNoticesShowing_ = false;
    // The clock's text, made again only when its minutes or seconds move: it is set
    // every frame of a day and changes once a second.
    std::array<int, 2> shownTime_{-1, -1};
    std::string shownTimeText_;

    void SetTier(eng::Node* tier, bool active);

    /// The shop pop-up, as the association's shop facility opens it.
    class ShopScreen final : public ScreenPort {
    public:
        explicit ShopScreen(UIManager& ui) : ui_(ui) {}
        void Open() override;

    private:
        UIManager& ui_;
    } shopScreen_{*this};
};

}  // namespace bs
