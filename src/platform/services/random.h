#pragma once

#include <cstdint>
#include <random>

namespace eng {

// The game's one source of random numbers. Seeded, every sequence of calls gives
// the same results on every machine and compiler: the numbers come straight from
// std::mt19937 (whose output the standard fixes), not from the library's
// distributions (whose output it does not).
class Random {
public:
    // Seeded from the system's entropy source; call Seed for a repeatable run.
    Random();
    explicit Random(std::uint32_t seed);

    // Restarts the sequence. The same seed gives the same sequence.
    void Seed(std::uint32_t seed);

    // Uniform float in [0, 1], both ends included.
    float Value();
    // Uniform int in [min, maxExclusive). When maxExclusive <= min, returns min.
    int Range(int min, int maxExclusive);
    // Uniform float in [min, maxInclusive]. When max < min the bounds swap roles.
    float Range(float min, float maxInclusive);

private:
    std::mt19937 engine;
};

} // namespace eng
