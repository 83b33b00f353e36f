/*
 * Runs the treasure draws: it prices a batch in currency or tickets, takes the payment, picks the
 * treasures and hands the results to the movie. A press on a draw button only asks, through the
 * shell; Draw works out the price afresh and pays. The free ad draw takes another path, waiting in
 * a coroutine for the ad's reward and then sharing SetDrawResult with the paid draws. Its day of
 * use is kept in the preferences and compared with the game manager's date. Prices depend on the
 * chosen count, the tickets held and the golden pan, so the labels are recomputed after a draw.
 */
#include "treasures/draw_manager.h"

#include <fmt/format.h>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/game_scene.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "treasures/movie_controller.h"
#include "treasures/treasure_manager.h"
#include "treasures/treasure_rules.h"

namespace bs {


namespace {

constexpr float kIconScale = 0.7f;

eng::IPrefs* Prefs() { return eng::GetServices().prefs; }

// The dropdown's value is a zero-based index: option 0 means one draw, option 9 means ten. Without
// a dropdown the count is one.
int DropCount(const eng::Dropdown* d) { return d ? d->Value() + 1 : 1; }

// As used below, index 0 is gold, 1 gems, 4 the gold ticket and 5 the gem ticket.
const std::string& Icon(int i) { return UIManager::iconArr[static_cast<size_t>(i)]; }

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------

DrawManager::DrawManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

void DrawManager::Awake() {
    Links::Install<DrawPort>(*this);
    Links::Install(Screen::Draw, screen_);
}

// The percentages must be loaded before SetPercentText reads them. SetDrawPop comes after the data
// too, and replaces the single-draw prices with those for the selected count.
void DrawManager::Start() {
    SetWantedData();
    SetPercentData();
    SetPercentText();
    if (goldDrop) goldDrop->onValueChanged.AddListener([this](int) { GoldDrawDropDownEvent(); });
    if (gemDrop) gemDrop->onValueChanged.AddListener([this](int) { GemDrawDropDownEvent(); });
    if (GoldBtn) GoldBtn->onClick.AddListener([this] { GoldBtnDown(); });
    if (GemBtn) GemBtn->onClick.AddListener([this] { GemBtnDown(); });
    if (ADBtn) ADBtn->onClick.AddListener([this] { AdBtnDown(); });
    if (percentBtn) percentBtn->onClick.AddListener([this] { GetPercentBtnDown(); });
    SetDrawPop();
    CheckAdDrawDay();
    if (gameMgr) SetMileText(gameMgr->mileP());
}

// Undoes both registrations made in Awake, so Links does not go on pointing at a destroyed
// component.
void DrawManager::OnDestroy() {
    Links::Remove<DrawPort>(*this);
    Links::Remove(Screen::Draw, screen_);
}

// ---- prices -----------------------------------------------------------------------------------

void DrawManager::SetWantedGoldData() { wantedGold = DataBaseManager::Values().Draw_gold; }
void DrawManager::SetWantedGemData() { wantedGem = DataBaseManager::Values().Draw_gem; }

void DrawManager::SetWantedData() {
    SetWantedGoldData();
    SetWantedGemData();
}

void DrawManager::SetWantedText() {
    if (goldText) goldText->SetText(UIManager::GetThousandCommaText(wantedGold));
    if (gemText) gemText->SetText(UIManager::GetThousandCommaText(wantedGem));
}

void DrawManager::SetPercentData() {
    const GameValues& v = DataBaseManager::Values();
    percentGoldArr = v.DrawPercent_gold;
    percentGemArr = v.DrawPercent_gem;
    gradeArr = v.GradeName;
}

// The eight labels are two blocks of four, gold in slots 0 to 3 and gems in 4 to 7: grade index 1
// fills slots 1 and 5.
void DrawManager::SetPercentText() {
    for (int j = 0; j < 4; ++j) {
        if (eng::Label* l = percentTextArr[static_cast<size_t>(j)])
            l->SetText(gradeArr[j] + " (" + treasure::FloatText(percentGoldArr[j]) + "%)");
        if (eng::Label* l = percentTextArr[static_cast<size_t>(4 + j)])
            l->SetText(gradeArr[j] + " (" + treasure::FloatText(percentGemArr[j]) + "%)");
    }
}

// The result is in one of two units: a number of tickets when the batch is paid by tickets,
// otherwise the total in gold. The optional flag tells the caller which, so a caller that spends
// or shows the price needs it.
int DrawManager::GoldPrice(int count, bool* tickets) const {
    const int held = gameMgr ? gameMgr->playerData.goldTicket : 0;
    const bool byTickets = treasure::TicketMode(held, count);
    if (tickets) *tickets = byTickets;
    if (byTickets) return count;
    // Stays empty unless the golden pan is owned. The discount is applied to the price of one
    // draw, before BatchPrice works out the whole batch.
    std::optional<float> discount;
    TreasurePort& t = Links::Treasures();
    if (t.Owned(treasure::kGoldenPan))
        discount = treasure::DrawDiscount(t.Record(treasure::kGoldenPan), t.Level(treasure::kGoldenPan));
    return treasure::BatchPrice(treasure::DiscountedGoldPrice(DataBaseManager::Values().Draw_gold, discount), count);
}

// Works like GoldPrice, but no treasure lowers the gem price.
int DrawManager::GemPrice(int count, bool* tickets) const {
    const int held = gameMgr ? gameMgr->playerData.gemTicket : 0;
    const bool byTickets = treasure::TicketMode(held, count);
    if (tickets) *tickets = byTickets;
    if (byTickets) return count;
    return treasure::BatchPrice(DataBaseManager::Values().Draw_gem, count);
}

namespace {
void SetPriceIcon(eng::Image* icon, const std::string& sprite) {
    if (!icon) return;
    // The picture is set first because the native size is taken from it.
    icon->SetSprite(sprite);
    icon->SetNativeSize(kIconScale);
}
}  // namespace

// Has to be called again whenever something behind the price changes, not just the dropdown: Draw
// and the ad draw call it because tickets may be spent or the golden pan gained.
void DrawManager::GoldDrawDropDownEvent() {
    SetWantedGoldData();
    bool tickets = false;
    wantedGold = GoldPrice(DropCount(goldDrop), &tickets);
    SetPriceIcon(goldIcon, Icon(tickets ? 4 : 0));
    SetWantedText();
}

void DrawManager::GemDrawDropDownEvent() {
    SetWantedGemData();
    bool tickets = false;
    wantedGem = GemPrice(DropCount(gemDrop), &tickets);
    SetPriceIcon(gemIcon, Icon(tickets ? 5 : 1));
    SetWantedText();
}

void DrawManager::SetDrawPop() {
    // The silent setter does not fire the listeners, so both events are called by hand below. That
    // also refreshes the prices when the dropdown was already at the first option.
    if (goldDrop) goldDrop->SetValueWithoutNotify(0);
    if (gemDrop) gemDrop->SetValueWithoutNotify(0);
    GoldDrawDropDownEvent();
    GemDrawDropDownEvent();
}

void DrawManager::SetMileText(int mile) {
    std::string text = mile == 0 ? "0" : UIManager::GetThousandCommaText(mile);
    for (eng::Label* l : mileTexts)
        if (l) l->SetText(text);
}

// ---- opening, buttons ---------------------------------------------------------------------------

void DrawManager::OpenDrawBtnDown() {
    if (!gameble_PopUp) return;
    Show(gameble_PopUp, true);
    if (shell) shell->SetBackGround2(true);
    // The date may have moved on since Start, so the ad draw is checked again on each opening.
    CheckAdDrawDay();
    SetDrawPop();
    Show(percentPopUp, false);
    for (eng::Node* n : percentPopUpTextArr) Show(n, false);
    Sfx("UIButton");
}

void DrawManager::CloseDrawBtnDown() {
    Show(gameble_PopUp, false);
    // A wait for an ad that never came ends with the screen: a later video watched
    // elsewhere keeps its own reward.
    if (adWait_ && IsSequenceRunning(adWait_)) StopSequence(adWait_);
    adWait_ = 0;
    if (UIManager* ui = shell) {
        ui->SetBackGround2(false);
        if (ui->AssociationOpen()) Show(ui->fillingCanvas, false);
    }
    Sfx("UIButton");
}

void DrawManager::GoldBtnDown() { AskToDraw(Kind::Gold); }
void DrawManager::GemBtnDown() { AskToDraw(Kind::Gem); }

// Only asks; nothing is paid here. The price is worked out again at the press, as the tickets held
// may have changed since the labels were last refreshed.
void DrawManager::AskToDraw(Kind kind) {
    UIManager* ui = shell;
    if (!ui) return;
    const bool gold = kind == Kind::Gold;
    const int n = gold ? GoldDrawCount() : GemDrawCount();
    bool tickets = false;
    // A reference to the field itself, so the stored price follows what the question shows. With
    // three draws paid by tickets, both the field and the text become 3.
    int& wanted = gold ? wantedGold : wantedGem;
    wanted = gold ? GoldPrice(n, &tickets) : GemPrice(n, &tickets);
    std::string price = tickets ? std::to_string(n) : UIManager::GetThousandCommaText(wanted);
    ui->AskToDraw(gold, fmt::format("{} {}회", gold ? "골드 뽑기" : "보석 뽑기", n), price, wanted);
    // The area shows what pays: the currency or the ticket, at its picture's own size.
    if (eng::Node* icon = ui->judge_drawArea ? ui->judge_drawArea->Find("Icon") : nullptr)
        if (auto* img = icon->GetComponent<eng::Image>()) {
            img->SetSprite(Icon(gold ? (tickets ? 4 : 0) : (tickets ? 5 : 1)));
            img->SetNativeSize(1.f);
        }
}

void DrawManager::AdBtnDown() {
    UIManager* ui = shell;
    if (!ui || IsAdDrawUsed()) return;
    ui->AskToWatchAdForDraw();
}

void DrawManager::GetPercentBtnDown() {
    // The node's own visibility is the toggle's state, and the texts follow the pop-up rather than
    // being flipped one by one.
    const bool on = !(percentPopUp && percentPopUp->ActiveSelf());
    Show(percentPopUp, on);
    for (eng::Node* n : percentPopUpTextArr) Show(n, on);
    Sfx("UIButton");
}

// ---- draws ----------------------------------------------------------------------------------------

int DrawManager::GoldDrawCount() const { return DropCount(goldDrop); }
int DrawManager::GemDrawCount() const { return DropCount(gemDrop); }

namespace {
/// One treasure of grade g + 1 at random; every treasure when the grade has none,
/// so a table with an empty grade still gives a treasure.
int PickOfGrade(const TreasurePort& t, int g) {
    // g counts from 0 while gradeNum counts from 1, so g = 2 collects the treasures whose gradeNum
    // is 3.
    std::vector<int> candidates;
    for (int k = 0; k < treasure::kCount; ++k)
        if (t.Record(k).gradeNum == g + 1) candidates.push_back(k);
    if (candidates.empty())
        for (int k = 0; k < treasure::kCount; ++k) candidates.push_back(k);
    return candidates[static_cast<size_t>(Rng().Range(0, static_cast<int>(candidates.size())))];
}
}  // namespace

// Gives one treasure of grade index g and returns its index, or -1 without a treasure manager. In
// that case gain is left untouched, which is why callers set it to Piece beforehand. The treasure
// is owned at once, before any movie plays.
int DrawManager::SetDrawResult(int g, TreasureManager::Gain* gain) {
    TreasureManager* tm = treasureMgr;
    if (!tm) return -1;
    const int k = PickOfGrade(*tm, g);
    const TreasureManager::Gain got = tm->Own(k);
    // A treasure already at the top pays its mileage with the draw, so leaving
    // before its box is opened loses nothing.
    if (got == TreasureManager::Gain::Max && gameMgr)
        gameMgr->AddMileage(treasure::MaxLevelMileage(tm->Record(k).gradeNum));
    if (gain) *gain = got;
    return k;
}

// Payment comes before the first pick, and each return above the loop leaves without a treasure
// given.
void DrawManager::Draw(Kind kind) {
    GameManager* gm = gameMgr;
    if (!gm || !treasureMgr) return;
    const bool gold = kind == Kind::Gold;
    const int n = gold ? GoldDrawCount() : GemDrawCount();
    bool tickets = false;
    // Priced before anything is drawn, so a golden pan won in this batch does not make the same
    // batch cheaper.
    const int price = gold ? GoldPrice(n, &tickets) : GemPrice(n, &tickets);
    if (tickets) {
        if (gold) gm->AddGoldTickets(-n);
        else gm->AddGemTickets(-n);
    } else {
        // Nothing is drawn for free: the Yes step has checked, and a call that did not
        // pass it finds the balance again.
        if ((gold ? gm->goldP() : gm->gemP()) < price) {
            if (shell) shell->ShowNotice(shell->notice_No);
            return;
        }
        if (gold) gm->AddGold(-price);
        else gm->AddGems(-price);
    }
    const auto& odds = gold ? percentGoldArr : percentGemArr;
    // Must precede the loop, which feeds the movie this batch's results one at a time.
    if (movie) movie->ClearInput();
    for (int i = 0; i < n; ++i) {
        TreasureManager::Gain g = TreasureManager::Gain::Piece;
        // Choose yields a grade index from the odds, and SetDrawResult then picks a treasure
        // within that grade.
        const int k = SetDrawResult(GameManager::Choose(odds), &g);
        if (!movie) continue;
        if (n == 1) movie->SetSingle(k, g);
        else movie->AddToBatch(k, g);
    }
    // The bonus depends on the count alone: a full batch paid by tickets earns it as well, a batch
    // one draw short does not.
    if (n == kMaxDraws) gm->AddMileage(kTenDrawMileage);
    // The golden pan mould, just drawn, already lowers the next gold price.
    GoldDrawDropDownEvent();
    // Spent gem tickets can switch the next batch from tickets to gems, so this price and its icon
    // are refreshed too.
    GemDrawDropDownEvent();
    Show(moviePopUp, true);
}

void DrawManager::DrawToGold() { Draw(Kind::Gold); }
void DrawManager::DrawToGem() { Draw(Kind::Gem); }

// ---- the free ad draw ------------------------------------------------------------------------

void DrawManager::RefreshAdButton() {
    const bool used = IsAdDrawUsed();
    if (ADBtn) ADBtn->SetInteractable(!used);
    Show(adUsedText, used);
}

// Brings the used flag in line with the stored day. Without a stored month there is no record to
// judge, and the flag stays as it is. A missing date number is passed on as empty, leaving the
// month and day to the rule.
void DrawManager::CheckAdDrawDay() {
    eng::IPrefs* p = Prefs();
    GameManager* gm = gameMgr;
    if (p && gm && p->HasKey(PrefKey::Mon)) {
        std::optional<int> date;
        if (p->HasKey(PrefKey::AdDrawDate)) date = p->GetInt(PrefKey::AdDrawDate);
        if (treasure::AdDrawStillUsed(date, p->GetInt(PrefKey::Mon), p->GetInt(PrefKey::Day, 0), gm->todayYears,
                                      gm->todayMonths, gm->todayDays))
            stall_->treasures.UseAdDraw();
        else
            stall_->treasures.GiveBackAdDraw();
    }
    RefreshAdButton();
}

// Stores month and day as well as the full date number, since CheckAdDrawDay looks for the month
// key first and ignores the record without it.
void DrawManager::StoreAdDrawDay() {
    eng::IPrefs* p = Prefs();
    GameManager* gm = gameMgr;
    if (!p || !gm) return;
    // Written at once, not only when the app is left: a crash keeps the day of use.
    p->SetInt(PrefKey::Mon, gm->todayMonths);
    p->SetInt(PrefKey::Day, gm->todayDays);
    p->SetInt(PrefKey::AdDrawDate, treasure::DateNumber(gm->todayYears, gm->todayMonths, gm->todayDays));
    p->Save();
}

void DrawManager::GiveBackAdDraw() {
    stall_->treasures.GiveBackAdDraw();
    if (eng::IPrefs* p = Prefs()) {
        // Clearing the flag alone would not last: the next CheckAdDrawDay on the same day would
        // find the record and mark the draw used again.
        p->DeleteKey(PrefKey::Mon);
        p->DeleteKey(PrefKey::Day);
        p->DeleteKey(PrefKey::AdDrawDate);
        p->Save();
    }
    RefreshAdButton();
}

void DrawManager::WatchAdForDraw() {
    if (IsAdDrawUsed()) return;
    Links::Ads().Watch();
    // One wait at a time: a second press before the reward arrives starts no second coroutine, so
    // one reward does not lead to two draws.
    if (!adWait_ || !IsSequenceRunning(adWait_)) adWait_ = StartSequence(CheckingAD());
}

eng::Task DrawManager::CheckingAD() {
    co_await eng::WaitUntil([] { return Links::Ads().RewardWaiting(); });
    // The reward is consumed before the draw, so it is not left waiting for another taker.
    Links::Ads().TakeReward();
    adWait_ = 0;
    if (!treasureMgr) co_return;
    TreasureManager::Gain g = TreasureManager::Gain::Piece;
    // The free draw uses the gem odds. It takes no price and earns no batch mileage.
    const int k = SetDrawResult(GameManager::Choose(percentGemArr), &g);
    if (movie) {
        movie->ClearInput();
        movie->SetSingle(k, g);
    }
    // The gold price alone needs refreshing: the golden pan may just have been won, while no
    // tickets were spent and gems have no discount.
    GoldDrawDropDownEvent();
    Show(moviePopUp, true);
    // The flag is set before RefreshAdButton, which reads the used state to disable the button.
    // Storing the day lets CheckAdDrawDay restore that state later.
    stall_->treasures.UseAdDraw();
    StoreAdDrawDay();
    RefreshAdButton();
}

}  // namespace bs
