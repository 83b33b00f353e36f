/*
 * Prices the gold and gem draws, takes the payment, applies the drawn treasures to the collection
 * and hands them to the box-opening show. A button press pays nothing: it fills the confirm
 * pop-up, and the draw itself comes in later through GambleToGold, GambleToGem or WatchAdForDraw.
 * A paid draw reads the count and price afresh from the dropdown and the wallet. The ad draw runs
 * as a sequence that waits for the video's reward and then makes one draw with the gem odds. Its
 * once-a-day state is isClear, which is mirrored in the prefs so that it outlasts the session.
 */
#include "treasures/gamble_manager.h"

#include <fmt/format.h>

#include "core/ads_manager.h"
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

// Index 0 means one draw and index 9 means ten. Without a dropdown the count is one.
int DropCount(const eng::Dropdown* d) { return d ? d->Value() + 1 : 1; }

// In this code 0 is gold, 1 gem, 4 the gold ticket and 5 the gem ticket. The static empty string
// gives the returned reference something to refer to when there is no UIManager.
const std::string& Icon(int i) {
    static const std::string none;
    return UIManager::instance ? UIManager::instance->iconArr[static_cast<size_t>(i)] : none;
}

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------

void GambleManager::Awake() {
    // Done in Awake, ahead of Start, so the port and the screen can be reached early. OnDestroy
    // has to undo both.
    Links::Install<DrawPort>(*this);
    Links::Install(Screen::Draw, screen_);
}

void GambleManager::Start() {
    SetWantedData();
    // Has to come before SetPersentText, which prints the arrays filled here. The odds text is
    // written in Start and not refreshed when the screen opens.
    SetPersentData();
    SetPersentText();
    if (goldDrop) goldDrop->onValueChanged.AddListener([this](int) { GoldGambleDropDownEvent(); });
    if (gemDrop) gemDrop->onValueChanged.AddListener([this](int) { GemGambleDropDownEvent(); });
    if (GoldBtn) GoldBtn->onClick.AddListener([this] { GoldBtnDown(); });
    if (GemBtn) GemBtn->onClick.AddListener([this] { GemBtnDown(); });
    if (ADBtn) ADBtn->onClick.AddListener([this] { AdBtnDown(); });
    if (persentBtn) persentBtn->onClick.AddListener([this] { GetPersentBtnDown(); });
    // Sets the first prices and icons directly, since resetting the dropdowns does not fire the
    // listeners added above.
    SetGamblePop();
    CheckAdDrawDay();
    if (GameManager::instance) SetMileText(GameManager::instance->mileP());
}

void GambleManager::OnDestroy() {
    // Takes out both links made in Awake, which would otherwise lead to a destroyed object.
    Links::Remove<DrawPort>(*this);
    Links::Remove(Screen::Draw, screen_);
}

// ---- prices -----------------------------------------------------------------------------------

void GambleManager::SetWantedGoldData() { wantedGold = DataBaseManager::Values().Gamble_gold; }
void GambleManager::SetWantedGemData() { wantedGem = DataBaseManager::Values().Gamble_gem; }

// Puts in the plain price of one draw, without discount, batch price or tickets. The dropdown
// handlers replace it with the price that is really due.
void GambleManager::SetWantedData() {
    SetWantedGoldData();
    SetWantedGemData();
}

void GambleManager::SetWantedText() {
    if (goldText) goldText->SetText(UIManager::GetThousandCommaText(wantedGold));
    if (gemText) gemText->SetText(UIManager::GetThousandCommaText(wantedGem));
}

void GambleManager::SetPersentData() {
    const GameValues& v = DataBaseManager::Values();
    persentGoldArr = v.GamblePersent_gold;
    persentGemArr = v.GamblePersent_gem;
    gradeArr = v.GradeName;
}

void GambleManager::SetPersentText() {
    for (int j = 0; j < 4; ++j) {
        if (eng::Label* l = persentTextArr[static_cast<size_t>(j)])
            l->SetText(gradeArr[j] + " (" + treasure::FloatText(persentGoldArr[j]) + "%)");
        // Gem odds use the second half of the labels: grade 2 is j = 1, so its gold chance goes to
        // slot 1 and its gem chance to slot 5.
        if (eng::Label* l = persentTextArr[static_cast<size_t>(4 + j)])
            l->SetText(gradeArr[j] + " (" + treasure::FloatText(persentGemArr[j]) + "%)");
    }
}

