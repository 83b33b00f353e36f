#include "app/main_scene.h"

#include "bank/bank_screen.h"
#include "core/ads_manager.h"
#include "core/game_scene.h"
#include "core/keyboard.h"
#include "core/reward_popup.h"
#include "day/day_screen.h"
#include "frontend/options_screen.h"
#include "frontend/tutorial_screen.h"
#include "grill/grill_screen.h"
#include "guests/encyclopedia.h"
#include "guests/guest_screen.h"
#include "platform/engine.h"
#include "shop/shop_screen.h"
#include "skills/skill_screen.h"
#include "treasures/lottery_screen.h"
#include "treasures/treasure_screen.h"
#include "upgrades/upgrades_screen.h"

namespace app {

// The whole main scene, step by step. Each step builds its part's nodes and
// managers on what the steps above it built (GameSceneRefs); none may use a step
// below it. A new part adds its step here, in its place in the build order:
// after the day come the upgrades (fillings), treasures, skills, bank, shop and
// the frontend (encyclopedia, options). The tutorial stays last: it hides the main
// screen's buttons every step above it added to GameSceneRefs::btnGroup.
std::vector<bs::GameSceneStep> MainSceneSteps() {
    return {
        bs::BuildTables,      // the data tables; when broken, an error screen and nothing more
        bs::BuildCanvases,    // the canvases in drawing order, and the managers node
        bs::BuildShell,       // top bar, pop-up tiers, confirm, notice, shop, price, pause, quit
        [](eng::Scene&, bs::GameSceneRefs& refs) { bs::BuildRewardPopUps(refs); },  // reward banners
        bs::BuildGrill,       // counter, filling row, twelve pans, the two bags
        bs::BuildGuests,      // the guest slot and its speech
        bs::BuildEncyclopedia,  // the encyclopedia's frame and its three empty pages
        bs::BuildDay,         // sky, street, the day clock
        bs::BuildSettlement,  // the settlement and the association screen
        bs::BuildUpgrades,    // the shop's filling list, the upgrade pop-up and its result
        bs::BuildTreasures,   // the collection, its encyclopedia page, draws, the show, upgrades
        bs::BuildLottery,     // the lottery button, its confirmation and odds, the scratch card
        bs::BuildSkills,      // skill points, the skill screen, the SP pop-up, the buff panel
        bs::BuildBank,        // the royal bank: accounts, books and the counter
        bs::BuildShop,        // the shop's exchange, daily bonus, rewarded ad and royal-coin tabs
        bs::BuildAdsManager,  // the rewarded-video services
        bs::BuildOptions,     // the options pop-up (top bar), Screen::Options
        bs::BuildKeyboard,    // the focus ring, the pause key and the keys' help (F1)
        bs::BuildTutorial,    // the first start's tutorial over all of the above: last
    };
}

void RegisterMainScene(eng::Engine& engine) {
    engine.RegisterScene("GameScene", [] { return bs::GameSceneSteps(MainSceneSteps()); });
}

}  // namespace app
