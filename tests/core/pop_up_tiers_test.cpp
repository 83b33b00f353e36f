// The parts' pop-ups over the main screen: each one, opened by its part, lays its
// tier's background under it and hides the filling row, and gives both back when
// it closes. Over the association screen the row stays hidden after the close.
// A part whose step did not hand it the shell opens its pop-up bare.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/option_manager.h"
#include "grill/filling_bag_controller.h"
#include "grill/stock_bag_controller.h"
#include "guests/guest_ui_manager.h"
#include "harness/managers.h"
#include "harness/scene_test.h"
#include "platform/node.h"
#include "skills/skill_manager.h"
#include "treasures/draw_manager.h"

namespace bs {
namespace {

constexpr const char* kTier1 = "PopUpCanvas/PopUpParent/PopBackGround";
constexpr const char* kTier2 = "PopUpCanvas/PopUpParent2/PopBackGround2";
constexpr const char* kFillingRow = "MatCanvas";

class PopUpTiers : public test::SceneTest {
protected:
    struct Case {
        const char* name;
        const char* tier;
        std::function<void()> open, close;
        bool opensOverTheAssociation;
    };

    std::vector<Case> Cases() {
        auto options = [this]() -> OptionManager& { return test::ManagerOf<OptionManager>(h, "OptionManager"); };
        auto skills = [this]() -> SkillManager& { return test::ManagerOf<SkillManager>(h, "SkillManager"); };
        auto draws = [this]() -> DrawManager& { return test::ManagerOf<DrawManager>(h, "GambleManager"); };
        auto stock = [this]() -> StockBagController& { return test::ManagerOf<StockBagController>(h, "StockBag"); };
        auto bag = [this]() -> FillingBagController& {
            return test::ManagerOf<FillingBagController>(h, "FillingBag");
        };
        auto guest = [this] { return h.Node("GuestCanvas/GuestArea/GuestManager")->GetComponent<GuestUIManager>(); };
        return {
            {"the options", kTier1, [=] { options().OptionBtnDown(); }, [=] { options().ExitBtnDown(); }, true},
            {"the stock bag", kTier1, [=] { stock().OpenBagBtnDown(); }, [=] { stock().CloseBagBtnDown(); }, false},
            {"the filling bag", kTier1, [=] { bag().OpenFillingBtnDown(); }, [=] { bag().CloseFillingBtnDown(); },
             false},
            {"the skills", kTier2, [=] { skills().OpenSkillPopUp(); }, [=] { skills().CloseSkillPopUp(); }, true},
            {"the draws", kTier2, [=] { draws().OpenDrawBtnDown(); }, [=] { draws().CloseDrawBtnDown(); }, true},
            {"a guest's profile", kTier2, [=] { guest()->OpenGuestPopUp(); }, [=] { guest()->CloseGuestPopUp(); },
             false},
        };
    }

    void OpenAndClose(const Case& c) {
        c.open();
        h.Frames(2);  // the filling bag opens on the next frame
        EXPECT_TRUE(h.Visible(c.tier)) << "its tier's background lies under it";
        EXPECT_FALSE(h.Node(kFillingRow)->ActiveSelf()) << "the filling row hides under it";
        c.close();
        h.Frames(2);
        EXPECT_FALSE(h.Node(c.tier)->ActiveSelf());
    }
};

TEST_F(PopUpTiers, EachPartsPopUpLiesOnItsTierAndHidesTheFillingRowWhileOpen) {
    StartDay();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        OpenAndClose(c);
        // A guest's profile is opened from the encyclopedia, which stays over the row.
        if (std::string(c.name) != "a guest's profile") {
            EXPECT_TRUE(h.Node(kFillingRow)->ActiveSelf()) << "the filling row is back";
        }
    }
}

TEST_F(PopUpTiers, OverTheAssociationScreenTheFillingRowStaysHiddenAfterTheClose) {
    ASSERT_TRUE(h.Visible(test::path::kAssociationExit));
    for (const Case& c : Cases()) {
        if (!c.opensOverTheAssociation) continue;
        SCOPED_TRACE(c.name);
        OpenAndClose(c);
        EXPECT_FALSE(h.Node(kFillingRow)->ActiveSelf()) << "the association screen is still up";
    }
}

}  // namespace
}  // namespace bs
