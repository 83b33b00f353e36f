/*
 * Keeps the main scene's wallet, day rollover, ad cooldown, back key and quit pop-up running on
 * top of a shared model::Stall. Wallet changes go to the stall's wallet, whose listener then shows
 * the new amount and saves the record, so the Add functions themselves neither draw nor save.
 * Awake restores the ad state and sets the rollover, then Start loads the wallet and raises
 * isLoadData, which OnAppPause waits for. Going to the background or quitting stores the remaining
 * cooldown and the time of day, and the next Awake resumes from them.
 */
#include "core/game_manager.h"

#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/amounts.h"
#include "core/data_base_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "model/amount.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/prefs.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/services/services.h"

namespace bs {

namespace {

// CancelInvoke and Invoke are given the same name, so setting the rollover again replaces the
// pending call instead of adding a second one.
constexpr const char* kRolloverName = "OnTimePass";
// Two back presses within this many real seconds open the quit pop-up. Real time,
// so the double press works the same under the pause pop-up (time scale 0).
constexpr double kDoublePressWindow = 0.5;
// In seconds, 86400. It is added to the current time, so a rollover falls a full day after the
// last reading of the clock, not at midnight.
constexpr long long kOneDay = 24 * 60 * 60;

// Null when no preferences service is set; callers test for that and skip their work.
eng::IPrefs* Prefs() { return eng::GetServices().prefs; }

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

void GameManager::Awake() {
    RestoreAdTimer();
    // Fills today's fields and `target`, so it must run before RestoreAdCount, which passes
    // today's date on, and before ScheduleRollover, which counts down to `target`.
    ReadToday();
    RestoreAdCount();
    ScheduleRollover();
}

void GameManager::Start() {
    if (eng::IPrefs* p = Prefs()) {
        // Writes "on" only where no choice is stored yet, so a stored 0 (muted) survives a
        // restart.
        if (!p->HasKey(PrefKey::IsBGM)) p->SetInt(PrefKey::IsBGM, 1);
        if (!p->HasKey(PrefKey::IsSFX)) p->SetInt(PrefKey::IsSFX, 1);
    }
    ApplySoundSettings();
    if (sound_) sound_->PlayBGM("MainBGM");
    LoadWallet();
    isLoadData = true;
}

eng::LocalDateTime GameManager::Now() const {
    if (eng::IClock* c = eng::GetServices().clock) return c->Now();
    return eng::SystemClock().Now();
}

void GameManager::ReadToday() {
    eng::LocalDateTime now = Now();
    todayYears = now.year;
    todayMonths = now.month;
    todayDays = now.day;
    // Each call moves the rollover on to 24 hours from now, so a caller must follow it with
    // ScheduleRollover to replace the delayed call.
    target = now.AddSeconds(kOneDay);
}

void GameManager::ScheduleRollover() {
    CancelInvoke(kRolloverName);
    // The clock is read again here, so the delay is what is really left until `target`.
    float delay = static_cast<float>(eng::SecondsBetween(Now(), target));
    Invoke(kRolloverName, delay, [this] { OnTimePass(); });
}

void GameManager::RestoreAdTimer() {
    eng::IPrefs* p = Prefs();
    if (!p || !p->HasKey(PrefKey::AdTimer)) return;
    // Seconds since midnight only: a stay away across midnight gives a negative
    // elapsed time, so a larger `left`, which resumes or (above the maximum) cancels.
    float elapsed = static_cast<float>(Now().SecondsOfDay()) - p->GetFloat(PrefKey::OutTime);
    // False means there is nothing left to run, so the stored key goes and no sequence starts.
    // Left at 10:00:00 (36000) and back at 10:01:40 (36100), the elapsed time is 100 seconds; left
    // at 86000 and back at 100 after midnight, it is -85900.
    if (!stall_->ads.RestoreCooldown(p->GetFloat(PrefKey::AdTimer), elapsed)) {
        p->DeleteKey(PrefKey::AdTimer);
        return;
    }
    StartCheckDelayTimer();
}

void GameManager::RestoreAdCount() {
    eng::IPrefs* p = Prefs();
    if (!p || !p->HasKey(PrefKey::AdCount)) return;
    std::optional<model::Date> counted;
    if (p->HasKey(PrefKey::AdYear)) {
        counted = model::Date{p->GetInt(PrefKey::AdYear), p->GetInt(PrefKey::AdMon), p->GetInt(PrefKey::AdDay)};
    } else {
        // A month and day without a year make no date, so they are dropped and the count is handed
        // on with an empty `counted`.
        p->DeleteKey(PrefKey::AdMon);
        p->DeleteKey(PrefKey::AdDay);
    }
    stall_->ads.RestoreCount(p->GetInt(PrefKey::AdCount), counted, {todayYears, todayMonths, todayDays});
}

void GameManager::ApplySoundSettings() {
    // The options screen keeps its toggle pictures in step when it starts; the
    // stored choice itself is applied here so sound is right from the first frame.
    eng::IPrefs* p = Prefs();
    SoundManager* s = sound_;
    if (!p || !s) return;
    // Only a stored 0 mutes; a missing key reads as 1 and leaves the sound on.
    s->MuteBGM(p->GetInt(PrefKey::IsBGM, 1) == 0);
    s->MuteSFX(p->GetInt(PrefKey::IsSFX, 1) == 0);
    p->Save();
}

void GameManager::LoadWallet() {
    if (SaveLoadManager::HasKey(PrefKey::FirstPlaying)) {
        playerData = SaveLoadManager::LoadDataPlayerToJson();
        FillWalletFromRecord();
        // Adding 0 changes no amount, but it still reaches the listener, which puts the loaded
        // total on screen and saves.
        AddGold(0);
        AddGems(0);
        AddMileage(0);
    } else {
        const auto& starting = DataBaseManager::Values().Starting;
        // No record is loaded on a first run, so the wallet is filled from playerData as it
        // stands. The starting amounts then come in as ordinary additions, which Moved() counts,
        // unlike amounts that come in through a fill.
        FillWalletFromRecord();
        AddGold(starting[0]);
        AddGems(starting[1]);
        AddMileage(starting[2]);
    }
    AddGoldTickets(0);
    AddGemTickets(0);
    AddLotteryTickets(0);
    AddRoyalGold(0);
    for (int i = 0; i < static_cast<int>(playerData.royalBuyArr.size()); ++i) AddRoyalOfferBought(i, 0);
    // Set after the operations above have saved a record, so the key is not written ahead of the
    // progress it stands for.
    if (!SaveLoadManager::HasKey(PrefKey::FirstPlaying)) SaveLoadManager::SetFirstRunKey(PrefKey::FirstPlaying);
}

// ---- wallet ------------------------------------------------------------------------------

GameManager::GameManager(std::shared_ptr<model::Stall> stall, SoundManager* sound)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()), sound_(sound) {
    // The listener captures `this`, so the ticket must be kept for the destructor to hand back.
    // stall_ cannot be null here: without a given stall the initializer makes a new one.
    walletTicket_ = stall_->wallet.Listen([this](const model::WalletMove& move) { WalletMoved(move); });
}

// The stall may outlive the scene (the refs hold it): it must not call a manager
// that is gone.
GameManager::~GameManager() { stall_->wallet.StopListening(walletTicket_); }

namespace {
using model::Currency;
// The loops that save, fill and tally walk this list. An entry left out would still compile,
// because std::array zero-fills the rest, but that currency would then be skipped by all three.
constexpr std::array<Currency, model::kCurrencyCount> kCurrencies{
    Currency::Gold,      Currency::Gem,           Currency::Mileage,  Currency::GoldTicket,
    Currency::GemTicket, Currency::LotteryTicket, Currency::RoyalGold};
}  // namespace

// Where each currency stands in the saved record and in the soak's tally, in the
// order of model::Currency: one table, so the three copies below cannot drift apart.
constexpr std::array<int PlayerData::*, model::kCurrencyCount> kRecordOf{
    &PlayerData::gold,      &PlayerData::gem,       &PlayerData::mileage,  &PlayerData::goldTicket,
    &PlayerData::gemTicket, &PlayerData::lotTicket, &PlayerData::royalGold};
// Must follow the same order as kRecordOf. The members share one type, so two swapped entries
// would compile and credit one currency's moves to another.
constexpr std::array<long long GameManager::Moves::*, model::kCurrencyCount> kMovesOf{
    &GameManager::Moves::gold,      &GameManager::Moves::gem,       &GameManager::Moves::mileage,
    &GameManager::Moves::goldTicket, &GameManager::Moves::gemTicket, &GameManager::Moves::lotTicket,
    &GameManager::Moves::royalGold};

// Overwrites the record's currencies, offers and scratch card with the stall's before writing. A
// value put straight into those playerData fields is therefore lost here unless
// FillWalletFromRecord has first carried it into the stall.
void GameManager::Save() {
    // The record's currencies are the wallet's.
    const model::Wallet& w = Wallet();
    for (Currency c : kCurrencies) playerData.*kRecordOf[model::Wallet::Index(c)] = w.Get(c);
    // Stops at the shorter of the two lists, so a record of another length is neither overrun nor
    // read past its end.
    for (int i = 0; i < static_cast<int>(playerData.royalBuyArr.size()) && i < model::kRoyalOfferCount; ++i)
        playerData.royalBuyArr[static_cast<std::size_t>(i)] = w.RoyalOffer(i);
    playerData.lottoCard = stall_->lottery.Card();
    SaveLoadManager::SavePlayerDataToJson(playerData);
}

// The reverse of Save. Wallet and scratch card must both be loaded before the next wallet
// operation, because the save it triggers copies them back over the record.
void GameManager::FillWalletFromRecord() {
    std::array<int, model::kCurrencyCount> a{};
    for (Currency c : kCurrencies) a[model::Wallet::Index(c)] = playerData.*kRecordOf[model::Wallet::Index(c)];
    // Offers the record has no entry for stay at 0.
    std::array<int, model::kRoyalOfferCount> offers{};
    for (int i = 0; i < static_cast<int>(playerData.royalBuyArr.size()) && i < model::kRoyalOfferCount; ++i)
        offers[static_cast<std::size_t>(i)] = playerData.royalBuyArr[static_cast<std::size_t>(i)];
    Wallet().Fill(a, offers);
    // The scratch card waiting to be revealed is kept in the same record.
    stall_->lottery.Load(playerData.lottoCard);
}

GameManager::Moves GameManager::Moved() const {
    const model::Wallet& w = Wallet();
    Moves m;
    for (Currency c : kCurrencies) m.*kMovesOf[model::Wallet::Index(c)] = w.Moved(c);
    for (int i = 0; i < static_cast<int>(m.royalBuyArr.size()); ++i)
        m.royalBuyArr[static_cast<std::size_t>(i)] = w.MovedRoyalOffer(i);
    return m;
}

void GameManager::Show(Currency c) {
    const int v = Wallet().Get(c);
    // Mileage is shown by the draws' screen rather than the shell, so it is handled before the
    // shell test and is passed on even when no shell is set.
    if (c == Currency::Mileage) {
        Links::Draws().MileageChanged(v);
        return;
    }
    UIManager* ui = shell;
    if (!ui) return;
    switch (c) {
        case Currency::Gold: ui->SetGoldText(v); break;
        case Currency::Gem: ui->SetGemText(v); break;
        case Currency::GoldTicket: ui->SetGoldTicketText(v); break;
        case Currency::GemTicket: ui->SetGemTicketText(v); break;
        case Currency::LotteryTicket: ui->SetLotTicketText(v); break;
        case Currency::RoyalGold: ui->SetRoyalText(v); break;
        // Already returned above; the case is here so that the switch names every currency.
        case Currency::Mileage: break;
    }
}

void GameManager::WalletMoved(const model::WalletMove& move) {
    // Wallet totals stop at the edge of the int they are stored in: a fortune must not
    // wrap round into a debt.
    if (move.held)
        eng::Log("a wallet total would go past {}; it stays there", move.asked > 0 ? model::kAmountMax : model::kAmountMin);
    // A royal offer has no counter among those Show updates, so such a move is only saved.
    if (!move.royalOffer) Show(move.currency);
    Save();
}

void GameManager::Add(Currency c, int n) { Wallet().Add(c, n); }

void GameManager::AddGold(int gold) { Add(Currency::Gold, gold); }
void GameManager::AddGems(int gem) { Add(Currency::Gem, gem); }
void GameManager::AddMileage(int mile) { Add(Currency::Mileage, mile); }
void GameManager::AddGoldTickets(int count) { Add(Currency::GoldTicket, count); }
void GameManager::AddGemTickets(int count) { Add(Currency::GemTicket, count); }
void GameManager::AddLotteryTickets(int count) { Add(Currency::LotteryTicket, count); }
void GameManager::AddRoyalGold(int gold) { Add(Currency::RoyalGold, gold); }

void GameManager::AddRoyalOfferBought(int index, int count) { Wallet().AddRoyalOffer(index, count); }

void GameManager::SetUserDataCloud() {
    // Must come first: the first addition below saves, and Save copies the wallet over playerData,
    // which would replace the new record with the old amounts.
    FillWalletFromRecord();
    AddGold(0);
    AddGems(0);
    AddMileage(0);
    AddGoldTickets(0);
    AddGemTickets(0);
    AddLotteryTickets(0);
    AddRoyalGold(0);
    for (int i = 0; i < static_cast<int>(playerData.royalBuyArr.size()); ++i) AddRoyalOfferBought(i, 0);
}

// ---- helpers -------------------------------------------------------------------------------

int GameManager::Choose(std::span<const float> percent) {
    eng::Random* random = eng::GetServices().random;
    // Without a random service the draw is 0, which picks the first entry above 0 percent.
    float r = random ? random->Value() * 100.f : 0.f;
    return Choose(percent, r);
}

int GameManager::Choose(std::span<const float> percent, float r) {
    for (std::size_t i = 0; i < percent.size(); ++i) {
        // With {50, 30, 20} and r = 65: 65 is not below 50, so 15 remains; 15 is below 30, so the
        // result is 1.
        if (r < percent[i]) return static_cast<int>(i);
        r -= percent[i];
    }
    // Reached when r is not below the sum, as with r = 100 for {50, 30, 20}, or when the entries
    // add up to less than the draw. An empty list gives 0, so the caller must not use that as an
    // index.
    return percent.empty() ? 0 : static_cast<int>(percent.size()) - 1;
}

std::array<int, 2> GameManager::SetTime(float time) {
    // Written as a negated test so that NaN, for which every comparison is false, also ends here.
    if (!(time > 0)) return {0, 0};
    if (time < 60) return {0, static_cast<int>(time)};
    // An hour or more keeps counting minutes (61:40), so a long timer never reads as
    // a short one.
    double t = std::trunc(static_cast<double>(time));
    // Capped before the cast, because converting infinity or a huge double to an integer is
    // undefined. The cap also keeps the minutes within int: 2000000000 seconds give {33333333,
    // 20}.
    long long whole = t > 2e9 ? 2000000000LL : static_cast<long long>(t);
    return {static_cast<int>(whole / 60), static_cast<int>(whole % 60)};
}

eng::Color GameManager::hexToColor(std::string_view hex) {
    std::string s;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        // A 0 is dropped only with a lower-case x right after it, so zeros inside a colour stay:
        // "0xFF8800" becomes "FF8800", which is 255, 136, 0.
        if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
            ++i;
            continue;
        }
        s += hex[i];
    }
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    auto byteAt = [&](std::size_t i) -> int {
        if (i + 1 >= s.size()) return -1;
        int hi = nibble(s[i]), lo = nibble(s[i + 1]);
        return (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
    };
    if (s.size() < 6) return eng::Color::Black();
    int r = byteAt(0), g = byteAt(2), b = byteAt(4);
    // Alpha is read only from exactly eight digits; with any other accepted length the colour is
    // opaque and digits after the sixth are ignored.
    int a = s.size() == 8 ? byteAt(6) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) return eng::Color::Black();
    return eng::Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                                 static_cast<uint8_t>(a));
}

