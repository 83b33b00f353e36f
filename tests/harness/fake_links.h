#pragma once
// Stand-ins for the later parts of the game, installed through ScopedLinks: each
// keeps what a test gives it and records what it was asked to do.

#include <map>
#include <string>
#include <vector>

#include "core/links/links.h"

namespace bs::fakes {

/// A treasure collection: levels by treasure, and optionally a record of the
/// test's own so a rule can be played at a chosen power. The game's formula turns
/// them into P(k).
class FakeTreasures final : public TreasurePort {
public:
    void Own(int k, int level) { levels[k] = level; }
    /// Treasure k owned at level 1 with power P(k) = `power`.
    void OwnWithPower(int k, float power) {
        levels[k] = 1;
        Treasure r = TreasurePort::Record(k);
        r.powerNum = power;
        r.powerAddNum = 0;
        records[k] = r;
    }
    void Clear() {
        levels.clear();
        records.clear();
    }
    int Level(int k) const override {
        auto it = levels.find(k);
        return it == levels.end() ? 0 : it->second;
    }
    const Treasure& Record(int k) const override {
        auto it = records.find(k);
        return it == records.end() ? TreasurePort::Record(k) : it->second;
    }

    std::map<int, int> levels;
    std::map<int, Treasure> records;
};

class FakeTutorial final : public TutorialPort {
public:
    bool IsRunning() const override { return running; }
    int Step() const override { return step; }
    void Hook(int n) override {
        hooks.push_back(n);
        if (running && step == n) step = n + 1;
    }
    bool WantsOwnGuest() const override { return ownGuest; }
    bool IsFirst() const override { return first; }
    void SetFirst() override { first = true; }

    bool running = false;
    int step = 0;
    bool ownGuest = false;
    bool first = false;
    std::vector<int> hooks;
};

/// Records what the shell asked the grill.
class FakeGrill final : public GrillPort {
public:
    void CloseStockBag() override { calls.push_back("stock bag"); }
    void CloseFillingBag() override { calls.push_back("filling bag"); }
    void HideMosaics() override { calls.push_back("hide mosaics"); }

    std::vector<std::string> calls;
};

/// The parts the confirm pop-up's Yes and the day rollover reach; every call is
/// written into one shared list so a test sees the order.
class FakeYesParts final : public FillingsPort, public DrawPort, public ShopPort, public LotteryPort {
public:
    bool Present() const override { return true; }
    void CompletePurchase(int idx) override { calls.push_back("buy " + std::to_string(idx)); }
    void StartFreeFillingCountdown() override { calls.push_back("free filling"); }
    int GoldDrawCount() const override { return drawCount; }
    int GemDrawCount() const override { return drawCount; }
    void DrawWithGold() override { calls.push_back("gold draw"); }
    void DrawWithGem() override { calls.push_back("gem draw"); }
    void WatchAdForDraw() override { calls.push_back("ad draw"); }
    bool IsAdDrawUsed() const override { return adDrawUsed; }
    void GiveBackAdDraw() override { calls.push_back("ad draw back"); }
    void MileageChanged(int total) override { calls.push_back("mileage " + std::to_string(total)); }
    void Exchange(int gems, int gold) override {
        calls.push_back("exchange " + std::to_string(gems) + " for " + std::to_string(gold));
    }
    bool IsConfirming() const override { return lottoConfirming; }
    bool IsOpen() const override { return lottoConfirming; }
    void NewDay() override { calls.push_back("lottery new day"); }

    /// Installs itself as all four ports for the scope's life.
    void InstallIn(ScopedLinks& links) {
        links.Set<FillingsPort>(*this);
        links.Set<DrawPort>(*this);
        links.Set<ShopPort>(*this);
        links.Set<LotteryPort>(*this);
    }

    int drawCount = 1;
    bool adDrawUsed = false;
    bool lottoConfirming = false;
    std::vector<std::string> calls;
};

class FakeBank final : public BankPort {
public:
    void SettleInterest() override { ++interestSteps; }
    int LoanRoom() const override { return 0; }
    int interestSteps = 0;
};

class FakeScreen final : public ScreenPort {
public:
    void Open() override { ++opened; }
    int opened = 0;
};

}  // namespace bs::fakes
