/*
 * Compares a typed code with the one in the settings and pays a fixed reward through the wallet.
 * Redeem looks for the used mark first, then checks the code, and both refusals return before
 * anything is written or paid.
 */
#include "frontend/coupon.h"

#include <algorithm>
#include <string>

#include "model/wallet.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace bs::coupon {

bool Matches(std::string_view typed, std::string_view code) {
    if (code.empty()) return false;
    // Every byte of the longer text is looked at, whatever happened before it.
    std::size_t n = std::max(typed.size(), code.size());
    // A length difference must count by itself: the padding below would otherwise let a code
    // followed by zero bytes pass as equal.
    unsigned diff = typed.size() == code.size() ? 0u : 1u;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char a = i < typed.size() ? static_cast<unsigned char>(typed[i]) : 0;
        unsigned char b = i < code.size() ? static_cast<unsigned char>(code[i]) : 0;
        // Differences pile up by OR, so later equal bytes cannot undo one: 'A' against 'a' leaves
        // 0x20.
        diff |= static_cast<unsigned>(a ^ b);
    }
    return diff == 0;
}

Result Redeem(std::string_view typed, model::Wallet* wallet) {
    eng::IPrefs* prefs = eng::GetServices().prefs;
    // The key's presence counts, not its value. Once it is set, even a wrong code is answered with
    // AlreadyUsed.
    if (prefs && prefs->HasKey(PrefKey::QZX5093)) return Result::AlreadyUsed;
    // Stays empty without a settings service, and Matches then refuses every input, an empty one
    // included.
    std::string code;
    if (eng::Settings* s = eng::GetServices().settings) code = s->CouponCode();
    if (!Matches(typed, code)) return Result::Wrong;
    // Marked before paying, and flushed: a crash now can cost the reward, never pay it twice.
    if (prefs) {
        prefs->SetInt(PrefKey::QZX5093, 1);
        prefs->Save();
    }
    if (model::Wallet* w = wallet) {
        w->Add(model::Currency::Gold, kGold);
        w->Add(model::Currency::Gem, kGem);
        w->Add(model::Currency::GoldTicket, kGoldTickets);
        w->Add(model::Currency::GemTicket, kGemTickets);
    }
    Sfx("GetReward");
    return Result::Redeemed;
}

std::string_view Message(Result r) {
    switch (r) {
        case Result::Redeemed: return kRedeemed;
        case Result::AlreadyUsed: return kAlreadyUsed;
        case Result::Wrong: break;
    }
    return kWrong;
}

}  // namespace bs::coupon