int GambleManager::GoldPrice(int count, bool* tickets) const {
    // Without a game manager no tickets are held, so the price comes out in gold.
    const int held = GameManager::instance ? GameManager::instance->playerData.goldTicket : 0;
    const bool byTickets = treasure::TicketMode(held, count);
    if (tickets) *tickets = byTickets;
    // In ticket mode the result is a number of tickets and not gold: three draws with five tickets
    // held return 3. The caller needs the flag to tell the two apart, and neither discount
    // applies.
    if (byTickets) return count;
    // Stays empty while the golden pan mould is not owned. The discount is applied to the price of
    // one draw first, and the batch price is worked out from that.
    std::optional<float> discount;
    TreasurePort& t = Links::Treasures();
    if (t.Owned(treasure::kGoldenPan))
        discount = treasure::DrawDiscount(t.Record(treasure::kGoldenPan), t.Level(treasure::kGoldenPan));
    return treasure::BatchPrice(treasure::DiscountedGoldPrice(DataBaseManager::Values().Gamble_gold, discount), count);
}

// Works like GoldPrice, except that no treasure lowers the gem price.
int GambleManager::GemPrice(int count, bool* tickets) const {
    const int held = GameManager::instance ? GameManager::instance->playerData.gemTicket : 0;
    const bool byTickets = treasure::TicketMode(held, count);
    if (tickets) *tickets = byTickets;
    if (byTickets) return count;
    return treasure::BatchPrice(DataBaseManager::Values().Gamble_gem, count);
}

namespace {
void SetPriceIcon(eng::Image* icon, const std::string& sprite) {
    if (!icon) return;
    // The picture goes in first because the size is taken from it. The price buttons show it at
    // 0.7 of its own size, the confirm pop-up at full size.
    icon->SetSprite(sprite);
    icon->SetNativeSize(kIconScale);
}
}  // namespace

void GambleManager::GoldGambleDropDownEvent() {
    SetWantedGoldData();
    bool tickets = false;
    // Worked out from the tickets, the mould and the dropdown as they are now, so this handler
    // also serves as the refresh after a draw. The icon has to wait for the flag this call fills
    // in.
    wantedGold = GoldPrice(DropCount(goldDrop), &tickets);
    SetPriceIcon(goldIcon, Icon(tickets ? 4 : 0));
    SetWantedText();
}

void GambleManager::GemGambleDropDownEvent() {
    SetWantedGemData();
    bool tickets = false;
    wantedGem = GemPrice(DropCount(gemDrop), &tickets);
    SetPriceIcon(gemIcon, Icon(tickets ? 5 : 1));
    SetWantedText();
}

void GambleManager::SetGamblePop() {
    // Set without notifying, so the handlers run once each below, after both counts are back to
    // one. SetWantedText writes both labels, so the gem label is right only after the second
    // handler.
    if (goldDrop) goldDrop->SetValueWithoutNotify(0);
    if (gemDrop) gemDrop->SetValueWithoutNotify(0);
    GoldGambleDropDownEvent();
    GemGambleDropDownEvent();
}

void GambleManager::SetMileText(int mile) {
    std::string text = mile == 0 ? "0" : UIManager::GetThousandCommaText(mile);
    for (eng::Label* l : mileTexts)
        if (l) l->SetText(text);
}

// ---- opening, buttons ---------------------------------------------------------------------------

void GambleManager::OpenGambleBtnDown() {
    if (!gameble_PopUp) return;
    Show(gameble_PopUp, true);
    if (UIManager::instance) UIManager::instance->SetBackGround2(true);
    // Checked on each opening, because the day may have changed since the last one.
    CheckAdDrawDay();
    SetGamblePop();
    Show(persentPopUp, false);
    for (eng::Node* n : persentPopUpTextArr) Show(n, false);
    Sfx("UIButton");
}

void GambleManager::CloseGambleBtnDown() {
    Show(gameble_PopUp, false);
    // A wait for an ad that never came ends with the screen: a later video watched
    // elsewhere keeps its own reward.
    if (adWait_ && IsSequenceRunning(adWait_)) StopSequence(adWait_);
    adWait_ = 0;
    if (UIManager* ui = UIManager::instance) {
        ui->SetBackGround2(false);
        // matCanvas is hidden only if the association's pop-up is still open; otherwise it is left
        // as it is.
        if (ui->asso_PopUp && ui->asso_PopUp->ActiveSelf()) Show(ui->matCanvas, false);
    }
    Sfx("UIButton");
}

void GambleManager::GoldBtnDown() { AskToDraw(Kind::Gold); }
void GambleManager::GemBtnDown() { AskToDraw(Kind::Gem); }

