#pragma once
// The royal-coin shop, the shop's last tab: six offers of tickets (lottery,
// gold-draw, gem-draw) for royal gold, each once per calendar day. A bought offer
// shows "SoldOut" until the shop is shown on a later day. The purchase date is one
// date shared by the six offers ("LoyalYear", "LoyalMon", "LoyalDay"); each offer's
// entry of PlayerData::royalBuyArr (its position among its siblings) says whether
// it was bought on that date. A small pop-up of its own confirms each purchase.

#include <array>
#include <string>

#include "model/shop.h"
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

class RoyalManager;

class RoyalBtn : public eng::Component {
public:
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    /// What an offer gives: lottery, gold-draw or gem-draw tickets; the S kinds are
    /// the bigger offer of the same ticket.
    enum class type : int { LOT = 0, GOL = 1, GEM = 2, LOTS = 3, GOLS = 4, GEMS = 5 };
    static constexpr int kCount = 6;

    RoyalManager* royalMgr = nullptr;
    /// The shop's days (the stall's, handed over by the build step): the royal
    /// offers' shared date.
    model::Shop* days = nullptr;
    type boxType = type::LOT;
    int targetRoyal = 0;   ///< price in royal gold
    int targetTicket = 0;  ///< tickets given
    bool IsClear = false;  ///< sold out for today
    eng::Button* button = nullptr;
    eng::Node* soldOut = nullptr;  ///< the "SoldOut" child

    /// The offer's index in royalBuyArr: its position among its siblings.
    int Index() const;
    /// The ticket an offer of this kind gives: 0 lottery, 1 gold-draw, 2 gem-draw.
    static int TicketOf(type kind) { return static_cast<int>(kind) % 3; }

    void BuyBtnDown();
    /// Sold out while bought on the stored date and that date is today or later;
    /// an offer bought on an earlier day is given back.
    void CheckAvailable();
    void SetSoldOut(bool soldOutNow);

    void OnEnable() override;
    /// Midnight while the tab is shown gives a bought offer back.
    void Update() override;
};

class RoyalManager : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the notice of a purchase.
    UIManager* shell = nullptr;
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;

    eng::Node* popUp = nullptr;
    eng::Node* back = nullptr;
    eng::Label* royalText = nullptr;   ///< the price, as a plain whole number
    eng::Label* ticketText = nullptr;  ///< the count, as a plain whole number
    /// 0 lottery ticket, 1 gold-draw ticket, 2 gem-draw ticket.
    std::array<std::string, 3> ticketSpriteArr{"Sprite/Icon/ticket_lottery_big.svg", "Sprite/Icon/ticket_gold_big.svg",
                                               "Sprite/Icon/ticket_gem_big.svg"};
    eng::Image* ticketIcon = nullptr;
    RoyalBtn* targetBtn = nullptr;
    std::array<RoyalBtn*, RoyalBtn::kCount> royalBtnArr{};
    /// The shop's days (the stall's, handed over by the build step).
    model::Shop* days = nullptr;

    static constexpr const char* kShortText = "재화가 부족합니다.";
    static constexpr const char* kDoneText = "구매가 완료되었습니다.";

    void SetTargetText(int royal, int ticket);
    void SetTargetImage(RoyalBtn::type kind);
    void SetTargetBtn(RoyalBtn* btn);
    void SetPopUp(bool shown);
    bool IsOpen() const;
    /// Buys the chosen offer when the royal gold covers it; a notice either way.
    void YesBtnDown();
    void NoBtnDown();

};

/// The tickets in hand, shown on the royal tab: lottery, gold-draw, gem-draw.
class TicketCountView : public eng::Component {
public:
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    std::array<eng::Label*, 3> countText{};
    void OnEnable() override { Update(); }
    void Update() override;

private:
    std::array<int, 3> shown_{-1, -1, -1};
};

}  // namespace bs
