// The greedy player's spending on treasures, through the screens a person uses.

#include "app/sim/sim_treasures.h"

#include <string>

#include <fmt/format.h>

#include "app/sim/sim_stall.h"
#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "treasures/draw_manager.h"
#include "treasures/movie_controller.h"
#include "treasures/treasure_manager.h"
#include "treasures/treasure_rules.h"
#include "treasures/treasure_upgrade.h"

namespace app {

namespace {

constexpr const char* kBook = "AssoCanvas/PopUpParent/AssoPopUp";
constexpr const char* kDraws = "PopUpCanvas/PopUpParent2/GamblePopUp";
constexpr const char* kShow = "PopUpCanvas/PopUpParent2/MoviePopUp";
constexpr const char* kYes = "PopUpCanvas/PopUpParent3/JudgePopUp/YesBtn";
constexpr const char* kUpPop = "AssoCanvas/PopUpParent/TreasureUpPopUp";
constexpr double kShowSeconds = 30;

std::string At(const char* base, const std::string& child) { return std::string(base) + "/" + child; }

/// Turns the book to page `tab` and waits until the page is there.
bool TurnTo(SimStall& stall, int tab, const std::string& target) {
    if (!stall.CanTap(stall.Find(target))) stall.Tap(At(kBook, fmt::format("TapGroup/TapBtn{}", tab)));
    return stall.RunUntil([&] { return stall.CanTap(stall.Find(target)); }, 3);
}

/// The draw screen, through the association's draw machine (what its touch opens,
/// when the carousel was left on another facility).
bool OpenDraws(SimStall& stall) {
    const std::string machine = At(kBook, "Pages/SecondPage/BtnImage/Gamble");
    if (!TurnTo(stall, 1, machine) || !stall.Tap(machine)) bs::Links::Screens(bs::Screen::Draw).Open();
    return stall.RunUntil([&] { return stall.CanTap(stall.Find(At(kDraws, "CloseBtn"))); }, 2);
}

/// Back to the book's first page, as the association screen was found: the day's
/// filling-count choice there is read again only while that page is shown.
void BackToFirstPage(SimStall& stall) {
    const std::string first = At(kBook, "Pages/FirstPage");
    eng::Node* page = stall.Find(first);
    if (page && page->ActiveSelf()) return;
    stall.Tap(At(kBook, "TapGroup/TapBtn0"));
    stall.RunUntil([&] { return stall.CanTap(stall.Find(first + "/Title")) || (page && page->ActiveSelf()); }, 3);
}

void CloseDraws(SimStall& stall) {
    stall.Tap(At(kDraws, "CloseBtn"));
    BackToFirstPage(stall);
}

/// Watches the show that a draw started, to its OK button.
bool WatchShow(SimStall& stall) {
    bs::DrawManager* draws = stall.Manager<bs::DrawManager>("GambleManager");
    bs::MovieController* movie = draws ? draws->movie : nullptr;
    if (!movie) return false;
    if (!stall.RunUntil([&] { return movie->WaitingForTap(); }, kShowSeconds)) return false;
    if (!stall.Tap(At(kShow, "BoxGroup/HitRange"))) return false;
    const std::string ok = At(kShow, "OkBtn");
    if (!stall.RunUntil([&] { return stall.CanTap(stall.Find(ok)); }, kShowSeconds)) return false;
    return stall.Tap(ok);
}

/// Chooses the count on a kind's selector, presses its price and says yes.
bool Draw(SimStall& stall, bool gold, int count) {
    const std::string row = At(kDraws, gold ? "BtnLayer/GoldBtn" : "BtnLayer/GemBtn");
    if (count != 1) {
        if (!stall.Tap(row + "/Dropdown")) return false;
        if (!stall.Tap(fmt::format("PopUpCanvas/Dropdown List/Viewport/Content/Item {}", count - 1))) return false;
    }
    if (!stall.Tap(row + "/BtnImage") || !stall.Tap(kYes)) return false;
    return WatchShow(stall);
}

bool AdDraw(SimStall& stall) {
    if (!stall.Tap(At(kDraws, "BtnLayer/ADBtn/BtnImage")) || !stall.Tap(kYes)) return false;
    // The video plays over the game; its reward opens the show.
    const std::string show = kShow;
    if (!stall.RunUntil([&] { return stall.Find(show) && stall.Find(show)->ActiveInHierarchy(); }, 120)) return false;
    return WatchShow(stall);
}

/// Treasure k a level up with the given currency (0 gold, 1 royal gold, 2 mileage).
bool Upgrade(SimStall& stall, int k, int currency) {
    const std::string box = At(kBook, fmt::format("Pages/TreasurePage/Grid/UpBox{}/Back", k));
    if (!TurnTo(stall, 3, box)) return false;
    // A box chosen earlier stays chosen; a tap on it would let it go.
    eng::Node* line = stall.Find(box + "/Line");
    if (!(line && line->ActiveSelf()) && !stall.Tap(box)) return false;
    if (!stall.Tap(At(kBook, "Pages/TreasurePage/UpBtn"))) return false;
    const char* toggles[3] = {"GoldToggle", "LoyalToggle", "MileToggle"};
    bool done = stall.Tap(At(kUpPop, std::string("GoodsLayer/Box/") + toggles[currency])) && stall.Tap(At(kUpPop, "YesBtn"));
    const std::string back = "AssoCanvas/PopUpParent/TreasureUpResult/BackBtn";
    if (done) {
        stall.RunUntil([&] { return stall.CanTap(stall.Find(back)) && stall.Find(back)->GetComponent<eng::Button>()->Interactable(); }, 3);
        stall.Tap(back);
    }
    stall.Tap(At(kUpPop, "ExitBtn"));
    return done;
}

}  // namespace

bool SpendOnTreasures(SimStall& stall, DrawTally* tally) {
    bs::TreasureManager* tm = stall.Manager<bs::TreasureManager>("TreasureManager");
    bs::DrawManager* draws = stall.Manager<bs::DrawManager>("GambleManager");
    bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
    if (!tm || !draws || !gm) return false;

    const bs::model::Treasures& treasures = gm->Stall().treasures;
    for (int k = 0; k < bs::model::Treasures::kCount; ++k) {
        if (!treasures.Owned(k) || treasures.AtMax(k)) continue;
        const bs::treasure::UpgradeBand band = bs::treasure::Band(treasures.Level(k));
        if (treasures.Pieces(k) < band.pieces || !bs::TreasureUpgradeManager::CanPay(gm, band)) continue;
        int currency = band.gold > 0 ? 0 : gm->royalP() >= band.royal ? 1 : 2;
        return Upgrade(stall, k, currency);
    }

    const int gemTickets = gm->playerData.gemTicket, goldTickets = gm->playerData.goldTicket;
    int gemCount = bs::treasure::TicketMode(gemTickets, 10) || gm->gemP() >= draws->GemPrice(10) ? 10
                   : bs::treasure::TicketMode(gemTickets, 1) || gm->gemP() >= draws->GemPrice(1) ? 1
                                                                                             : 0;
    bool goldTen = bs::treasure::TicketMode(goldTickets, 10) || gm->goldP() >= draws->GoldPrice(10);
    bool ad = !treasures.AdDrawUsed();
    if (!ad && gemCount == 0 && !goldTen) return false;

    if (!OpenDraws(stall)) return false;
    bool bought = ad ? AdDraw(stall) : gemCount > 0 ? Draw(stall, false, gemCount) : Draw(stall, true, 10);
    if (bought && tally) (ad ? tally->ad : gemCount > 0 ? tally->gem : tally->gold) += ad ? 1 : gemCount > 0 ? gemCount : 10;
    CloseDraws(stall);
    return bought;
}

}  // namespace app