// ---- back key and quit pop-up -------------------------------------------------------------

void GameManager::Update() {
    if (quitPopUp && quitPopUp->ActiveSelf()) return;
    eng::Scene* scene = GetScene();
    const double now = Time().unscaledTime;
    // Expiry is tested before the new press is counted, so a press 0.5 seconds or more after the
    // first starts again at 1.
    if (clickWindowOpen_ && now - clickWindowStart_ >= kDoublePressWindow) {
        clickWindowOpen_ = false;
        clickCount = 0;
    }
    bool pressed = scene && eng::BackKeyPressedThisFrame(*scene);
    if (pressed) {
        // Presses at 10.0 and 10.3 seconds bring the count to 2 inside one window; the pop-up then
        // opens on the next frame without a press, provided the window is still open.
        ++clickCount;
        if (!clickWindowOpen_) {
            clickWindowOpen_ = true;
            clickWindowStart_ = now;
        }
    } else if (clickCount == 2) {
        clickWindowOpen_ = false;
        OpenQuitPopUp();
    }
}

void GameManager::OpenQuitPopUp() {
    eng::Scene* s = GetScene();
    // Opening it twice must not remember its own frozen time as the time to go back to.
    bool alreadyOpen = quitPopUp && quitPopUp->ActiveSelf();
    if (s && !alreadyOpen) timeScaleBeforeQuit_ = s->TimeScale();
    if (quitPopUp) quitPopUp->SetActive(true);
    if (fillingScroll) fillingScroll->SetEnabled(false);
    if (s) {
        s->SetTimeScale(0);
        Links::Grill().HideMosaics();
    }
}