void GambleManager::AskToDraw(Kind kind) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    const bool gold = kind == Kind::Gold;
    const int n = gold ? GoldDrawCount() : GemDrawCount();
    bool tickets = false;
    // A reference to the member, so the price asked for here is also the one SetWantedText would
    // print next.
    int& wanted = gold ? wantedGold : wantedGem;
    wanted = gold ? GoldPrice(n, &tickets) : GemPrice(n, &tickets);
    std::string price = tickets ? std::to_string(n) : UIManager::GetThousandCommaText(wanted);
    ui->SetJudgeGambleArea(fmt::format("{} {}회", gold ? "골드 뽑기" : "보석 뽑기", n), price);
    // The area shows what pays: the currency or the ticket, at its picture's own size.
    if (eng::Node* icon = ui->judge_gambleArea ? ui->judge_gambleArea->Find("Icon") : nullptr)
        if (auto* img = icon->GetComponent<eng::Image>()) {
            img->SetSprite(Icon(gold ? (tickets ? 4 : 0) : (tickets ? 5 : 1)));
            img->SetNativeSize(1.f);
        }
    if (gold) ui->isGamble_gold = true;
    else ui->isGamble_gem = true;
    // In ticket mode this is the number of tickets: four draws paid by ticket give 4, not an
    // amount of gold or gems. It has to be set, like the flag above, before the pop-up opens.
    ui->gamble_price = wanted;
    ui->OpenJudgePopUp();
}

void GambleManager::AdBtnDown() {
    UIManager* ui = UIManager::instance;
    if (!ui || isClear) return;
    ui->SetJudgeADArea();
    ui->isGamble_AD = true;
    ui->OpenJudgePopUp();
}

void GambleManager::GetPersentBtnDown() {
    // The table alone decides the new state and the headings follow it, so the three cannot drift
    // apart. A missing table counts as closed.
    const bool on = !(persentPopUp && persentPopUp->ActiveSelf());
    Show(persentPopUp, on);
    for (eng::Node* n : persentPopUpTextArr) Show(n, on);
    Sfx("UIButton");
}

// ---- draws ----------------------------------------------------------------------------------------

int GambleManager::GoldDrawCount() const { return DropCount(goldDrop); }
int GambleManager::GemDrawCount() const { return DropCount(gemDrop); }

namespace {
/// One treasure of grade g + 1 at random; every treasure when the grade has none,
/// so a table with an empty grade still gives a treasure.
int PickOfGrade(const TreasurePort& t, int g) {
    // g counts from 0 while gradeNum counts from 1, so g = 0 collects the treasures with gradeNum
    // 1.
    std::vector<int> candidates;
    for (int k = 0; k < treasure::kCount; ++k)
        if (t.Record(k).gradeNum == g + 1) candidates.push_back(k);
    if (candidates.empty())
        for (int k = 0; k < treasure::kCount; ++k) candidates.push_back(k);
    // The size is the upper bound and must itself not come up: with three candidates the valid
    // indices are 0 to 2.
    return candidates[static_cast<size_t>(Rng().Range(0, static_cast<int>(candidates.size())))];
}
}  // namespace

int GambleManager::SetGambleResult(int g, TreasureManager::Gain* gain) {
    TreasureManager* tm = treasureMgr;
    // Nothing is changed in this case, and the caller's gain keeps the value it had.
    if (!tm) return -1;
    const int k = PickOfGrade(*tm, g);
    // This already changes the collection, before any box is shown. The mileage below goes by the
    // treasure's own record and not by g, since the fallback may have picked another grade.
    const TreasureManager::Gain got = tm->Obtain(k);
    // A treasure already at the top pays its mileage with the draw, so leaving
    // before its box is opened loses nothing.
    if (got == TreasureManager::Gain::Max && GameManager::instance)
        GameManager::instance->SetUserMile(treasure::MaxLevelMileage(tm->Record(k).gradeNum));
    if (gain) *gain = got;
    return k;
}

void GambleManager::Draw(Kind kind) {
    GameManager* gm = GameManager::instance;
    if (!gm || !treasureMgr) return;
    const bool gold = kind == Kind::Gold;
    // Count and price are read again instead of being taken from the confirm pop-up, so the
    // payment matches the wallet at this moment.
    const int n = gold ? GoldDrawCount() : GemDrawCount();
    bool tickets = false;
    const int price = gold ? GoldPrice(n, &tickets) : GemPrice(n, &tickets);
    if (tickets) {
        if (gold) gm->SetUserGoldTicket(-n);
        else gm->SetUserGemTicket(-n);
    } else {
        // Nothing is drawn for free: the Yes step has checked, and a call that did not
        // pass it finds the balance again.
        if ((gold ? gm->goldP() : gm->gemP()) < price) {
            if (UIManager::instance) UIManager::instance->ShowNotice(UIManager::instance->notice_No);
            return;
        }
        if (gold) gm->SetUserGold(-price);
        else gm->SetUserGem(-price);
    }
    const auto& odds = gold ? persentGoldArr : persentGemArr;
    // Clears the results of the show before, so that the loop below does not add to them.
    if (movie) movie->ClearInput();
    for (int i = 0; i < n; ++i) {
        TreasureManager::Gain g = TreasureManager::Gain::Piece;
        // Choose gives the index of the grade in the odds. Each treasure is applied before the
        // next is picked, so a second copy in the same batch is judged with the first already
        // counted. This happens even when there is no show to present it.
        const int k = SetGambleResult(GameManager::Choose(odds), &g);
        if (!movie) continue;
        if (n == 1) movie->SetSingle(k, g);
        else movie->AddToBatch(k, g);
    }
    // Comes on top of any mileage paid for treasures already at the top level.
    if (n == kMaxDraws) gm->SetUserMile(kTenDrawMileage);
    // The golden pan mould, just drawn, already lowers the next gold price.
    GoldGambleDropDownEvent();
    // The tickets just spent can change what pays: with 12 gem tickets, a draw of ten leaves 2,
    // too few for ten more, so the button goes back to gems.
    GemGambleDropDownEvent();
    Show(moviePopUp, true);
}

