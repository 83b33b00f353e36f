// The business day's pieces of "GameScene": the sky behind the stall (five objects
// that turn from day to night), the street and the stall's awning in front of it,
// the closing-time warning over the screen, and the day manager with the top bar's
// day label. Positions are measured from the top-left corner of the 1080 x 1920
// reference, the way the art is drawn.
//
//   GuestCanvas/Sky/{Sky, Sun, Clouds, City, Shops}, GuestCanvas/Street, GuestCanvas/Roof
//   UserCanvas/Warning
//   Managers/DayManager

#include "day/day_screen.h"

#include "core/game_scene.h"
#include "core/ui_util.h"
#include "day/day_manager.h"
#include "day/sky_crossfade.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

eng::Node* Scenery(eng::Node* parent, std::string name, const std::string& sprite, float x, float y, float w,
                   float h) {
    eng::Node* n = ui::Place(parent, std::move(name), x, y, w, h);
    ui::AddImage(n, sprite)->raycastTarget = false;
    n->backdrop = eng::Node::Backdrop::OwnPictures;  // changes only when the sky turns with the hour
    return n;
}

}  // namespace

void BuildDay(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    auto* day = refs.managers->AddChild("DayManager")->AddComponent<DayManager>(refs.stall);
    day->stockBag = refs.stockBag;
    day->takeOffTiming = refs.takeOffTiming;
    day->shell = refs.uiManager;
    day->panMgr = refs.panManager;
    day->pastryMgr = refs.pastryManager;
    day->guestMgr = refs.guestManager;
    refs.dayManager = day;

    // Behind everything else on the guests' canvas, in drawing order.
    eng::Node* sky = ui::Stretched(refs.guestCanvas, "Sky");
    sky->SetAsFirstSibling();
    struct Place {
        const char* name;
        float x, y, w, h;
    };
    const Place places[DayManager::kSkyObjects] = {{"Sky", 0, 140, 1080, 700},
                                                   {"Sun", 60, 160, 260, 260},
                                                   {"Clouds", 0, 170, 1080, 300},
                                                   {"City", 0, 300, 1080, 380},
                                                   {"Shops", 0, 330, 1080, 440}};
    for (int i = 0; i < DayManager::kSkyObjects; ++i) {
        const Place& p = places[i];
        eng::Node* n = Scenery(sky, p.name, day->noonSpriteArr[static_cast<size_t>(i)], p.x, p.y, p.w, p.h);
        day->SkyObjArr[static_cast<size_t>(i)] = n->AddComponent<SkyCrossfade>();
    }
    Scenery(refs.guestCanvas, "Street", "Sprite/Main/street.svg", 0, 600, 1080, 340)->SetSiblingIndex(1);
    Scenery(refs.guestCanvas, "Roof", "Sprite/Main/stall_roof.svg", 0, 140, 1080, 260)->SetSiblingIndex(2);

    // Over the stall, under the top bar; it never takes a touch.
    eng::Node* warning = ui::Stretched(refs.userCanvas, "Warning");
    ui::AddImage(warning, "Sprite/Main/warning.svg")->raycastTarget = false;
    warning->SetAsFirstSibling();
    warning->SetActive(false);
    day->warningObj = warning;

    day->dayText = refs.topBarDay;
}


}  // namespace bs
