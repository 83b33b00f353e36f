/*
 * Supplies the current moment and moves calendar dates in and out of three integer preferences.
 * The year key stands for the whole date: without it a read gives none, whatever the month and day
 * hold. With no preferences service, reads give none and writes do nothing.
 */
#include "shop/shop_rules.h"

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

void StoreDate(const DateKeys& keys, const eng::LocalDateTime& date) { StoreDay(keys, DayOf(date)); }

std::optional<model::Date> StoredDay(const DateKeys& keys) {
    std::optional<eng::LocalDateTime> d = StoredDate(keys);
    if (!d) return std::nullopt;
    return DayOf(*d);
}

void StoreDay(const DateKeys& keys, const model::Date& day) {
    eng::IPrefs* p = eng::GetServices().prefs;
    if (!p) return;
    p->SetInt(keys.year, day.year);
    p->SetInt(keys.month, day.month);
    p->SetInt(keys.day, day.day);
    p->Save();
}

bool IsLaterDay(const eng::LocalDateTime& stored, const eng::LocalDateTime& today) {
    return model::IsLaterDay(DayOf(stored), DayOf(today));
}

// At 23:59:59 this is 86,400 - 86,399 = 1; at midnight exactly it is the full 86,400, so a
// countdown does not show zero.
int SecondsToMidnight(const eng::LocalDateTime& now) { return 24 * 60 * 60 - now.SecondsOfDay(); }

}  // namespace bs::shop
