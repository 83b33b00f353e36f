#pragma once
// The grill: the main scene with the guests sent home so nothing but the
// test touches the pans, and helpers to work the grill the way a player does.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "day/association.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "harness/settlement.h"
#include "harness/paths.h"
#include "harness/treasures.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/audio.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace bs::grilltest {

class GrillTest : public ::testing::Test {
protected:
    void SetUp() override {
        h_ = std::make_unique<test::Harness>();
        h_->Engine().SetDrawEveryFrame(false);
        // No guest comes by: their patience running out would break pans mid-test.
        for (const char* path : {"GuestCanvas/GuestArea/GuestManager", test::path::kGuest})
            if (eng::Node* n = h_->Scene().Find(path)) n->SetActive(false);
        // The association screen the game opens at start is closed, as the player
        // does to open the day.
        if (AssociationPopUpController* association = test::Association(h_->Scene()); association && association->IsOpen())
            association->CloseAssociationPopUp();
        h_->Frame();
        ASSERT_FALSE(test::Game(*h_).Clock().Stopped());
        ASSERT_NE(::test::PanMgr(), nullptr);
        ASSERT_NE(::test::PastryMgr(), nullptr);
    }
    void TearDown() override { h_.reset(); }

    test::Harness& H() { return *h_; }
    static std::string PanPath(int p) { return fmt::format("BurnCanvas/Grill/PenParent/Pen{}", p); }
    static PanController* Pan(int p) { return ::test::PanMgr()->Pan(p); }
    static PastryManager& Fillings() { return *::test::PastryMgr(); }
    static const DonenessWindows& Table() { return ::test::PastryMgr()->doneness; }

    /// Treasure k owned with power P(k) in the scene's collection; the others not owned.
    void OwnTreasures(std::initializer_list<std::pair<int, float>> owned) {
        test::ClearTreasures();
        for (auto [k, power] : owned) test::SetTreasurePower(k, power);
    }

    void Tap(int p) { H().Tap(PanPath(p)); }
    /// Pour, fill and turn pan p, then wait until the turn is over.
    void CookOn(int p) {
        Tap(p);
        Tap(p);
        Tap(p);
        WaitTurned(p);
    }
    void WaitTurned(int p) {
        for (int i = 0; i < 120 && Pan(p)->Model().Turning(); ++i) H().Frame();
        ASSERT_FALSE(Pan(p)->Model().Turning());
    }
    /// Frames until the pastry on pan p has reached `persent` (or a minute has passed).
    int FramesUntil(int p, float percent) {
        int frames = 0;
        while (Pan(p)->pastryCtrl && Pan(p)->Model().Progress() < percent && frames < 3600) {
            H().Frame();
            ++frames;
        }
        return frames;
    }

    static std::string PanSprite(int p) { return Pan(p)->panImage->Sprite(); }
    static bool SpriteIs(const std::string& sprite, const char* name) {
        return sprite.find(name) != std::string::npos;
    }

    static eng::NullAudio* Audio() { return dynamic_cast<eng::NullAudio*>(eng::GetServices().audio); }
    /// How many effects were started so far (a mark for Played).
    static size_t HistorySize() { return Audio() ? Audio()->EffectsStarted() : 0; }
    /// How often `clip` was started since the mark `from` (among the effects kept).
    static int Played(const std::string& clip, size_t from = 0) {
        if (!Audio()) return 0;
        const auto& hist = Audio()->EffectHistory();
        const size_t first = Audio()->EffectsStarted() - hist.size();  // number of hist[0]
        const size_t skip = from > first ? std::min(from - first, hist.size()) : 0;
        return static_cast<int>(std::count_if(hist.begin() + static_cast<long>(skip), hist.end(),
                                              [&](const auto& e) { return e.clip == clip; }));
    }

    void SetTimeStop(bool stop) {
        model::DayClock& clock = test::Game(*h_).Clock();
        if (stop) clock.Stop();
        else clock.Resume();
    }

private:
    // Declared before the harness so the scene goes first and the ports after it.
    std::unique_ptr<test::Harness> h_;
};

}  // namespace bs::grilltest
