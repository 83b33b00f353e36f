#include "guests/encyclopedia.h"

#include "core/game_manager.h"
#include "core/game_scene.h"
#include "core/links/links.h"
#include "core/pause_game.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "guests/guest_pages.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

namespace bs {


namespace {

constexpr eng::Color kTabOn = eng::Color::FromBytes(255, 214, 148);
constexpr eng::Color kTabOff = eng::Color::FromBytes(204, 154, 103);
constexpr std::array<const char*, EncyclopediaManager::kTabCount> kTabNodes{"GuestTab", "TreasureTab", "HeartTab"};
constexpr std::array<const char*, EncyclopediaManager::kTabCount> kTabLabels{"손님", "보물", "추억"};

// The frame: a large pop-up under the top bar, its tabs below the header and the
// pages filling the rest.
constexpr float kPopW = 1000, kPopH = 1620, kPopDy = -80;
// Measured from the frame's centre, the page reaches from 540 down to -760. The tabs end at 595
// and the frame at -810, which leaves gaps of 55 and 50.
constexpr float kPageW = 920, kPageH = 1300, kPageDy = -110;

}  // namespace

void EncyclopediaManager::DicScreen::Open() {
    // Its canvas lies under the association screen's: opened from there it would be
    // shown unseen behind it. It opens from the main screen's top bar.
    if (m_.shell && m_.shell->AssociationOpen()) return;
    m_.OpenDicBtnDown();
}

void EncyclopediaManager::Awake() {
    Links::Install(Screen::Encyclopedia, screen_);
}

void EncyclopediaManager::OnDestroy() {
    Links::Remove(Screen::Encyclopedia, screen_);
}

bool EncyclopediaManager::IsOpen() const { return dic_PopUp && dic_PopUp->ActiveSelf(); }

void EncyclopediaManager::OpenDicBtnDown() {
    SelectTab(kGuestTab);
    if (shell) Show(shell->fillingCanvas, false);
    Show(dic_Back, true);
    Show(dic_PopUp, true);
    Sfx("UIButton");
}

void EncyclopediaManager::CloseDicBtnDown() {
    Show(dic_PopUp, false);
    Show(dic_Back, false);
    if (shell && !shell->AssociationOpen()) Show(shell->fillingCanvas, true);
    Sfx("UIButton");
}

void EncyclopediaManager::SelectTab(int t) {
    // A bad index changes nothing; going on would hide all three pages and show none.
    if (t < 0 || t >= kTabCount) return;
    // Hide before showing, so a page's content always sees itself shown last.
    for (int i = 0; i < kTabCount; ++i)
        if (i != t) Show(groupArr[static_cast<size_t>(i)], false);
    Show(groupArr[static_cast<size_t>(t)], true);
    for (int i = 0; i < kTabCount; ++i) {
        const bool on = i == t;
        if (eng::Image* img = tabImageArr[static_cast<size_t>(i)]) img->SetSprite(dic_BtnSprite[on ? 1 : 0]);
        if (eng::Label* text = tabTextArr[static_cast<size_t>(i)]) text->GetNode()->color = on ? kTabOn : kTabOff;
    }
}

// Reads the selection back from the pages. If several were active, the first in tab order would be
// returned.
int EncyclopediaManager::SelectedTab() const {
    for (int i = 0; i < kTabCount; ++i)
        if (groupArr[static_cast<size_t>(i)] && groupArr[static_cast<size_t>(i)]->ActiveSelf()) return i;
    return -1;
}

void EncyclopediaManager::TabBtnDown(int t) {
    SelectTab(t);
    Sfx("UIButton");
}

// ---- the step ------------------------------------------------------------------------------

void BuildEncyclopedia(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    eng::Node* parent = ui::Stretched(refs.dicCanvas, "PopUpParent");
    eng::Node* back = ui::Dimmer(parent, "DicBack");
    back->SetActive(false);

    eng::Node* pop = ui::Centered(parent, "DicPopUp", kPopW, kPopH, 0, kPopDy);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    // The manager lives on the managers' node: it must be awake (and the screen
    // installed) before the pop-up is first shown.
    auto* dic = refs.managers->AddChild("EncyclopediaManager")->AddComponent<EncyclopediaManager>();
    dic->shell = refs.uiManager;
    refs.encyclopedia = dic;
    // Guests would lose patience behind it: the game clock stands still while it is open.
    pop->AddComponent<TimeCheck>(refs.stall, refs.uiManager);
    dic->dic_PopUp = pop;
    dic->dic_Back = back;

    ui::AddImage(ui::Centered(pop, "Header", 640, 130, 0, kPopH * 0.5f - 30), "Sprite/UI/popup_header.svg");
    eng::Label* title = ui::AddLabel(ui::Centered(pop, "Title", 600, 110, 0, kPopH * 0.5f - 25), "도감", 56,
                                     eng::Color::White());
    title->bold = true;
    eng::Node* close = ui::Centered(pop, "CloseBtn", 96, 96, kPopW * 0.5f - 70, kPopH * 0.5f - 40);
    ui::AddButton(close, "Sprite/UI/close.svg")->onClick.AddListener([dic] { dic->CloseDicBtnDown(); });

    eng::Node* tabs = ui::Centered(pop, "TabGroup", kPageW, 110, 0, kPopH * 0.5f - 160);
    ui::AddHorizontalLayout(tabs, 16, {}, eng::TextAnchor::MiddleCenter);
    for (int i = 0; i < EncyclopediaManager::kTabCount; ++i) {
        eng::Node* tab = ui::Centered(tabs, kTabNodes[static_cast<size_t>(i)], 290, 104);
        eng::Button* btn = ui::AddButton(tab, dic->dic_BtnSprite[0]);
        dic->tabImageArr[static_cast<size_t>(i)] = tab->GetComponent<eng::Image>();
        eng::Label* text = ui::AddLabel(ui::Stretched(tab, "Text"), kTabLabels[static_cast<size_t>(i)], 46, kTabOff);
        text->bold = true;
        text->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
        dic->tabTextArr[static_cast<size_t>(i)] = text;
        btn->onClick.AddListener([dic, i] {
            if (i == EncyclopediaManager::kGuestTab) dic->GuestBtnDown();
            else if (i == EncyclopediaManager::kTreasureTab) dic->TreasureBtnDown();
            else dic->HeartBtnDown();
        });
    }

    eng::Node* safe = ui::Centered(pop, "SafeArea", kPageW, kPageH, 0, kPageDy);
    for (int i = 0; i < EncyclopediaManager::kTabCount; ++i) {
        eng::Node* page = ui::Stretched(safe, EncyclopediaManager::kPageNames[static_cast<size_t>(i)]);
        page->SetActive(i == EncyclopediaManager::kGuestTab);
        dic->groupArr[static_cast<size_t>(i)] = page;
    }
    // The guests' own two pages and the profile: the encyclopedia is the guests' screen.
    BuildGuestPages(refs);
    pop->SetActive(false);
}

eng::Node* EncyclopediaPage(const GameSceneRefs& refs, EncyclopediaManager::Tab tab) {
    if (!refs.encyclopedia || tab < 0 || tab >= EncyclopediaManager::kTabCount) return nullptr;
    return refs.encyclopedia->groupArr[static_cast<size_t>(tab)];
}

}  // namespace bs
