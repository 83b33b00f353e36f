#include "platform/services/random.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace eng {

namespace {

std::uint32_t EntropySeed()
{
    try {
        return std::random_device{}();
    } catch (const std::exception&) {
        // No entropy source: the clock is a good enough seed for a game.
        return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

} // namespace

Random::Random() : engine(EntropySeed()) {}

Random::Random(std::uint32_t seed) : engine(seed) {}

void Random::Seed(std::uint32_t seed) { engine.seed(seed); }

float Random::Value()
{
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.
    constexpr float kScale = 1.0f / 16777215.0f;
    return static_cast<float>(engine() >> 8) * kScale;
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) {
        return min;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Reject the top sliver of the 32-bit range so every value is equally likely.
    constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
    const std::uint64_t limit = kRange - kRange % span;
    std::uint64_t draw = engine();
    while (draw >= limit) {
        draw = engine();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float maxInclusive)
{
    // Rounding may step one ulp past an end; clamp so the bounds always hold.
    const float value = min + (maxInclusive - min) * Value();
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

} // namespace eng