void GameManager::YesBtnDown() {
    // The quit path (OnAppQuit) stores what must survive.
    if (eng::Engine* e = eng::Engine::Current()) e->Quit();
    else quitRequested = true;
}

void GameManager::NoBtnDown() {
    // The count is still 2 from the double press; without this reset the next Update would open
    // the pop-up again.
    clickCount = 0;
    clickWindowOpen_ = false;
    if (quitPopUp) quitPopUp->SetActive(false);
    if (fillingScroll) fillingScroll->SetEnabled(true);
    // Back to the time the game had: a game paused before the back key stays paused.
    if (eng::Scene* s = GetScene()) s->SetTimeScale(timeScaleBeforeQuit_);
    timeScaleBeforeQuit_ = 1;
}

// ---- ad cooldown ---------------------------------------------------------------------------

std::string GameManager::AdButtonIdleText() const {
    return "보석 or 금화\n <size=33>(" + std::to_string(stall_->ads.Left()) + "/" + std::to_string(model::Ads::kPerDay) +
           ")</size>";
}

void GameManager::RefreshAdLabel() {
    // Only the drawing is skipped while the label is hidden; the cooldown itself runs on in
    // CheckDelayTimer.
    if (!adRewardBtnText || !adRewardBtnText->ActiveInHierarchy()) return;
    if (stall_->ads.CoolingDown()) {
        auto mmss = SetTime(stall_->ads.CooldownLeft());
        // 95 seconds show as 01:35.
        SetNodeText(adRewardBtnText, fmt::format("{:02}:{:02}", mmss[0], mmss[1]));
    } else {
        SetNodeText(adRewardBtnText, AdButtonIdleText());
    }
}

