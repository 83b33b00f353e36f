/*
 * Turns a filling's level and a chosen share of the price into what an upgrade costs and the
 * chance it buys, and reads both figures back from label text. The functions keep no state: a
 * price goes into ShareCost, the band's chance into ShareChanceTenths, and ChanceText writes the
 * tenths in a form ParseChance accepts.
 */
#include "upgrades/upgrade_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace bs::upgrade {

Band BandOf(int level) {
    if (level >= 1 && level <= 50) return {100, true, false, false};
    if (level >= 51 && level <= 100) return {90, true, false, true};
    if (level >= 101 && level < kMaxLevel) return {75, false, true, true};
    return {};
}

int GoldPrice(const Filling& pastry, int level) { return pastry.UpPriceAt(level); }

int RoyalPrice(const Filling& pastry, int level) {
    // Wide arithmetic: a table with large prices must not wrap round to a negative price.
    std::int64_t raw = std::int64_t{pastry.up_price} + 2 * std::int64_t{pastry.up_AddPrice} * (level - 1) + 5;
    return static_cast<int>(std::clamp<std::int64_t>(raw / 100, INT32_MIN, INT32_MAX));
}

int ShareCost(int price, int percent) {
    if (percent <= 0) return 0;
    std::int64_t cost = std::int64_t{price} * std::clamp(percent, 0, 100) / 100;
    // The lower bound of 1 keeps a small share from being free: 1 % of 50 is 50 / 100 = 0, charged
    // as 1.
    return static_cast<int>(std::clamp<std::int64_t>(cost, 1, INT32_MAX));
}

int ShareChanceTenths(int chance, int percent, bool gem) {
    // Leaving here keeps the gem option from buying a chance by itself.
    if (percent <= 0) return 0;
    // chance x percent / 100 in tenths, the last half-tenth rounded up as a label shows it.
    int tenths = (chance * std::clamp(percent, 0, 100) + 5) / 10;
    if (gem) tenths += kGemBonus * 10;
    return std::min(tenths, 1000);
}

std::string ChanceText(int tenths) { return fmt::format("{}.{}", tenths / 10, tenths % 10); }

std::optional<int> ParseAmount(std::string_view text) {
    std::string digits;
    for (char c : text) {
        // Commas are skipped wherever they stand, so a text of commas alone leaves no digits and
        // is refused.
        if (c == ',') continue;
        if (c < '0' || c > '9') return std::nullopt;
        digits += c;
    }
    if (digits.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseChance(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan", which would pass both range comparisons below, so isfinite has
    // to stop it.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < 0 || value > 100) return std::nullopt;
    return value;
}

}  // namespace bs::upgrade
