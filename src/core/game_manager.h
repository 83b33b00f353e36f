#pragma once
// The main scene's game manager: the player's wallet on screen and on disk (it
// listens to the stall's wallet, shows every change and saves it), today's date
// and the once-a-day ad allowance, the cooldown between rewarded ads, the game
// clock pause and hard-mode flags, the back key with its quit pop-up, going to
// the background and quitting. Plus three shared helpers:
// a weighted random pick, a seconds-to-minutes split and a hex colour parser.
//
// Game code reads frame time through Time(), the date through the clock service
// and random numbers through the Random service, so a test can fix all three.

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/save_records.h"
#include "model/stall.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/services/clock.h"

namespace eng {
class Random;
}

namespace bs {

class UIManager;
class SoundManager;

class GameManager : public eng::Component {
public:
    /// The stall whose wallet this manager keeps: the main scene's (handed over by
    /// the shell's step), or one of its own when made alone; `sound` plays the music
    /// and takes the stored mute choices (none when made alone).
    explicit GameManager(std::shared_ptr<model::Stall> stall = nullptr, SoundManager* sound = nullptr);
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    /// The main screen's shell, whose counters show the wallet (handed over by the
    /// shell's step; none when made alone, and then nothing is shown).
    UIManager* shell = nullptr;

    // ---- state --------------------------------------------------------------------
    /// The saved record. Its currencies mirror the stall's wallet, which holds them:
    /// every wallet operation writes them back before the save.
    PlayerData playerData;
    /// What the wallet operations of this scene changed, member by member (what they
    /// added once a total stopped at the int's edge), in 64 bits. The wallet is what
    /// it was loaded as plus these; the random soak checks that nothing changes it
    /// behind the operations' back and that a restart loads what they left.
    struct Moves {
        long long gold = 0, gem = 0, mileage = 0, goldTicket = 0, gemTicket = 0, lotTicket = 0, royalGold = 0;
        std::array<long long, 6> royalBuyArr{};
    };
    Moves Moved() const;
    model::Wallet& Wallet() { return stall_->wallet; }
    const model::Wallet& Wallet() const { return stall_->wallet; }
    model::Stall& Stall() { return *stall_; }
    const model::Stall& Stall() const { return *stall_; }
    /// The game clock (paused or running, today's hard mode): pastry, pan, guest and
    /// day timers stand still while it is stopped.
    model::DayClock& Clock() { return stall_->clock; }
    const model::DayClock& Clock() const { return stall_->clock; }
    int todayYears = 0, todayMonths = 0, todayDays = 0;
    /// When the next day rollover is due: 24 hours after it was last set.
    eng::LocalDateTime target;
    bool isLoadData = false;  ///< the wallet was loaded at start
    bool isPause = false;     ///< the app is in the background
    int clickCount = 0;       ///< back-key presses of the double press

    eng::Node* quitPopUp = nullptr;
    /// The filling row's scroll list; frozen while the quit pop-up is open.
    eng::Component* fillingScroll = nullptr;
    /// The label of the shop's rewarded-ad button (a node with a Label).
    eng::Node* adRewardBtnText = nullptr;

    /// Set when YesBtnDown asked to quit but no engine runs (headless tests).
    bool quitRequested = false;

    // ---- accessors ------------------------------------------------------------------
    int goldP() const { return Wallet().Get(model::Currency::Gold); }
    int gemP() const { return Wallet().Get(model::Currency::Gem); }
    int mileP() const { return Wallet().Get(model::Currency::Mileage); }
    int royalP() const { return Wallet().Get(model::Currency::RoyalGold); }

    // ---- wallet: signed changes, no affordability check, saved at once -------------
    // The manager listens to the stall's wallet: after every operation on it (here or
    // straight on `Stall().wallet`) it shows the new amount and saves the record, so a
    // part that only spends or pays needs the wallet, not this manager. Inside a
    // CloseCommit the save goes into the commit.
    /// Adds `n` of `c` to the wallet (held at the int's edge).
    void Add(model::Currency c, int n);
    /// Puts the currencies of `playerData` into the wallet (a record loaded or put in
    /// place from elsewhere); nothing counts as moved.
    void FillWalletFromRecord();
    void AddGold(int gold);
    void AddGems(int gem);
    void AddMileage(int mile);
    void AddGoldTickets(int count);
    void AddGemTickets(int count);
    void AddLotteryTickets(int count);
    void AddRoyalGold(int gold);
    /// Out-of-range indices are ignored.
    void AddRoyalOfferBought(int index, int count);
    /// Every wallet operation with 0: shows and saves a record put in place from elsewhere.
    void SetUserDataCloud();

    // ---- shared helpers ---------------------------------------------------------------
    /// Weighted pick over percentages (normally summing to 100), with the Random service.
    static int Choose(std::span<const float> percent);
    static int Choose(std::initializer_list<float> percent) {
        return Choose(std::span<const float>(percent.begin(), percent.size()));
    }
    /// The same with a given draw r in [0, 100]: the first i with r < persent[i] after
    /// subtracting the earlier entries; the last index when none matches.
    static int Choose(std::span<const float> percent, float r);
    /// Seconds to {minutes, seconds}; 0 or less (or not a number) gives {0, 0}.
    static std::array<int, 2> SetTime(float time);
    /// "RRGGBB" or "RRGGBBAA", "#" and "0x" ignored. Text that is not hex gives
    /// opaque black rather than a random colour.
    static eng::Color hexToColor(std::string_view hex);

    // ---- quit pop-up ----------------------------------------------------------------
    void OpenQuitPopUp();
    void YesBtnDown();
    void NoBtnDown();

    // ---- ad cooldown and days -----------------------------------------------------
    /// Starts the sequence that runs the stall's ad cooldown (`Stall().ads`) down on
    /// game time and keeps the label in step; the shop calls it right after a watched ad.
    void StartCheckDelayTimer();
    eng::Task CheckDelayTimer();
    /// The day rollover (the delayed call "OnTimePass").
    void OnTimePass();
    /// What is stored when the app is left (background or quit).
    void CheckDays();
    /// The ad button's label when no cooldown runs.
    std::string AdButtonIdleText() const;

    // ---- component hooks --------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    eng::LocalDateTime Now() const;
    void ReadToday();
    void ScheduleRollover();
    void RestoreAdTimer();
    void RestoreAdCount();
    void ApplySoundSettings();
    void LoadWallet();
    void Save();
    void Show(model::Currency c);
    /// The wallet's listener: says when a total stopped at the int's edge, shows the
    /// amount that moved and saves.
    void WalletMoved(const model::WalletMove& move);
    void RefreshAdLabel();

    std::shared_ptr<model::Stall> stall_;
    int walletTicket_ = 0;
    SoundManager* sound_ = nullptr;

    int delaySequence_ = 0;
    /// The back key's double-press window, in real seconds since the scene started.
    bool clickWindowOpen_ = false;
    double clickWindowStart_ = 0;
    /// The time scale to give back when the quit pop-up closes with "No".
    float timeScaleBeforeQuit_ = 1;
};

/// The scene's random numbers, or a fixed fallback stream where no service is set.
eng::Random& Rng();

}  // namespace bs