void GameManager::StartCheckDelayTimer() {
    // Two sequences running at once would each take the frame time off the same cooldown, and it
    // would run down twice as fast.
    if (delaySequence_ && IsSequenceRunning(delaySequence_)) StopSequence(delaySequence_);
    delaySequence_ = StartSequence(CheckDelayTimer());
}

eng::Task GameManager::CheckDelayTimer() {
    model::Ads& ads = stall_->ads;
    RefreshAdLabel();
    // Game time: the quit and pause pop-ups freeze the cooldown with everything else.
    while (ads.CoolingDown()) {
        // Waits before cooling, so the frame in which the cooldown starts is not taken off it.
        co_await eng::NextFrame();
        ads.Cool(Time().deltaTime);
        RefreshAdLabel();
    }
    // CheckDays writes this key during a cooldown but does not clear it afterwards, so it is
    // removed here, or the next start would restore a finished cooldown.
    if (eng::IPrefs* p = Prefs()) p->DeleteKey(PrefKey::AdTimer);
}

// ---- days, background, quit ----------------------------------------------------------------

void GameManager::OnTimePass() {
    Links::Draws().GiveBackAdDraw();
    stall_->ads.Renew();
    // `target` has just been reached, so it must be moved on before ScheduleRollover works out the
    // delay; otherwise the delay would be about zero.
    ReadToday();
    ScheduleRollover();
}