void GambleManager::GambleToGold() { Draw(Kind::Gold); }
void GambleManager::GambleToGem() { Draw(Kind::Gem); }

// ---- the free ad draw ------------------------------------------------------------------------

void GambleManager::RefreshAdButton() {
    if (ADBtn) ADBtn->SetInteractable(!isClear);
    Show(adUsedText, isClear);
}

void GambleManager::CheckAdDrawDay() {
    eng::IPrefs* p = Prefs();
    GameManager* gm = GameManager::instance;
    // Without a stored month nothing is known about the last use, and isClear keeps its value. The
    // button is refreshed either way.
    if (p && gm && p->HasKey(PrefKey::Mon)) {
        // Left empty when just a month and a day are stored, so the rule can tell that case from a
        // full date.
        std::optional<int> date;
        if (p->HasKey(PrefKey::AdDrawDate)) date = p->GetInt(PrefKey::AdDrawDate);
        isClear = treasure::AdDrawStillUsed(date, p->GetInt(PrefKey::Mon), p->GetInt(PrefKey::Day, 0), gm->todayYears,
                                            gm->todayMonths, gm->todayDays);
    }
    RefreshAdButton();
}

void GambleManager::StoreAdDrawDay() {
    eng::IPrefs* p = Prefs();
    GameManager* gm = GameManager::instance;
    if (!p || !gm) return;
    // Written at once, not only when the app is left: a crash keeps the day of use.
    p->SetInt(PrefKey::Mon, gm->todayMonths);
    p->SetInt(PrefKey::Day, gm->todayDays);
    // Includes the year, which month and day lack: on their own they would match again a year
    // later.
    p->SetInt(PrefKey::AdDrawDate, treasure::DateNumber(gm->todayYears, gm->todayMonths, gm->todayDays));
    p->Save();
}

void GambleManager::GiveBackAdDraw() {
    isClear = false;
    if (eng::IPrefs* p = Prefs()) {
        // All three keys have to go. If they stayed, the next CheckAdDrawDay would read the old
        // day and mark the draw as used again.
        p->DeleteKey(PrefKey::Mon);
        p->DeleteKey(PrefKey::Day);
        p->DeleteKey(PrefKey::AdDrawDate);
        p->Save();
    }
    RefreshAdButton();
}

void GambleManager::WatchAdForDraw() {
    if (isClear) return;
    if (AdsManager::instance) AdsManager::instance->UserChoseToWatchAd();
    // Just one wait runs at a time. A second request during a wait does not start another, so one
    // reward cannot pay for two draws.
    if (!adWait_ || !IsSequenceRunning(adWait_)) adWait_ = StartSequence(CheckingAD());
}

eng::Task GambleManager::CheckingAD() {
    co_await eng::WaitUntil([] { return AdsManager::instance && AdsManager::instance->isReward; });
    // Taken back at once, so that the same reward is not counted a second time.
    AdsManager::instance->isReward = false;
    // Zero means that no wait is running, so closing the screen from here on has nothing to stop.
    adWait_ = 0;
    if (!treasureMgr) co_return;
    TreasureManager::Gain g = TreasureManager::Gain::Piece;
    const int k = SetGambleResult(GameManager::Choose(persentGemArr), &g);
    if (movie) {
        movie->ClearInput();
        movie->SetSingle(k, g);
    }
    // The gold price alone is refreshed, because the draw may have brought the golden pan mould.
    // No tickets were spent, and treasures do not affect the gem price.
    GoldGambleDropDownEvent();
    Show(moviePopUp, true);
    // Set only after the draw has been made, so a wait that ends without a reward does not use up
    // the day. RefreshAdButton reads it and has to come after.
    isClear = true;
    StoreAdDrawDay();
    RefreshAdButton();
}

}  // namespace bs
