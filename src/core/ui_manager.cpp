/*
 * Runs the interface shared by the game's pop-ups: counters, background tiers, timed notices, the
 * confirm pop-up, the shop and the price list. A confirmation has two halves: an AskTo method
 * stores what is being asked in pending_ and opens the pop-up, and YesBtnDown later acts on it
 * through the wallet and the Links ports, then clears it and closes. Only one question can be
 * pending at a time. Save-file notices are collected in Update and shown one after another.
 */
#include "core/ui_manager.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/json_store.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

void PlayButtonSound() { Sfx("UIButton"); }

// A node that was never assigned counts as closed.
bool IsOpen(const eng::Node* n) { return n && n->ActiveSelf(); }

void SetLabel(eng::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Gives null when the parent, the child or its label is missing. SetLabel accepts null, so a
// layout without that child is simply skipped.
eng::Label* LabelAt(eng::Node* parent, std::string_view name) {
    eng::Node* n = parent ? parent->Find(name) : nullptr;
    return n ? n->GetComponent<eng::Label>() : nullptr;
}

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

void UIManager::Awake() {
    // Other code opens the shop through this screen, which calls back into this manager; OnDestroy
    // must withdraw it.
    Links::Install(Screen::Shop, shopScreen_);
}

void UIManager::Start() {
    if (popBackGround)
        if (auto* b = popBackGround->GetComponent<eng::Button>()) b->onClick.AddListener([this] { PopBackGroundBtnDown(); });
    if (judge_OkBtn) judge_OkBtn->onClick.AddListener([this] { YesBtnDown(); });
    // Shows the full day length only if nothing has set the clock yet, so a time written before
    // Start survives.
    if (timeText && timeText->Text().empty()) SetTimeText(DataBaseManager::Values().DayTime);
}

void UIManager::OnDestroy() {
    Links::Remove(Screen::Shop, shopScreen_);
}

// ---- counters ---------------------------------------------------------------------------

std::string UIManager::GetThousandCommaText(int value) {
    if (value == 0) return "0";
    // Work on the magnitude as an unsigned number so INT_MIN has one too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    // Length of the leading group. For 1234567 it is 1, so commas go before digits 1 and 4, giving
    // 1,234,567. For 123456 it is 0, and the i != 0 test below prevents a comma at the very front.
    int lead = static_cast<int>(digits.size() % 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void UIManager::SetGoldText(int gold) {
    // Zero is not a debt. The colour is set on every call, so a counter returns to normal once the
    // debt is paid.
    eng::Color color = gold < 0 ? kDebtColor : GameManager::hexToColor("824717");
    std::string text = GetThousandCommaText(gold);
    if (goldText) {
        goldText->SetText(text);
        goldText->GetNode()->color = color;
    }
    for (eng::Label* copy : goldTextCopies) {
        if (!copy) continue;
        copy->SetText(text);
        copy->GetNode()->color = color;
    }
}

void UIManager::SetGemText(int gem) {
    std::string text = GetThousandCommaText(gem);
    SetLabel(gemText, text);
    for (eng::Label* copy : gemTextCopies) SetLabel(copy, text);
}

void UIManager::SetRoyalText(int gold) {
    std::string text = GetThousandCommaText(gold);
    SetLabel(royalText, text);
    for (eng::Label* copy : royalTextCopies) SetLabel(copy, text);
}

void UIManager::SetGoldTicketText(int count) { SetLabel(goldTicketText, GetThousandCommaText(count)); }
void UIManager::SetGemTicketText(int count) { SetLabel(gemTicketText, GetThousandCommaText(count)); }
void UIManager::SetLotTicketText(int count) { SetLabel(lotTicketText, GetThousandCommaText(count)); }

void UIManager::SetTimeText(float seconds) {
    auto mmss = GameManager::SetTime(seconds);
    // Formats again only when the minutes or seconds shown have changed: 1 and 5 give "01:05",
    // which then serves every call within that second. The label is still set each time, so one
    // assigned later also gets the text.
    if (mmss != shownTime_) {
        shownTime_ = mmss;
        shownTimeText_ = fmt::format("{:02}:{:02}", mmss[0], mmss[1]);
    }
    SetLabel(timeText, shownTimeText_);
}

// Once kGoldCopies labels are registered, further ones are ignored without notice and will not
// follow the counter. The pointer is used by every later SetGoldText, so the label must live as
// long as it is in the list.
void UIManager::AddGoldCopy(eng::Label* label) {
    if (label && goldTextCopies.size() < kGoldCopies) goldTextCopies.push_back(label);
}
void UIManager::AddGemCopy(eng::Label* label) {
    if (label && gemTextCopies.size() < kGemCopies) gemTextCopies.push_back(label);
}
void UIManager::AddRoyalCopy(eng::Label* label) {
    if (label && royalTextCopies.size() < kRoyalCopies) royalTextCopies.push_back(label);
}

// ---- background tiers ---------------------------------------------------------------------

void UIManager::SetTier(eng::Node* tier, bool active) {
    // Each tier switches fillingCanvas the opposite way, without looking at the other tiers.
    // Closing one therefore shows the canvas even while another is open; callers that need it
    // hidden must hide it after this call.
    Show(tier, active);
    Show(fillingCanvas, !active);
}

void UIManager::SetBackGround(bool active) { SetTier(popBackGround, active); }
void UIManager::SetBackGround2(bool active) { SetTier(popBackGround2, active); }
void UIManager::SetBackGround3(bool active) { SetTier(popBackGround3, active); }
void UIManager::SetBackGround4(bool active) { SetTier(popBackGround4, active); }

void UIManager::PopBackGroundBtnDown() {
    // One press closes one bag: if both are open, the stock bag goes first and the filling bag
    // waits for the next press.
    if (IsOpen(bag_PopUp)) Links::Grill().CloseStockBag();
    else if (IsOpen(filling_PopUp)) Links::Grill().CloseFillingBag();
}

// ---- notice ---------------------------------------------------------------------------------

eng::Task UIManager::OpenNoticePopUp(float seconds) {
    Show(noticePopUp, true);
    SetBackGround4(true);
    // Real time: a notice shown over a pop-up that froze the game still goes away.
    co_await eng::WaitRealSeconds(seconds);
    Show(noticePopUp, false);
    SetBackGround4(false);
    // Must come after SetBackGround4(false), which has just turned the canvas on.
    Show(fillingCanvas, false);
}

void UIManager::ShowNotice(std::string_view text, float seconds) {
    if (noticeText) noticeText->SetText(text);
    // The one before would otherwise close this one when its own time is up.
    if (noticeSeq_ != 0) StopSequence(noticeSeq_);
    // A stopped notice skips its closing steps. That leaves nothing open, because the new sequence
    // shows the same nodes and closes them itself.
    noticeSeq_ = StartSequence(OpenNoticePopUp(seconds));
}

void UIManager::Update() {
    eng::JsonStore* files = eng::GetServices().files;
    // While a batch is being shown, new notices stay pending in the store and are picked up by a
    // later Update.
    if (fileNoticesShowing_ || !files || !files->Notices().Pending()) return;
    std::vector<std::string> texts;
    for (const eng::FileNotice& n : files->Notices().Take()) {
        // The preferences file has wording of its own only for a fresh start; restored and failed
        // saves read the same for every file.
        const bool prefs = n.name == eng::FilePrefs::kFileName;
        const std::string& text = n.kind == eng::FileNotice::Kind::RestoredFromBackup ? notice_Restored
                                  : n.kind == eng::FileNotice::Kind::SaveFailed       ? notice_SaveFailed
                                  : prefs                                             ? notice_FreshPrefs
                                                                                      : notice_Fresh;
        // Several files with the same outcome give one notice: two restored saves show
        // notice_Restored once. The order of first appearance is kept.
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
    }
    // Set before the sequence starts, because ShowFileNotices is what clears it.
    fileNoticesShowing_ = true;
    StartSequence(ShowFileNotices(std::move(texts)));
}

// Takes the texts by value: the coroutine outlives the Update call that built them, so it has to
// own them.
eng::Task UIManager::ShowFileNotices(std::vector<std::string> texts) {
    for (const std::string& text : texts) {
        ShowNotice(text, kFileNoticeSeconds);
        // Waits as long as the notice stays up; moving on sooner would let the next text replace
        // this one early.
        co_await eng::WaitRealSeconds(kFileNoticeSeconds);
    }
    fileNoticesShowing_ = false;
}

// ---- confirm pop-up ----------------------------------------------------------------------------

void UIManager::ShowJudgeArea(JudgeArea area) {
    // Sets every area, not just the wanted one, so whatever the previous question showed is
    // hidden.
    Show(judge_fillingArea, area == JudgeArea::Filling);
    Show(judge_drawArea, area == JudgeArea::Draw);
    Show(judge_ADArea, area == JudgeArea::AD);
    Show(judge_shopArea, area == JudgeArea::Shop);
    Show(judge_LottoArea, area == JudgeArea::Lotto);
}

void UIManager::SetJudgeFillingArea(std::string_view name, std::string_view price) {
    ShowJudgeArea(JudgeArea::Filling);
    SetLabel(LabelAt(judge_fillingArea, "NameText"), std::string(name));
    SetLabel(LabelAt(judge_fillingArea, "PriceText"), std::string(price));
    // Resets the question's text and position and hides the price-change line, so the area looks
    // the same whatever an earlier use left behind.
    if (eng::Label* q = LabelAt(judge_fillingArea, "QuestionText")) {
        q->SetText("구매하시겠습니까?");
        q->GetNode()->SetLocalPosition({0, 0});
    }
    if (eng::Node* change = judge_fillingArea ? judge_fillingArea->Find("PriceChangeText") : nullptr) change->SetActive(false);
}

void UIManager::SetJudgeDrawArea(std::string_view name, std::string_view price) {
    ShowJudgeArea(JudgeArea::Draw);
    if (eng::Node* icon = judge_drawArea ? judge_drawArea->Find("Icon") : nullptr) {
        if (auto* img = icon->GetComponent<eng::Image>()) {
            // The icon is chosen by words in the displayed name, "골드 뽑기" (gold draw) or "보석 뽑기"
            // (gem draw). A name with neither keeps the icon and size of the question before, so
            // renamed draws must keep these words or this test must change with them.
            if (name.find("골드 뽑기") != std::string_view::npos) {
                img->SetSprite(iconArr[0]);
                icon->SetSize({65, 73});
            } else if (name.find("보석 뽑기") != std::string_view::npos) {
                img->SetSprite(iconArr[1]);
                icon->SetSize({56, 82});
            }
        }
    }
    SetLabel(LabelAt(judge_drawArea, "NameText"), std::string(name));
    SetLabel(LabelAt(judge_drawArea, "PriceText"), std::string(price) + " 소모");
    SetLabel(LabelAt(judge_drawArea, "QuestionText"), "진행하시겠습니까?");
}

void UIManager::SetJudgeADArea() { ShowJudgeArea(JudgeArea::AD); }

void UIManager::SetJudgeShopArea(int gemPrice, int goldPrice) {
    ShowJudgeArea(JudgeArea::Shop);
    SetLabel(LabelAt(judge_shopArea, "GemText"), GetThousandCommaText(gemPrice));
    SetLabel(LabelAt(judge_shopArea, "GoldText"), GetThousandCommaText(goldPrice));
}

void UIManager::OpenJudgePopUp() {
    Show(judgePopUp, true);
    SetBackGround3(true);
    PlayButtonSound();
}

void UIManager::AskToBuyFilling(int k, std::string_view name, std::string_view priceText) {
    // Cleared as a whole first, so no price or amount from an earlier question is carried into
    // this one.
    pending_ = {};
    pending_.what = Pending::BuyFilling;
    pending_.filling = k;
    SetJudgeFillingArea(name, priceText);
    OpenJudgePopUp();
}

void UIManager::AskToDraw(bool gold, std::string_view name, std::string_view priceText, int price) {
    SetJudgeDrawArea(name, priceText);
    pending_ = {};
    pending_.what = gold ? Pending::GoldDraw : Pending::GemDraw;
    // Kept as a number for the check in YesBtnDown; priceText is only for display.
    pending_.price = price;
    OpenJudgePopUp();
}

void UIManager::AskToWatchAdForDraw() {
    SetJudgeADArea();
    pending_ = {};
    pending_.what = Pending::AdDraw;
    OpenJudgePopUp();
}

void UIManager::AskToExchange(int gems, int gold) {
    pending_ = {};
    pending_.what = Pending::Exchange;
    // The same two amounts are stored and displayed, so Yes exchanges exactly what the player was
    // shown.
    pending_.gems = gems;
    pending_.gold = gold;
    SetJudgeShopArea(gems, gold);
    OpenJudgePopUp();
}

// True for the three kinds of draw, including the one paid by watching an ad; false for a filling,
// an exchange or no question.
bool UIManager::DrawPending() const {
    const Pending p = pending_.what;
    return p == Pending::GoldDraw || p == Pending::GemDraw || p == Pending::AdDraw;
}

void UIManager::ClearPendingConfirmation() { pending_ = {}; }

void UIManager::CloseJudgePopUp() {
    Show(judgePopUp, false);
    SetBackGround3(false);
    // Undoes the canvas that SetBackGround3(false) has just shown, so the order matters.
    Show(fillingCanvas, false);
    // Forgetting the question here means a later Yes finds Pending::None and does nothing.
    ClearPendingConfirmation();
    Show(judge_fillingArea, false);
    Show(judge_drawArea, false);
    Show(judge_ADArea, false);
    Show(judge_shopArea, false);
    Show(judge_LottoArea, false);
    PlayButtonSound();
}

void UIManager::YesBtnDown() {
    // The lottery answers its own confirmation; nothing here may touch it.
    if (Links::Lottery().IsConfirming()) return;
    // May be null. Purchases and draws are then skipped, but the pop-up still closes.
    model::Wallet* w = wallet;
    // A part that is not built answers nothing: its Yes takes no price.
    FillingsPort& fillings = Links::Fillings();
    DrawPort& draws = Links::Draws();
    const int k = pending_.filling;
    switch (pending_.what) {
        case Pending::BuyFilling: {
            const auto& fillingRecords = DataBaseManager::Fillings();
            if (w && fillings.Present() && k >= 0 && k < static_cast<int>(fillingRecords.size())) {
                // The price comes from the data table, not from the text in the pop-up. The index
                // was checked just before, so a negative or too large k buys nothing.
                int price = fillingRecords[static_cast<size_t>(k)].buy_price;
                if (!w->Has(model::Currency::Gold, price)) {
                    ShowNotice(notice_No);
                } else {
                    // Gold is taken only after the Has check, and the filling is handed over right
                    // after, with the first-purchase key set once and the notice last. A refused
                    // purchase changes nothing but the notice.
                    w->Add(model::Currency::Gold, -price);
                    fillings.CompletePurchase(k);
                    if (!SaveLoadManager::HasKey(PrefKey::FirstFilling)) SaveLoadManager::SetFirstRunKey(PrefKey::FirstFilling);
                    ShowNotice(notice_Yes);
                }
            }
            break;
        }
        case Pending::GoldDraw:
            if (w && draws.Present()) {
                int count = draws.GoldDrawCount();
                int tickets = w->Get(model::Currency::GoldTicket);
                // Either the tickets cover the whole draw or the gold does: 3 tickets for a draw
                // of 10 do not lower the price. The tickets > 0 test stops a count of 0 from being
                // met by 0 tickets. Nothing is deducted here; DrawWithGold is called without a
                // price.
                bool affordable = (tickets > 0 && tickets >= count) || w->Has(model::Currency::Gold, pending_.price);
                if (affordable) draws.DrawWithGold();
                else ShowNotice(notice_No);
            }
            break;
        case Pending::GemDraw:
            if (w && draws.Present()) {
                int count = draws.GemDrawCount();
                int tickets = w->Get(model::Currency::GemTicket);
                // Same rule as the gold draw, with gem tickets and gems.
                bool affordable = (tickets > 0 && tickets >= count) || w->Has(model::Currency::Gem, pending_.price);
                if (affordable) draws.DrawWithGem();
                else ShowNotice(notice_No);
            }
            break;
        case Pending::AdDraw: draws.WatchAdForDraw(); break;
        case Pending::Exchange:
            // Goes ahead only while the shop area is the one on display, so the amounts were
            // visible when Yes was pressed.
            if (IsOpen(judge_shopArea)) Links::Shop().Exchange(pending_.gems, pending_.gold);
            break;
        case Pending::None: break;
    }
    ClearPendingConfirmation();
    // Closes tier 3 only. A notice opened above sits on tier 4 and stays up for its own time.
    CloseJudgePopUp();
}

// ---- shop and price pop-ups ---------------------------------------------------------------------

void UIManager::OpenShopBtnDown() {
    Show(shop_PopUp, true);
    SetBackGround2(true);
    PlayButtonSound();
}

void UIManager::ShopScreen::Open() {
    // Without a shop pop-up nothing happens; calling OpenShopBtnDown anyway would bring up the
    // background and the sound alone.
    if (ui_.shop_PopUp) ui_.OpenShopBtnDown();
}

void UIManager::CloseShopBtnDown() {
    Show(shop_PopUp, false);
    SetBackGround2(false);
    // SetBackGround2(false) has just shown the canvas. If the association pop-up is still open, it
    // must be hidden again.
    if (AssociationOpen()) Show(fillingCanvas, false);
    PlayButtonSound();
}

bool UIManager::AssociationOpen() const { return IsOpen(association_PopUp); }

void UIManager::OpenPricePop() {
    // Opening and closing are both ignored during the tutorial, so the price list stays as the
    // tutorial has it.
    if (Links::Tutorial().IsRunning()) return;
    Show(tutBack, true);
    Show(pricePop, true);
}

void UIManager::ClosePricePop() {
    if (Links::Tutorial().IsRunning()) return;
    Show(tutBack, false);
    Show(pricePop, false);
    // Opening leaves the canvas as it was, but closing always turns it on.
    Show(fillingCanvas, true);
}

}  // namespace bs
