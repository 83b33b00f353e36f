#pragma once
// The options' one-time coupon. The code is a setting ("couponCode"), compared
// exactly (letter case and spaces count) and in constant time, so how long a wrong
// guess takes says nothing about how much of it was right. It is never logged nor
// shown.

#include <string_view>

namespace bs::model {
class Wallet;
}

namespace bs::coupon {

/// The reward of the coupon, paid through the wallet.
inline constexpr int kGold = 3000, kGem = 100, kGoldTickets = 3, kGemTickets = 3;

inline constexpr std::string_view kRedeemed = "보상을 받았습니다!";
inline constexpr std::string_view kAlreadyUsed = "이미 보상을 받았습니다.";
inline constexpr std::string_view kWrong = "쿠폰 코드가 잘못되었습니다.";

/// True when `typed` is exactly `code`. Takes the same time wherever the first
/// difference is; an empty code never matches (the coupon is switched off).
bool Matches(std::string_view typed, std::string_view code);

enum class Result { Redeemed, AlreadyUsed, Wrong };
/// Redeems `typed` against the coupon code of the settings: marks the coupon used
/// (saved at once), then pays the reward. Nothing is given on AlreadyUsed or Wrong.
Result Redeem(std::string_view typed, model::Wallet* wallet);
/// The notice for a result.
std::string_view Message(Result r);

}  // namespace bs::coupon
