// The shop's four tabs after the filling list, and the royal offers' confirmation.
// Every amount on them comes from the shop table (Csv/Shop/Shop_data).

#include "shop/shop_screen.h"

#include <fmt/format.h>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/game_scene.h"
#include "core/shop_controller.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/outline.h"
#include "shop/royal_shop.h"
#include "shop/purchase_btn.h"
#include "shop/shop_manager.h"

namespace bs {

namespace {

const eng::Color kSoft = eng::Color::FromBytes(0x80, 0x5F, 0x55);
const eng::Color kPurple = eng::Color::FromBytes(0x6A, 0x40, 0xA8);
const eng::Color kRed = eng::Color::FromBytes(0xD8, 0x40, 0x3A);

// Three cards across take 3 * 280 + 2 * 30 = 900 of the grid's 920 width. The cards' children are
// placed by fixed offsets inside this size, so changing it means moving them too.
constexpr float kCardW = 280, kCardH = 400;

// Returns the label so that callers can set what has no parameter here, such as bold, or keep it
// for later updates.
eng::Label* Text(eng::Node* parent, std::string name, float x, float y, float w, float h, std::string_view text,
                 int size, eng::Color color = ui::kInk, eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter) {
    return ui::AddLabel(ui::Place(parent, std::move(name), x, y, w, h), text, size, color, anchor);
}

/// Bold white with a dark rim: amounts on the coloured bands and plates.
eng::Label* BandText(eng::Node* parent, std::string name, float x, float y, float w, float h, std::string_view text,
                     int size) {
    eng::Label* l = Text(parent, std::move(name), x, y, w, h, text, size, eng::Color::White());
    l->bold = true;
    l->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
    return l;
}

eng::Image* Picture(eng::Node* parent, std::string name, float x, float y, float w, float h, std::string sprite) {
    eng::Image* img = ui::AddImage(ui::Place(parent, std::move(name), x, y, w, h), std::move(sprite));
    // Pictures lie on top of pressable cards; as raycast targets they could take the press meant
    // for the button underneath.
    img->raycastTarget = false;
    img->preserveAspect = true;
    return img;
}

/// The tab's heading and the line under it.
void Heading(eng::Node* tab, std::string_view title, std::string_view line) {
    Text(tab, "Head", 0, 14, 920, 70, title, 46)->bold = true;
    Text(tab, "Sub", 0, 86, 920, 56, line, 30, kSoft);
}

/// A grid of cards three across, under the heading.
eng::Node* CardGrid(eng::Node* tab, std::string name, float y) {
    // The height fits two rows and the 40 gap between them, 2 * 400 + 40 = 840, which is enough
    // for six cards at three a row.
    eng::Node* grid = ui::Place(tab, std::move(name), 0, y, 920, 2 * kCardH + 40);
    ui::AddGridLayout(grid, {kCardW, kCardH}, {30, 40}, 3);
    return grid;
}

/// The shell's currency picture k (0 gold, 1 gem, 2 royal gold, 4 to 6 the tickets).
std::string Icon(const UIManager& ui, int k) { return ui.iconArr[static_cast<size_t>(k)]; }

// ---- tab 1: gems for gold ------------------------------------------------------------------------

void BuildExchange(eng::Node* tab, ShopManager& mgr, const ShopTable& t, UIManager& ui) {
    // The second line tells the player that a debt is paid off before gold is given.
    // ShopManager::Exchange carries that rule out, so the text and that method have to change
    // together.
    Heading(tab, "보석을 골드로 바꿔요", "빚이 있으면 먼저 0골드로 갚고 나서 골드를 드려요");
    eng::Node* grid = CardGrid(tab, "ExchangeGroup", 160);
    for (int k = 0; k < ShopManager::kExchangeCount; ++k) {
        eng::Node* card = grid->AddChild(fmt::format("ExchangeBtn{}", k));
        card->sizeDelta = {kCardW, kCardH};
        eng::Button* btn = ui::AddButton(card, "Sprite/Shop/exchange_card.svg");
        auto* p = card->AddComponent<PurchaseBtn>();
        p->shell = &ui;
        // Copied once, so BuildShop has to set the manager's gameMgr before it builds the tabs; a
        // later change there would not reach this button.
        p->gameMgr = mgr.gameMgr;
        // Points into the stall that ShopManager holds by shared_ptr, so the pointer stays good
        // while that manager lives, and the daily bonus and ad buttons work on the same days.
        p->days = &mgr.Days();
        p->button = btn;
        p->targetPriceGem = t.changeGem[static_cast<size_t>(k)];
        p->changeGold = t.changeGold[static_cast<size_t>(k)];
        // Wired straight to GoldClick. Neither kind flag is set on these cards, so Click() would
        // end in the same method.
        btn->onClick.AddListener([p] { p->GoldClick(); });
        mgr.exchangeBtnArr[static_cast<size_t>(k)] = p;

        Picture(card, "Pile", 30, 32, 220, 200, fmt::format("Sprite/Shop/exchange_pile{}.svg", k));
        Picture(card, "GoldIcon", 28, 240, 50, 50, Icon(ui, 0));
        // Reads the amount back from the component, so the card shows the figure that GoldClick
        // passes on.
        Text(card, "GoldText", 80, 236, 180, 58, UIManager::GetThousandCommaText(p->changeGold), 40)->bold = true;
        Picture(card, "GemIcon", 58, 312, 45, 56, Icon(ui, 1));
        BandText(card, "GemText", 108, 304, 130, 72, UIManager::GetThousandCommaText(p->targetPriceGem), 40);
    }
}

// ---- tab 2: the daily bonus ------------------------------------------------------------------------

void BuildDailyBonus(eng::Node* tab, ShopManager& mgr, const ShopTable& t, UIManager& ui) {
    Heading(tab, "매일 출석 선물", "하루에 한 번, 날짜가 바뀌면 다시 받을 수 있어요");
    eng::Node* card = ui::Place(tab, "DailyBonusBtn", 60, 170, 800, 560);
    eng::Button* btn = ui::AddButton(card, "Sprite/Shop/bonus_card.svg");
    auto* p = card->AddComponent<PurchaseBtn>();
    p->shell = &ui;  // its reward banners
    p->gameMgr = mgr.gameMgr;
    p->days = &mgr.Days();
    // This flag makes OnEnable and Update run the daily checks; without it the cover would not
    // appear and the countdown would not run.
    p->IsDailyRewardBtn = true;
    p->button = btn;
    // The payout uses these copies while the labels below read the table directly; both come from
    // the same `t`, so the card shows what a press pays.
    p->dailyGold = t.dailyGold;
    p->dailyGem = t.dailyGem;
    btn->onClick.AddListener([p] { p->DailyBonusBtnDown(); });
    mgr.dailyBtn = p;

    Picture(card, "Gift", 235, 36, 330, 300, "Sprite/Shop/daily_gift.svg");
    Picture(card, "GoldIcon", 178, 350, 64, 64, Icon(ui, 0));
    Text(card, "GoldText", 248, 344, 160, 76, UIManager::GetThousandCommaText(t.dailyGold), 50, ui::kInk,
         eng::TextAnchor::MiddleLeft)
        ->bold = true;
    Picture(card, "GemIcon", 430, 346, 58, 72, Icon(ui, 1));
    Text(card, "GemText", 494, 344, 160, 76, UIManager::GetThousandCommaText(t.dailyGem), 50, ui::kInk,
         eng::TextAnchor::MiddleLeft)
        ->bold = true;
    Picture(card, "Plate", 190, 434, 420, 110, "Sprite/Shop/claim_plate.svg");
    BandText(card, "Text", 190, 434, 420, 104, "선물 받기", 46);

    // Over the whole card once today's bonus is taken; it also keeps presses off the card.
    eng::Node* dont = ui::Stretched(card, "DontBox");
    ui::AddImage(dont, "Sprite/Shop/dont_box.svg");
    eng::Image* stamp = Picture(dont, "Stamp", 290, 120, 220, 120, "Sprite/UI/soldout_stamp.svg");
    eng::Label* done = Text(stamp->GetNode(), "Text", 0, 0, 220, 120, "받음", 48, kRed);
    done->bold = true;
    done->GetNode()->localRotation = {0, 0, 12};
    Text(dont, "Text", 0, 280, 800, 80, "오늘의 선물을 받았어요", 46, ui::kCream)->bold = true;
    // ShowTimeToNextBonus finds this label by the name "TimeText" under DontBox; under another
    // name the countdown would stop without an error. It starts empty because the first check that
    // finds the bonus taken fills it.
    Text(dont, "TimeText", 0, 372, 800, 70, "", 38, ui::kCream);
    dont->SetActive(false);
    // Update returns at once while DontBox is null, and CheckDailyBonus needs it to show the taken
    // state.
    p->DontBox = dont;

    Text(tab, "Note", 0, 760, 920, 120, "받은 보석은 보물 뽑기와 스킬 포인트에 쓸 수 있어요", 30, kSoft);
}

// ---- tab 3: the rewarded ad ----------------------------------------------------------------------------

eng::Node* RewardRow(eng::Node* parent, std::string name, float y, const std::string& icon,
                     const std::array<int, 6>& amounts) {
    // Six chips of 132 with five gaps of 14 take 792 + 70 = 862, which fits the row's 920.
    eng::Node* row = ui::Place(parent, std::move(name), 0, y, 920, 70);
    ui::AddHorizontalLayout(row, 14, {}, eng::TextAnchor::MiddleCenter);
    // The amounts have the same array type as the button's goldReward and gemReward, so a
    // different number of rewards has to be changed in kRewardCount and in this parameter
    // together.
    for (size_t k = 0; k < amounts.size(); ++k) {
        eng::Node* chip = row->AddChild(fmt::format("Chip{}", k));
        chip->sizeDelta = {132, 64};
        ui::AddImage(chip, "Sprite/Shop/reward_chip.svg")->raycastTarget = false;
        Picture(chip, "Icon", 8, 12, 40, 40, icon);
        Text(chip, "Text", 48, 4, 80, 56, UIManager::GetThousandCommaText(amounts[k]), 26)->bold = true;
    }
    return row;
}

void BuildAd(eng::Node* tab, ShopManager& mgr, const ShopTable& t, UIManager& ui, GameManager* gm) {
    const int perDay = model::Ads::kPerDay;
    // Both figures in the heading come from the model's constants, so the text follows the rule.
    // The cast drops part minutes: a 90-second cooldown would read as 1.
    const int minutes = static_cast<int>(model::Ads::kCooldownSeconds / 60.f);
    Heading(tab, "광고 보고 선물 받기", fmt::format("하루 {}번까지, 한 번 보면 {}분 뒤에 또 볼 수 있어요", perDay, minutes));
    eng::Node* card = ui::Place(tab, "ADBtn", 60, 170, 800, 560);
    eng::Button* btn = ui::AddButton(card, "Sprite/Shop/ad_card.svg");
    auto* p = card->AddComponent<PurchaseBtn>();
    p->shell = &ui;  // its reward banners
    p->gameMgr = mgr.gameMgr;
    p->days = &mgr.Days();
    p->IsRewardBtn = true;
    p->button = btn;
    // The same table arrays fill the rows under the card, so the gifts listed are the ones
    // GiveAdReward draws from.
    p->goldReward = t.goldReward;
    p->gemReward = t.gemReward;
    btn->onClick.AddListener([p] { p->ADClick(); });
    mgr.adBtn = p;

    Picture(card, "Tv", 235, 36, 330, 300, "Sprite/Shop/ad_tv.svg");
    Text(card, "Question", 0, 344, 800, 76, "골드 또는 보석이 나와요!", 42)->bold = true;
    Picture(card, "Plate", 190, 434, 420, 110, "Sprite/Shop/claim_plate.svg");
    eng::Label* label = BandText(card, "Text", 190, 434, 420, 104, gm ? gm->AdButtonIdleText() : "", 40);
    // Hands the label's node to the game manager. OnEnable and CheckAdAllowance write the idle
    // text or the remaining cooldown through this pointer, so without it the label would keep its
    // first text.
    if (gm) gm->adRewardBtnText = label->GetNode();

    eng::Node* rewards = ui::Place(tab, "Rewards", 0, 750, 920, 240);
    // The caption promises equal odds, which rests on GiveAdReward making a single draw across all
    // twelve slots. Weighting that draw would make this line untrue.
    Text(rewards, "Caption", 0, 0, 920, 50, "나올 수 있는 선물 (모두 같은 확률)", 30, kSoft)->bold = true;
    RewardRow(rewards, "GoldRow", 62, Icon(ui, 0), t.goldReward);
    RewardRow(rewards, "GemRow", 148, Icon(ui, 1), t.gemReward);
}

// ---- tab 4: the royal-coin shop --------------------------------------------------------------------------

const char* TicketName(int ticket) {
    static const char* names[3] = {"복권", "골드 뽑기권", "보석 뽑기권"};
    // Not range-checked: `ticket` must be 0 to 2, which TicketOf gives for each named kind.
    return names[ticket];
}

void BuildTicketCounts(eng::Node* tab, UIManager& ui, GameManager* gm) {
    eng::Node* row = ui::Place(tab, "Tickets", 0, 118, 920, 72);
    auto* counts = row->AddComponent<TicketCountView>();
    // The view polls the player data through this pointer; when it is null the labels stay at "0".
    counts->gameMgr = gm;
    Text(row, "Caption", 20, 6, 170, 60, "내 티켓", 32, kPurple, eng::TextAnchor::MiddleLeft)->bold = true;
    const char* names[3] = {"LotTicket", "GoldTicket", "GemTicket"};
    for (int i = 0; i < 3; ++i) {
        // The columns start at 200, 440 and 680. The last count ends at 680 + 100 + 120 = 900,
        // inside the row's 920.
        float x = 200 + 240.f * static_cast<float>(i);
        // The shell's ticket pictures are in another order than the counts: i = 0 (lottery) takes
        // icon 6, i = 1 (gold-draw) icon 4 and i = 2 (gem-draw) icon 5.
        Picture(row, fmt::format("{}Icon", names[i]), x, 4, 96, 64, Icon(ui, i == 0 ? 6 : 3 + i));
        eng::Label* count =
            Text(row, fmt::format("{}Text", names[i]), x + 100, 6, 120, 60, "0", 36, kPurple, eng::TextAnchor::MiddleLeft);
        count->bold = true;
        // The slot order must match the array in TicketCountView::Update (lottery, gold-draw,
        // gem-draw), or counts would appear beside the wrong picture.
        counts->countText[static_cast<size_t>(i)] = count;
    }
}

void BuildRoyalShop(eng::Node* tab, ShopManager& mgr, RoyalManager& royal, const ShopTable& t, UIManager& ui) {
    // The purple band at the top of the royal panel: the title left of its crown,
    // the royal gold in hand right of it.
    eng::Label* title = BandText(tab, "Title", 20, -4, 380, 90, "로얄 상점", 46);
    title->alignment = eng::TextAnchor::MiddleLeft;
    Picture(tab, "LoyalIcon", 600, 12, 60, 60, Icon(ui, 2));
    eng::Label* balance = BandText(tab, "LoyalText", 668, 4, 232, 76, "0", 42);
    balance->alignment = eng::TextAnchor::MiddleLeft;
    // Registered with the shell because RoyalManager spends royal gold without touching this label
    // itself.
    ui.AddRoyalCopy(balance);
    BuildTicketCounts(tab, ui, royal.gameMgr);

    eng::Node* grid = CardGrid(tab, "LoyalGroup", 206);
    for (int k = 0; k < RoyalBtn::kCount; ++k) {
        // The order of creation matters: RoyalBtn::Index() is the card's position among its
        // siblings and picks its entry in royalBuyArr. Another child added to the grid ahead of
        // the cards would shift each offer onto its neighbour's purchase record.
        eng::Node* card = grid->AddChild(fmt::format("LoyalBtn{}", k));
        card->sizeDelta = {kCardW, kCardH};
        eng::Button* btn = ui::AddButton(card, "Sprite/Shop/loyal_card.svg");
        auto* item = card->AddComponent<RoyalBtn>();
        item->gameMgr = royal.gameMgr;
        item->royalMgr = &royal;
        // Comes from the RoyalManager, so BuildShop must set its days first; with a null pointer
        // the offer's sold-out checks return without doing anything.
        item->days = royal.days;
        item->button = btn;
        // The table's number is cast as it stands; 0 to 5 are the named kinds.
        item->boxType = static_cast<RoyalBtn::type>(t.royalType[static_cast<size_t>(k)]);
        item->targetRoyal = t.targetRoyal[static_cast<size_t>(k)];
        item->targetTicket = t.targetTicket[static_cast<size_t>(k)];
        // A press only opens the confirmation; the royal gold is taken in
        // RoyalManager::YesBtnDown.
        btn->onClick.AddListener([item] { item->BuyBtnDown(); });
        // YesBtnDown walks this array to give back offers from an earlier day before the shared
        // date moves, so an offer left out could look sold out again after another one is bought.
        royal.royalBtnArr[static_cast<size_t>(k)] = item;

        const int ticket = RoyalBtn::TicketOf(item->boxType);
        static const char* bundles[3] = {"lottery", "gold", "gem"};
        // Kinds 0 to 2 show the plain ticket picture, also used in the confirmation; 3 to 5 show a
        // bundle. Kind 4, for example, has ticket 4 % 3 = 1 and so uses bundle_gold.svg.
        if (static_cast<int>(item->boxType) < 3)
            Picture(card, "Picture", 50, 66, 180, 120, royal.ticketSpriteArr[static_cast<size_t>(ticket)]);
        else
            Picture(card, "Picture", 40, 50, 200, 150, fmt::format("Sprite/Shop/bundle_{}.svg", bundles[ticket]));
        Text(card, "NameText", 10, 206, 260, 44, TicketName(ticket), 32)->bold = true;
        Text(card, "CountText", 10, 250, 260, 42, fmt::format("× {}", item->targetTicket), 32, kPurple)->bold = true;
        Picture(card, "LoyalIcon", 52, 310, 56, 56, Icon(ui, 2));
        BandText(card, "PriceText", 110, 304, 130, 72, UIManager::GetThousandCommaText(item->targetRoyal), 40);

        eng::Node* sold = ui::Stretched(card, "SoldOut");
        // This cover does not take presses itself; SetSoldOut blocks them by making the card's
        // button non-interactable.
        ui::AddImage(sold, "Sprite/Shop/soldout_cover.svg")->raycastTarget = false;
        eng::Image* stamp = Picture(sold, "Stamp", 30, 110, 220, 120, "Sprite/UI/soldout_stamp.svg");
        eng::Label* word = Text(stamp->GetNode(), "Text", 0, 0, 220, 120, "매진", 50, kRed);
        word->bold = true;
        word->GetNode()->localRotation = {0, 0, 12};
        Text(sold, "Hint", 10, 250, 260, 44, "내일 다시 살 수 있어요", 26, ui::kCream)->bold = true;
        // Starts hidden; CheckAvailable, run when the card is enabled, shows it if the offer was
        // already bought today.
        sold->SetActive(false);
        item->soldOut = sold;
    }
    mgr.royalMgr = &royal;
}

void BuildRoyalPopUp(GameSceneRefs& refs, RoyalManager& royal, const UIManager& ui) {
    royal.back = ui::Dimmer(refs.popUpParent[1], "LoyalBack");
    // The dimmer and the pop-up both start inactive, and RoyalManager::SetPopUp switches them
    // together.
    royal.back->SetActive(false);
    eng::Node* pop = ui::Centered(refs.popUpParent[1], "LoyalPopUp", 760, 640, 0, 0);
    ui::AddImage(pop, "Sprite/Shop/loyal_confirm.svg");
    pop->SetActive(false);
    royal.popUp = pop;

    BandText(pop, "Title", 0, 14, 760, 90, "로얄 상점 구매", 46);
    // The sprite here and the "0" texts below only fill the space: BuyBtnDown sets picture, count
    // and price before it shows the pop-up.
    royal.ticketIcon = Picture(pop, "TicketIcon", 196, 184, 180, 120, royal.ticketSpriteArr[0]);
    Text(pop, "Times", 386, 194, 60, 100, "×", 48, kPurple)->bold = true;
    royal.ticketText = Text(pop, "TicketText", 440, 194, 150, 100, "0", 56, kPurple, eng::TextAnchor::MiddleLeft);
    royal.ticketText->bold = true;
    Picture(pop, "LoyalIcon", 276, 312, 50, 50, Icon(ui, 2));
    royal.royalText = Text(pop, "LoyalText", 334, 302, 200, 70, "0", 44, ui::kInk, eng::TextAnchor::MiddleLeft);
    royal.royalText->bold = true;
    Text(pop, "QuestionText", 0, 392, 760, 70, "구매하시겠습니까?", 40);
    // The listeners on both buttons hold a reference to the RoyalManager, not a copy, so that
    // component has to outlive them.
    ui::AddTextButton(ui::Place(pop, "YesBtn", 130, 494, 220, 96), "Sprite/UI/btn_green_small.svg", "예")
        ->onClick.AddListener([&royal] { royal.YesBtnDown(); });
    ui::AddTextButton(ui::Place(pop, "NoBtn", 410, 494, 220, 96), "Sprite/UI/btn_red_small.svg", "아니오")
        ->onClick.AddListener([&royal] { royal.NoBtnDown(); });
}

}  // namespace

void BuildShop(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    // The manager is given the scene's stall, so the days the buttons change are the stall's own;
    // with a null stall it would make a separate one.
    auto* mgr = refs.managers->AddChild("ShopManager")->AddComponent<ShopManager>(refs.stall);
    mgr->gameMgr = refs.gameManager;
    auto* royal = refs.managers->AddChild("LoyalManager")->AddComponent<RoyalManager>();
    royal->gameMgr = refs.gameManager;
    // The royal offers and the purchase buttons share this one model::Shop, which Awake fills from
    // the preferences.
    royal->days = &mgr->Days();
    // Without a UI manager the two managers still exist with their wallet and days, but no buttons
    // are built, and Exchange returns early because its shell is null.
    if (!refs.uiManager) return;
    UIManager& ui = *refs.uiManager;
    mgr->shell = royal->shell = &ui;
    const ShopTable& table = DataBaseManager::Shop();
    // Each tab is tested on its own, so a missing one leaves out only its buttons and the
    // manager's pointers to them stay null.
    if (eng::Node* tab = refs.shopTabs[kExchangeTab]) BuildExchange(tab, *mgr, table, ui);
    if (eng::Node* tab = refs.shopTabs[kDailyBonusTab]) BuildDailyBonus(tab, *mgr, table, ui);
    if (eng::Node* tab = refs.shopTabs[kAdTab]) BuildAd(tab, *mgr, table, ui, refs.gameManager);
    if (eng::Node* tab = refs.shopTabs[kRoyalShopTab]) BuildRoyalShop(tab, *mgr, *royal, table, ui);
    // Can come after the offers because they hold only the RoyalManager's address; its pop-up
    // pointers are first needed when an offer is pressed.
    BuildRoyalPopUp(refs, *royal, ui);
}

}  // namespace bs
