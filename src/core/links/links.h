#pragma once
// How an earlier part of the game reaches a later one: through a port, never by
// including the later part. Every port has a null twin meaning "not built / not in
// this scene" (no treasure owned, no skill point, tutorial not running, no bank
// book, a screen that opens nothing), installed until the real part installs
// itself. So Links never hands out a null pointer.
//
// A real part installs itself when it awakes and takes itself out when destroyed:
//
//   void TreasureManager::Awake()     { Links::Install<TreasurePort>(*this); }
//   void TreasureManager::OnDestroy() { Links::Remove<TreasurePort>(*this); }
//
// and earlier code asks:  if (auto p = Links::Treasures().Power(7)) ...
//
// A test puts fakes in for its own scope (each is taken out after):
//
//   ScopedLinks links;
//   FakeTreasures treasures;
//   links.Set<TreasurePort>(treasures);

#include <array>
#include <functional>
#include <vector>

#include "core/links/ads.h"
#include "core/links/bank.h"
#include "core/links/day.h"
#include "core/links/draws.h"
#include "core/links/fillings.h"
#include "core/links/grill.h"
#include "core/links/guests.h"
#include "core/links/lottery.h"
#include "core/links/screens.h"
#include "core/links/shop.h"
#include "core/links/skills.h"
#include "core/links/treasures.h"
#include "core/links/tutorial.h"

namespace bs {

class Links {
public:
    static TreasurePort& Treasures() { return Get<TreasurePort>(); }
    static SkillPort& Skills() { return Get<SkillPort>(); }
    static TutorialPort& Tutorial() { return Get<TutorialPort>(); }
    static GrillPort& Grill() { return Get<GrillPort>(); }
    static GuestsPort& Guests() { return Get<GuestsPort>(); }
    static DayPort& Day() { return Get<DayPort>(); }
    static FillingsPort& Fillings() { return Get<FillingsPort>(); }
    static DrawPort& Draws() { return Get<DrawPort>(); }
    static LotteryPort& Lottery() { return Get<LotteryPort>(); }
    static BankPort& Bank() { return Get<BankPort>(); }
    static ShopPort& Shop() { return Get<ShopPort>(); }
    static AdsPort& Ads() { return Get<AdsPort>(); }
    static ScreenPort& Screens(Screen s);

    template <class Port>
    static Port& Get() {
        return *Slot<Port>();
    }
    /// The real part takes the port over.
    template <class Port>
    static void Install(Port& real) {
        Slot<Port>() = &real;
    }
    /// The part is going: its null twin is back (unless another one took over since).
    template <class Port>
    static void Remove(Port& real) {
        if (Slot<Port>() == &real) Slot<Port>() = &Port::NullTwin();
    }
    static void Install(Screen s, ScreenPort& real);
    static void Remove(Screen s, ScreenPort& real);

private:
    friend class ScopedLinks;
    template <class Port>
    static Port*& Slot() {
        static Port* current = &Port::NullTwin();
        return current;
    }
    static std::array<ScreenPort*, static_cast<int>(Screen::Count)>& ScreenSlots();
};

/// Installs fakes for the length of a scope: every port it set is put back as it
/// was when the scope ends. Set only ports of parts the scene under test does not
/// build (their null twin is what comes back).
class ScopedLinks {
public:
    ScopedLinks() = default;
    ~ScopedLinks() {
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
    }
    ScopedLinks(const ScopedLinks&) = delete;
    ScopedLinks& operator=(const ScopedLinks&) = delete;

    template <class Port>
    void Set(Port& fake) {
        Port* before = &Links::Get<Port>();
        undo_.push_back([before] { Links::Slot<Port>() = before; });
        Links::Install<Port>(fake);
    }
    void Set(Screen s, ScreenPort& fake) {
        ScreenPort* before = &Links::Screens(s);
        undo_.push_back([s, before] { Links::Install(s, *before); });
        Links::Install(s, fake);
    }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace bs
