#pragma once
// The scratch lottery on screen: one card a business day, bought for gems or one
// lottery ticket through the confirm pop-up's lottery area, its prize rank drawn
// from the lottery table when it is bought. The card (ScratchMask) is then
// scratched open and, once revealed, pays its gems. The card and the day's sale
// are the stall's model::Lottery; this shows them and calls its verbs.
//
// The prize is paid only on revealing, so a card bought and not yet revealed is
// kept with the player's wallet ("lottoCard" in playerData.json, written by the
// game manager's save with the payment) and comes back, still to scratch, the next
// time the lottery is opened, after a quit as well.
//
// Earlier parts reach it through the lottery port (the shell's Yes leaves the
// lottery's confirmation alone, the pans keep their mosaic hidden while it is open,
// the association's close gives the day's card back) and through Screen::Lottery,
// which the association's lottery facility opens.

#include <array>
#include <memory>
#include <string>

#include "core/links/lottery.h"
#include "core/links/screens.h"
#include "model/stall.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

class UIManager;
class GameManager;

class ScratchMask;
class AssociationPopUpController;

class LottoManager : public eng::Component, public LotteryPort {
public:
    /// The card lives in `stall`'s lottery (the main scene's, handed over by the
    /// build step); one made alone keeps a stall of its own.
    explicit LottoManager(std::shared_ptr<model::Stall> stall = nullptr);

    /// The main screen's shell, handed over by the step that builds this:
    /// the confirm pop-up and the filling row.
    UIManager* shell = nullptr;
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    static constexpr int kRanks = model::Lottery::kRanks;

    /// The stall's lottery: the card waiting and the day's sale.
    model::Lottery& Lottery() { return stall_->lottery; }
    const model::Lottery& Lottery() const { return stall_->lottery; }
    /// Rank index of the card on screen, 0 to 5 (shown as index + 1 and "등"):
    /// the one waiting, or the one last revealed.
    int CardRank() const { return shownRank_; }
    /// The lottery's confirmation is open on the confirm pop-up.
    bool IsLotto = false;

    // ---- screen elements ---------------------------------------------------------------
    eng::Node* area = nullptr;         ///< the confirm pop-up's lottery area
    eng::Image* priceIcon = nullptr;   ///< its "icon": gems, or a ticket when one is held
    eng::Label* priceText = nullptr;   ///< its "GemText"
    eng::Button* noBtn = nullptr;      ///< the confirm pop-up's No
    eng::Node* lottoTicket = nullptr;  ///< the card pop-up
    ScratchMask* scratchMask = nullptr;
    eng::Node* percentPopUp = nullptr; ///< the odds pop-up
    /// The lottery's own notice: a message for a second over whatever is shown,
    /// leaving the screen under it as it was (the filling row stays in a day).
    eng::Node* noticePopUp = nullptr;
    eng::Label* noticeText = nullptr;
    static constexpr float kNoticeSeconds = 1.f;
    /// The main screen's lottery button: its picture, the touch area "hitBox", the
    /// "SoldOutText" stamp and the badge of a card waiting to be scratched.
    eng::Image* btnImage = nullptr;
    eng::Button* hitBox = nullptr;
    /// The association screen, which shows the booth too (handed over by the step).
    AssociationPopUpController* association = nullptr;
    eng::Node* soldOutText = nullptr;
    eng::Node* cardBadge = nullptr;
    /// [0], [1]: the main screen's button available and sold out; [2], [3]: the
    /// association's lottery facility available and sold out.
    std::array<std::string, 4> lotIconSpriteArr{"Sprite/Lotto/btn_on.svg", "Sprite/Lotto/btn_soldout.svg",
                                                "Sprite/Lotto/asso_btn_on.svg", "Sprite/Lotto/asso_btn_soldout.svg"};

    /// The lottery button and the association's facility: the card waiting to be
    /// scratched, else the confirmation with today's price.
    void LottoBtnDown();
    /// The confirm pop-up's Yes and No while the lottery's confirmation is open.
    void YesBtnDown();
    void NoBtnDown();
    /// Shows or hides the odds pop-up.
    void PercentPopUp();
    /// Hides the lottery's notice.
    void CloseNotice();
    /// The revealed card pays its prize in gems and goes.
    void PayPrize();

    bool IsCardShown() const;

    // LotteryPort
    bool IsConfirming() const override { return IsLotto; }
    bool IsOpen() const override;
    void NewDay() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PurchaseLotto();
    void ShowCard();
    void CloseConfirmation();
    void SetSoldOut(bool soldOut);
    void RefreshBadge();
    void ShowFillingCanvasUnlessAssociation();
    static const model::Lottery::Prizes& Prizes();

    std::shared_ptr<model::Stall> stall_;
    int shownRank_ = 0;

    class LotteryScreen final : public ScreenPort {
    public:
        explicit LotteryScreen(LottoManager& m) : m_(m) {}
        void Open() override { m_.LottoBtnDown(); }

    private:
        LottoManager& m_;
    } screen_{*this};
};

}  // namespace bs
