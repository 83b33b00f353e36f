/*
 * Reads, writes and compares the calendar dates behind the once-a-day offers, going through the
 * clock and preferences services.
 */
#include "shop/shop_rules.h"

#include <tuple>

#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs::shop {

eng::LocalDateTime Now() {
    if (eng::IClock* c = eng::GetServices().clock) return c->Now();
    return eng::SystemClock().Now();
}

std::optional<eng::LocalDateTime> StoredDate(const DateKeys& keys) {
    eng::IPrefs* p = eng::GetServices().prefs;
    if (!p) return std::nullopt;
    // The year key alone decides whether a date exists, so a lone month or day never forms half a
    // date.
    if (!p->HasKey(keys.year)) {
        p->DeleteKey(keys.month);
        p->DeleteKey(keys.day);
        return std::nullopt;
    }
    eng::LocalDateTime d;
    d.year = p->GetInt(keys.year);
    d.month = p->GetInt(keys.month);
    d.day = p->GetInt(keys.day);
    return d;
}

void StoreDate(const DateKeys& keys, const eng::LocalDateTime& date) {
    eng::IPrefs* p = eng::GetServices().prefs;
    // Without a preferences service nothing is kept, and StoredDate reports no date.
    if (!p) return;
    p->SetInt(keys.year, date.year);
    p->SetInt(keys.month, date.month);
    p->SetInt(keys.day, date.day);
    p->Save();
}

bool IsLaterDay(const eng::LocalDateTime& stored, const eng::LocalDateTime& today) {
    // The whole date at once: a later month with an earlier day is still later.
    return std::tie(today.year, today.month, today.day) > std::tie(stored.year, stored.month, stored.day);
}

// At 23:59:00 the day is 86,340 seconds old, which leaves 60.
int SecondsToMidnight(const eng::LocalDateTime& now) { return 24 * 60 * 60 - now.SecondsOfDay(); }

}  // namespace bs::shop