void GameManager::CheckDays() {
    eng::IPrefs* p = Prefs();
    if (!p) return;
    if (Links::Draws().IsAdDrawUsed()) {
        p->SetInt(PrefKey::Mon, todayMonths);
        p->SetInt(PrefKey::Day, todayDays);
    }
    if (stall_->ads.CoolingDown()) p->SetFloat(PrefKey::AdTimer, stall_->ads.CooldownLeft());
    // RestoreAdTimer subtracts this from the time of day at the next start to find how long the
    // app was away.
    p->SetFloat(PrefKey::OutTime, static_cast<float>(Now().SecondsOfDay()));
    p->Save();
}

void GameManager::OnAppPause(bool paused) {
    if (!isLoadData) return;
    // The engine says which way the app went, so a repeated notice cannot turn
    // "going" into "coming back".
    if (paused && !isPause) {
        isPause = true;
        CheckDays();
    } else if (!paused && isPause) {
        isPause = false;
        // The date may have changed in the background, so it is read again and the pending
        // rollover is replaced.
        ReadToday();
        ScheduleRollover();
    }
}

void GameManager::OnAppQuit() { CheckDays(); }

eng::Random& Rng() {
    static eng::Random fallback;
    eng::Random* r = eng::GetServices().random;
    // The service is looked up on every call, so one set later takes over at once. The fallback is
    // static, so its stream continues from call to call instead of starting over.
    return r ? *r : fallback;
}

}  // namespace bs
