#pragma once
// The running scene's real treasure collection, set the way draws and upgrades
// leave it, so a test plays a rule at a chosen level or power. The changes live in
// the scene's TreasureManager only (its copy of the table's records and its live
// record); nothing is saved unless the game saves it.

#include <gtest/gtest.h>

#include "treasures/treasure_manager.h"
#include "harness/managers.h"

namespace test {

inline bs::TreasureManager& Collection() {
    EXPECT_NE(::test::TreasureMgr(), nullptr) << "the scene has no treasure collection";
    return *::test::TreasureMgr();
}

/// Treasure k at `level` (0: not owned), with the table's power.
inline void SetTreasureLevel(int k, int level) {
    bs::TreasureManager& tm = Collection();
    tm.treasureData.getArr[k] = level > 0;
    tm.treasureData.lvArr[k] = level;
    tm.SetTreasureDataCloud();
}

/// Treasure k owned at level 1 with P(k) = `power`: its record's power is changed
/// for this scene.
inline void SetTreasurePower(int k, float power) {
    bs::TreasureManager& tm = Collection();
    tm.treasureDataArr[k].powerNum = power;
    tm.treasureDataArr[k].powerAddNum = 0;
    SetTreasureLevel(k, 1);
}

/// No treasure owned.
inline void ClearTreasures() {
    for (int k = 0; k < bs::DataBaseManager::kTreasureCount; ++k) SetTreasureLevel(k, 0);
}

}  // namespace test
