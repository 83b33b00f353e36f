#pragma once
// The running scene's real treasure collection, set the way draws and upgrades
// leave it, so a test plays a rule at a chosen level or power. The changes live in
// the scene's TreasureManager and the stall's treasures (its copy of the table's
// records and the collection); nothing is saved unless the game saves it.

#include <array>

#include <gtest/gtest.h>

#include "treasures/treasure_manager.h"
#include "harness/managers.h"

namespace test {

inline bs::TreasureManager& Collection() {
    EXPECT_NE(::test::TreasureMgr(), nullptr) << "the scene has no treasure collection";
    return *::test::TreasureMgr();
}

/// Treasure k at `level` (0: not owned) with `pieces`, the others as they are.
inline void SetTreasure(int k, int level, int pieces) {
    bs::TreasureManager& tm = Collection();
    bs::model::Treasures& c = tm.Collection();
    std::array<int, bs::model::Treasures::kCount> levels = c.Levels(), piecesArr = c.PiecesArr();
    levels[static_cast<size_t>(k)] = level;
    piecesArr[static_cast<size_t>(k)] = pieces;
    c.Load({}, levels, piecesArr);
    tm.ShowCollection();
}

/// Treasure k at `level` (0: not owned), with the table's power; its pieces kept.
inline void SetTreasureLevel(int k, int level) { SetTreasure(k, level, Collection().Pieces(k)); }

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
