/*
 * Moves points between the pool and the skills, keeping their sum, while Buy adds new ones. The
 * verbs that can refuse finish their checks before the first write, so a false result leaves
 * everything as it was.
 */
#include "model/skills.h"

#include <algorithm>
#include <numeric>

namespace bs::model {

void Skills::Load(int pool, const std::array<int, kCount>& points, const std::array<int, kBoxCount>& bought,
                  const std::array<int, kBoxCount>& boxSizes) {
    pool_ = std::clamp(pool, 0, kPoolMax);
    for (int k = 0; k < kCount; ++k)
        points_[static_cast<unsigned>(k)] = std::clamp(points[static_cast<unsigned>(k)], 0, kMaxPoints);
    for (int b = 0; b < kBoxCount; ++b) {
        const auto i = static_cast<unsigned>(b);
        // The inner max keeps a negative box size from putting the upper bound below 0, which
        // std::clamp does not allow.
        bought_[i] = std::clamp(bought[i], 0, std::max(0, boxSizes[i]));
    }
}

void Skills::AddToPool(int n) {
    // In 64 bits: a change near the int's edge must not wrap before it is held.
    const long long sum = static_cast<long long>(pool_) + n;
    pool_ = static_cast<int>(std::clamp<long long>(sum, 0, kPoolMax));
}

bool Skills::Spend(int k) {
    if (!In(k) || pool_ <= 0 || points_[static_cast<unsigned>(k)] >= kMaxPoints) return false;
    --pool_;
    ++points_[static_cast<unsigned>(k)];
    return true;
}

bool Skills::TakeBack(int k, int n) {
    // RoomFor runs last, when n is known to be at most the skill's points, so its int addition
    // cannot overflow.
    if (!In(k) || n <= 0 || points_[static_cast<unsigned>(k)] < n || !RoomFor(n)) return false;
    points_[static_cast<unsigned>(k)] -= n;
    pool_ += n;
    return true;
}

bool Skills::ResetAll() {
    const int sum = std::accumulate(points_.begin(), points_.end(), 0);
    // Five full skills hold 50 points, twice the pool's cap, so this can refuse even with an empty
    // pool.
    if (sum == 0 || !RoomFor(sum)) return false;
    points_.fill(0);
    pool_ += sum;
    return true;
}

bool Skills::Buy(const std::array<int, kBoxCount>& n) {
    long long sum = 0;
    for (int x : n) {
        if (x < 0) return false;
        sum += x;
    }
    // Passing this check also bounds the sum to 25, which makes the narrowing cast below lossless.
    if (pool_ + sum > kPoolMax) return false;
    for (int b = 0; b < kBoxCount; ++b) bought_[static_cast<unsigned>(b)] += n[static_cast<unsigned>(b)];
    pool_ += static_cast<int>(sum);
    return true;
}

}  // namespace bs::model
