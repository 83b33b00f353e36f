/*
 * Backs the ports with what they share: the power formulas, the default record lookups, the null
 * twins and the table of screen slots. Lookups by index answer a bad index with an empty record,
 * no value or a null twin, so callers get a usable result without checking first. Screens are kept
 * apart from the other ports because they share one port type and are told apart by their Screen
 * value.
 */
#include "core/links/links.h"

#include <cstddef>

#include "model/treasure_rules.h"

namespace bs {

// ---- the formulas ------------------------------------------------------------------------

float treasure::Power(const Treasure& record, int level) {
    return model::treasure::Power(record.powerNum, record.powerAddNum, level);
}

// The first point gives the base power and each further one adds a step: with skillPower 5 and
// skillPowerAdd 2, three points give 5 + 2 x 2 = 9.
float skill::Power(const Skill& record, int points) {
    if (points < 1) return 0;
    return record.skillPower + record.skillPowerAdd * static_cast<float>(points - 1);
}

const Treasure& TreasurePort::Record(int k) const {
    static const Treasure none{};
    const auto& table = DataBaseManager::Treasures();
    // Tested while still signed: a negative k cast to size_t would become a huge index. The static
    // empty record keeps the returned reference valid.
    if (k < 0 || k >= static_cast<int>(table.size())) return none;
    return table[static_cast<size_t>(k)];
}

// No value, rather than 0, marks a treasure that is not owned. The range is tested before Level,
// so an implementation is not asked here about an index outside the table's count. Record is
// virtual, so a port that overrides it changes the power too.
std::optional<float> TreasurePort::Power(int k) const {
    if (k < 0 || k >= DataBaseManager::kTreasureCount) return std::nullopt;
    int level = Level(k);
    if (level < 1) return std::nullopt;
    return treasure::Power(Record(k), level);
}

const Skill& SkillPort::Record(int k) const {
    static const Skill none{};
    const auto& table = DataBaseManager::Skills();
    if (k < 0 || k >= static_cast<int>(table.size())) return none;
    return table[static_cast<size_t>(k)];
}

// ---- null twins ------------------------------------------------------------------------------

namespace {
// One object per null type, built on first use and kept at the same address, which lets slots be
// filled during static initialisation in any order.
template <class Null>
Null& Twin() {
    static Null twin;
    return twin;
}
}  // namespace

TreasurePort& TreasurePort::NullTwin() { return Twin<NullTreasures>(); }
SkillPort& SkillPort::NullTwin() { return Twin<NullSkills>(); }
TutorialPort& TutorialPort::NullTwin() { return Twin<NullTutorial>(); }
GrillPort& GrillPort::NullTwin() { return Twin<NullGrill>(); }
GuestsPort& GuestsPort::NullTwin() { return Twin<NullGuests>(); }
DayPort& DayPort::NullTwin() { return Twin<NullDay>(); }
FillingsPort& FillingsPort::NullTwin() { return Twin<NullFillings>(); }
DrawPort& DrawPort::NullTwin() { return Twin<NullDraws>(); }
LotteryPort& LotteryPort::NullTwin() { return Twin<NullLottery>(); }
BankPort& BankPort::NullTwin() { return Twin<NullBank>(); }
ShopPort& ShopPort::NullTwin() { return Twin<NullShop>(); }
AdsPort& AdsPort::NullTwin() { return Twin<NullAds>(); }
ScreenPort& ScreenPort::NullTwin() { return Twin<NullScreen>(); }

// ---- screens -----------------------------------------------------------------------------------

std::array<ScreenPort*, static_cast<int>(Screen::Count)>& Links::ScreenSlots() {
    // Filled with the null twin before anyone can read it, so Screens can dereference a slot
    // without a null test.
    static std::array<ScreenPort*, static_cast<int>(Screen::Count)> slots = [] {
        std::array<ScreenPort*, static_cast<int>(Screen::Count)> a{};
        a.fill(&ScreenPort::NullTwin());
        return a;
    }();
    return slots;
}

ScreenPort& Links::Screens(Screen s) {
    int i = static_cast<int>(s);
    if (i < 0 || i >= static_cast<int>(Screen::Count)) return ScreenPort::NullTwin();
    return *ScreenSlots()[static_cast<size_t>(i)];
}

// The last one installed wins. The slot keeps a bare pointer, so `real` must be removed before it
// is destroyed.
void Links::Install(Screen s, ScreenPort& real) {
    int i = static_cast<int>(s);
    if (i >= 0 && i < static_cast<int>(Screen::Count)) ScreenSlots()[static_cast<size_t>(i)] = &real;
}

void Links::Remove(Screen s, ScreenPort& real) {
    int i = static_cast<int>(s);
    if (i < 0 || i >= static_cast<int>(Screen::Count)) return;
    ScreenPort*& slot = ScreenSlots()[static_cast<size_t>(i)];
    // If A installs, then B, a late Remove of A leaves B in place.
    if (slot == &real) slot = &ScreenPort::NullTwin();
}

}  // namespace bs
