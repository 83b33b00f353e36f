/*
 * Builds the title scene's node tree in code and wires it to its managers. BuildTitleScene makes
 * two canvases and the manager components first, then hands those managers to one builder per face
 * or pop-up. Each builder creates its nodes, stores the pointers its manager needs in that
 * manager's public fields, and connects the button clicks to its handlers. The pop-ups and their
 * backdrops are built hidden and wait for a manager to show them. TitleManager::Start uses the
 * sound manager and buttons stored here, so the wiring has to be complete before it runs.
 */
#include "frontend/title_scene.h"

#include <fmt/format.h>

#include "core/sound_manager.h"
#include "core/keyboard.h"
#include "core/ui_util.h"
#include "frontend/backup_panel.h"
#include "frontend/reading_gate.h"
#include "frontend/title_manager.h"
#include "frontend/update_list_manager.h"
#include "frontend/version_checker.h"
#include "platform/helpers/pop_up_animation.h"
#include "platform/helpers/scroll_reset.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/services/system.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vertical_layout_group.h"

namespace bs {

namespace {

// The title's own pop-ups share the lower canvas with the title buttons; the new-version,
// patch-notes and update-list pop-ups go on the one with the higher order.
constexpr int kTitleOrder = 0, kSecondOrder = 10;
// Both labels drawn in this colour also get an outline in ui::kInk, which keeps the light text
// readable over the backdrop picture.
const eng::Color kLightInk = eng::Color::FromBytes(0xFF, 0xF6, 0xE6);

/// A backdrop that dims what is under a pop-up and catches every touch.
eng::Node* Backdrop(eng::Node* canvas, const char* name) {
    eng::Node* n = ui::Dimmer(canvas, name);
    // No click handler is attached here. The credit and cloud backdrop gets its button in
    // BuildTitleScene; the backdrops on the second canvas get none in this code, so a tap beside
    // those pop-ups does not close them.
    n->SetActive(false);
    return n;
}

/// A pop-up frame with its ribbon title; hidden, grows in when shown.
eng::Node* PopUp(eng::Node* parent, const char* name, const char* frame, float w, float h, std::string_view title,
                 float dy = 0) {
    eng::Node* pop = ui::Centered(parent, name, w, h, 0, dy);
    ui::AddImage(pop, frame);
    pop->AddComponent<eng::PopUpAnimation>();
    // Offsets count from the frame's centre, so h * 0.5 is its top edge. For a frame 1000 high the
    // ribbon is centred at 484 and, being 122 high, reaches 545, which is 45 above the frame; the
    // title text sits 4 higher than the ribbon's centre.
    ui::AddImage(ui::Centered(pop, "Header", 600, 122, 0, h * 0.5f - 16), "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Centered(pop, "Title", 560, 100, 0, h * 0.5f - 12), title, 50, eng::Color::White())->bold = true;
    pop->SetActive(false);
    return pop;
}

/// A scrolling rich text: "<scroll>/<viewport>/<content>/<textName>", with a bar.
eng::Label* ScrollText(eng::Node* scroll, const char* viewport, const char* content, const char* textName,
                       eng::ScrollRect** view, eng::Scrollbar** bar) {
    // Returns the label and hands the scroll view and its bar back through `view` and `bar`. Both
    // are written without a check, so callers must pass real addresses.
    ui::AddImage(scroll, "Sprite/UI/panel_inner.svg");
    eng::ScrollRect* sr = ui::AddScrollView(scroll, true, "", viewport, content);
    sr->content->AddComponent<eng::ScrollReset>();
    auto* layout = ui::AddVerticalLayout(sr->content, 0, eng::Padding(30, 40, 24, 24));
    // The layout sets the label's width and height, which is why the text node below is added
    // without a size of its own.
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = true;
    eng::Node* t = sr->content->AddChild(textName);
    eng::Label* label = ui::AddLabel(t, "", 38, ui::kInk, eng::TextAnchor::UpperLeft);
    label->lineSpacing = 1.1f;
    eng::Scrollbar* sb = ui::AddScrollbar(sr, "Sprite/UI/scroll_track.svg", "Sprite/UI/scroll_handle.svg", 24);
    *view = sr;
    *bar = sb;
    return label;
}

/// A text button with an icon at its left.
eng::Button* IconButton(eng::Node* parent, const char* name, const char* sprite, const char* icon, std::string_view text,
                        float w, float h, float dx, float dy) {
    // The label is 90 narrower than the button and pinned to the right, which leaves the left side
    // to the icon: a button 320 wide gets a label of 230. Icon and label share the same vertical
    // offset of 4, so move them together.
    eng::Node* n = ui::Centered(parent, name, w, h, dx, dy);
    eng::Button* b = ui::AddButton(n, sprite);
    ui::AddImage(ui::Pinned(n, "Icon", 64, 64, {0, 0.5f}, 18, 4), icon)->preserveAspect = true;
    ui::AddLabel(ui::Pinned(n, "Text", w - 90, h, {1, 0.5f}, -10, 4), text, 34, eng::Color::White())->bold = true;
    return b;
}

// ---- TitleCanvas ---------------------------------------------------------------------------------

void BuildTitleFace(eng::Node* canvas, TitleManager& tm) {
    // Starts at titlePosY. The intro reads the node's position rather than that field, so a new
    // starting value here also changes where the slide ends.
    eng::Node* back = ui::Centered(canvas, "TitleBackGround", 1080, 2880, 0, tm.titlePosY);
    ui::AddImage(back, "Sprite/Title/backdrop.svg");
    tm.titleBackGround = back;

    eng::Node* logo = ui::Centered(canvas, "TitleName", 900, 480, 0, 560);
    tm.titleNameImg = ui::AddImage(logo, "Sprite/Title/logo.svg");
    // The intro fades this alpha to 1; a logo built opaque would show from the first frame and
    // have nothing to fade.
    logo->color.a = 0;

    eng::Node* group = ui::Stretched(canvas, "BtnGroup");
    // The group is transparent but still active, so its buttons exist before they can be seen.
    // That is why TitleManager::Start makes them unpressable until the fade is over.
    group->groupAlpha = 0;
    tm.btnGroup = group;
    eng::Button* start = ui::AddTextButton(ui::Centered(group, "StartBtn", 520, 160, 0, 60), "Sprite/UI/btn_orange.svg",
                                           "게임 시작", 64);
    tm.startBtn = start;
    // The three lower buttons are 320 wide with centres 340 apart, which leaves gaps of 20 and a
    // row from -500 to 500. A wider button needs new offsets for its neighbours.
    tm.creditBtn = IconButton(group, "CreditBtn", "Sprite/UI/btn_blue.svg", "Sprite/Title/icon_credit.svg",
                              "만든 사람들", 320, 110, -340, -830);
    tm.cloudBtn = IconButton(group, "CloudBtn", "Sprite/UI/btn_blue.svg", "Sprite/Title/icon_cloud.svg", "저장 백업",
                             320, 110, 0, -830);
    tm.updateBtn = IconButton(group, "UpdateBtn", "Sprite/UI/btn_blue.svg", "Sprite/Title/icon_notes.svg",
                              "업데이트 내역", 320, 110, 340, -830);

    // Centred on the same point as the start button, whose place it takes: StartBtnDown hides the
    // button group before it shows the bar.
    eng::Node* bar = ui::Centered(canvas, "LoadingBar", 820, 64, 0, 60);
    tm.loadingBar = ui::AddSlider(bar, "Sprite/Title/loading_bg.svg", "Sprite/Title/loading_fill.svg", "", {0, 0});
    // The bar only displays progress. Loader sets its value each frame, and the player must not be
    // able to drag it.
    tm.loadingBar->SetInteractable(false);
    bar->SetActive(false);
    // This line has two uses: it asks the player to wait, and Loader replaces its text with the
    // error message when the game scene cannot be loaded. Keep room for both.
    eng::Node* warning = ui::Centered(canvas, "WarningText", 960, 90, 0, -30);
    ui::AddLabel(warning, "맛있는 붕어빵을 굽는 중입니다... 잠시만 기다려 주세요!", 34, kLightInk)->bold = true;
    warning->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{3, 3});
    warning->SetActive(false);
    tm.warningTextObj = warning;

    eng::Node* version = ui::Pinned(canvas, "VersionText", 300, 50, {1, 0}, -20, 16);
    ui::AddLabel(version, fmt::format("v{}", eng::AppVersion()), 30, kLightInk, eng::TextAnchor::MiddleRight);
    version->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
}

void BuildCredit(eng::Node* canvas, TitleManager& tm) {
    eng::Node* pop = PopUp(canvas, "CreditPopUp", "Sprite/UI/popup_medium.svg", 920, 1000, "만든 사람들");
    // The size tags enlarge the headings; text outside them uses the label's own size of 34.
    ui::AddLabel(ui::Centered(pop, "Text", 800, 700, 0, -20),
                 "<size=46>붕어빵 가게</size>\n"
                 "골목 어귀 작은 붕어빵 가게와\n그 가게를 찾는 고양이 손님들의 이야기\n\n"
                 "<size=40>기획 · 개발</size>\n붕어빵 가게 팀\n\n"
                 "<size=40>그림 · 소리</size>\n붕어빵 가게 팀이 직접 그리고 만들었습니다\n\n"
                 "<size=40>글꼴</size>\n나눔고딕 (SIL Open Font License)\n\n"
                 "<size=40>함께 쓴 것들</size>\nSDL2, libcurl, nlohmann-json, fmt\n\n"
                 "찾아 주셔서 고맙습니다!",
                 34);
    // The handler outlives this function, but `tm` refers to the component made in BuildTitleScene
    // and not to a local, so the captured reference holds as long as that component does. The
    // button's centre is 40 below the frame's top edge (500 - 460), so with a half height of 48 it
    // stands 8 above the frame.
    ui::AddButton(ui::Centered(pop, "CloseBtn", 96, 96, 390, 460), "Sprite/UI/close.svg")
        ->onClick.AddListener([&tm] { tm.BackGroundBtnDown(); });
    tm.creditPopUp = pop;
}

void BuildCloud(eng::Node* canvas, TitleManager& tm) {
    eng::Node* pop = PopUp(canvas, "CloudPopUp", "Sprite/UI/popup_medium.svg", 920, 1000, "저장 백업");
    // `panel` is a local pointer, so the handlers below capture it by value; a reference to it
    // would dangle once this function returns.
    auto* panel = pop->AddComponent<BackupPanel>();
    ui::AddLabel(ui::Centered(pop, "Info", 800, 200, 0, 290),
                 "진행 상황 전체를 파일 하나로 내보내거나,\n내보낸 파일에서 다시 가져옵니다.\n파일 이름을 바꾸려면 아래 칸을 눌러 고쳐 주세요.",
                 34);
    ui::AddLabel(ui::Centered(pop, "PathTitle", 800, 50, 0, 165), "백업 파일", 32)->bold = true;
    panel->pathField = ui::AddInputField(ui::Centered(pop, "PathField", 800, 96, 0, 100), "Sprite/UI/input_field.svg",
                                         "백업 파일 이름", 26, ui::kInk, eng::InputField::ContentType::Standard, 1024);
    // The suggested file name is selected on the first tap: typing a name replaces it.
    panel->pathField->selectAllOnFocus = true;

    eng::Node* actions = ui::Centered(pop, "Actions", 800, 130, 0, -40);
    ui::AddTextButton(ui::Centered(actions, "ExportBtn", 340, 120, -190, 0), "Sprite/UI/btn_green.svg", "내보내기", 44)
        ->onClick.AddListener([panel] { panel->ExportBtnDown(); });
    ui::AddTextButton(ui::Centered(actions, "ImportBtn", 340, 120, 190, 0), "Sprite/UI/btn_orange.svg", "가져오기", 44)
        ->onClick.AddListener([panel] { panel->ImportBtnDown(); });
    panel->actions = actions;

    // The question covers the space of the export and import buttons: it spans 50 to -310, they
    // span 25 to -105. The two groups would overlap if shown together, so each has a parent node
    // of its own that can be switched as a whole, and the panel is given both.
    eng::Node* confirm = ui::Centered(pop, "ConfirmArea", 800, 360, 0, -130);
    panel->confirmText = ui::AddLabel(ui::Centered(confirm, "Text", 800, 220, 0, 60), "", 32);
    ui::AddTextButton(ui::Centered(confirm, "YesBtn", 220, 96, -140, -120), "Sprite/UI/btn_green_small.svg", "예")
        ->onClick.AddListener([panel] { panel->YesBtnDown(); });
    ui::AddTextButton(ui::Centered(confirm, "NoBtn", 220, 96, 140, -120), "Sprite/UI/btn_red_small.svg", "아니오")
        ->onClick.AddListener([panel] { panel->NoBtnDown(); });
    confirm->SetActive(false);
    panel->confirmArea = confirm;

    panel->statusText = ui::AddLabel(ui::Centered(pop, "StatusText", 800, 150, 0, -270), "", 30);
    // The file name comes from the backup module's constant. That constant spells out the prefix
    // by itself, so a change to kBeforeImportPrefix has to be made in kBeforeImportName too, or
    // this hint would name the wrong file.
    ui::AddLabel(ui::Centered(pop, "Hint", 800, 100, 0, -395),
                 fmt::format("가져오기 전에 지금의 진행은 저장 폴더의\n{} 에 먼저 보관됩니다.", backup::kBeforeImportName), 26,
                 eng::Color::FromBytes(0x8E, 0x86, 0x80));
    ui::AddButton(ui::Centered(pop, "CloseBtn", 96, 96, 390, 460), "Sprite/UI/close.svg")
        ->onClick.AddListener([&tm] { tm.BackGroundBtnDown(); });
    tm.cloudPopUp = pop;
    // TitleManager needs the panel as well as the pop-up: it asks whether an import question is
    // open before it lets a tap or the back key close anything.
    tm.backupPanel = panel;
}

void BuildQuit(eng::Node* canvas, TitleManager& tm) {
    eng::Node* quit = ui::Stretched(canvas, "QuitPopUp");
    // The dimmer is a child of the quit node, unlike the shared backdrop of the other title
    // pop-ups, so a single SetActive shows or hides dimmer and question together. The grow-in
    // animation sits on the inner panel and leaves the dimmer out.
    ui::Dimmer(quit, "Back");
    eng::Node* panel = ui::Centered(quit, "Panel", 800, 560);
    ui::AddImage(panel, "Sprite/UI/popup_small.svg");
    panel->AddComponent<eng::PopUpAnimation>();
    ui::AddLabel(ui::Centered(panel, "Text", 700, 200, 0, 80), "게임을 종료하시겠습니까?", 46);
    ui::AddTextButton(ui::Centered(panel, "YesBtn", 220, 96, -140, -160), "Sprite/UI/btn_green_small.svg", "예")
        ->onClick.AddListener([&tm] { tm.QuitYesBtnDown(); });
    ui::AddTextButton(ui::Centered(panel, "NoBtn", 220, 96, 140, -160), "Sprite/UI/btn_red_small.svg", "아니오")
        ->onClick.AddListener([&tm] { tm.QuitNoBtnDown(); });
    quit->SetActive(false);
    tm.quitPopUp = quit;
}

// ---- SecondCanvas --------------------------------------------------------------------------------

void BuildNewVersion(eng::Node* canvas, VersionChecker& vc) {
    // This pop-up and the patch notes each have a backdrop of their own, so the checker can show
    // or hide one without touching the other.
    vc.back = Backdrop(canvas, "Back");
    eng::Node* pop = PopUp(canvas, "NewVersionPopUp", "Sprite/UI/popup_small.svg", 800, 640, "새 버전");
    ui::AddImage(ui::Centered(pop, "Badge", 120, 120, -300, 170), "Sprite/Title/badge_new.svg");
    ui::AddLabel(ui::Centered(pop, "Text", 600, 80, 40, 170), "새 버전이 나왔어요!", 44)->bold = true;
    ui::AddLabel(ui::Centered(pop, "CurText", 700, 60, 0, 60), "", 36);
    ui::AddLabel(ui::Centered(pop, "NowText", 700, 60, 0, 0), "", 36);
    eng::Label* status = ui::AddLabel(ui::Centered(pop, "StatusText", 700, 50, 0, -70), "", 28);
    // storeUrl is read at the tap and not when the button is built, so an address set later is the
    // one opened. If opening fails, the pop-up stays up and the status line says so.
    ui::AddTextButton(ui::Centered(pop, "StoreBtn", 300, 110, -160, -200), "Sprite/UI/btn_green.svg", "업데이트", 44)
        ->onClick.AddListener([&vc, status] {
            if (!vc.OpenURL(vc.storeUrl)) status->SetText("스토어 페이지를 열 수 없습니다.");
        });
    ui::AddTextButton(ui::Centered(pop, "LaterBtn", 300, 110, 160, -200), "Sprite/UI/btn_grey.svg", "나중에", 44)
        ->onClick.AddListener([&vc] { vc.LaterBtnDown(); });
    vc.newVersionAvailable = pop;
}

/// The line over a notes pop-up's OK while it waits for the notes to be read.
eng::Node* ReadHint(eng::Node* pop) {
    // Stands to the right of OK: that button is 300 wide and ends at 150, the hint runs from 170
    // to 440, and the frame's edge is at 480.
    eng::Node* hint = ui::Centered(pop, "ReadHint", 270, 100, 305, -600);
    ui::AddLabel(hint, "끝까지 읽으면\n누를 수 있어요", 28, ui::kInk);
    hint->SetActive(false);
    return hint;
}

void BuildPatchNotes(eng::Node* canvas, VersionChecker& vc, ReadingGate& gate) {
    vc.patchBack = Backdrop(canvas, "PatchBack");
    eng::Node* pop = PopUp(canvas, "PatchPopUp", "Sprite/UI/popup_large.svg", 960, 1440, "패치 노트", -20);
    // Its options are the notes' versions, filled when the checker knows the app's own.
    vc.dropDown = ui::AddDropdown(ui::Centered(pop, "Dropdown", 560, 90, 0, 560), "Sprite/UI/dropdown.svg", {}, 38);
    // ScrollText fills both pointers, and the gate takes them further down, so the gate can only
    // be wired after that call.
    eng::ScrollRect* view = nullptr;
    eng::Scrollbar* bar = nullptr;
    vc.patchText = ScrollText(ui::Centered(pop, "Scroll", 840, 920, 0, 20), "Viewport", "Content", "PatchText", &view, &bar);
    // The row is 600 wide: the toggle takes the first 64, and the label of 520 is pinned to the
    // right end, so it starts at 80 and leaves a gap of 16.
    eng::Node* toggleRow = ui::Centered(pop, "DontSee", 600, 80, -40, -500);
    vc.dontSeeToggle = ui::AddToggle(ui::Pinned(toggleRow, "Toggle", 64, 64, {0, 0.5f}, 0, 0), "Sprite/UI/toggle_off.svg",
                                     "Sprite/UI/toggle_on.svg");
    ui::AddLabel(ui::Pinned(toggleRow, "Label", 520, 80, {1, 0.5f}, 0, 0), "오늘 하루 보지 않기", 36, ui::kInk,
                 eng::TextAnchor::MiddleLeft);
    vc.okBtn = ui::AddTextButton(ui::Centered(pop, "OkBtn", 300, 110, 0, -600), "Sprite/UI/btn_green.svg", "확인", 46);
    vc.okBtn->onClick.AddListener([&vc] { vc.OkBtnDownEvent(); });
    vc.newVersionPatchPopUp = pop;
    // The gate gets the scroll view, its bar, the OK button and the hint of this one pop-up, and
    // the checker gets the gate. The back key honours the same lock, since it presses OK only
    // while the button is interactable.
    gate.scroll = view;
    gate.bar = bar;
    gate.ok = vc.okBtn;
    gate.hint = ReadHint(pop);
    vc.gate = &gate;
}

void BuildUpdateList(eng::Node* canvas, UpdateListManager& ul, ReadingGate& gate) {
    ul.updateBack = Backdrop(canvas, "UpdateBack");
    eng::Node* pop = PopUp(canvas, "UpdatePopUp", "Sprite/UI/popup_large.svg", 960, 1440, "업데이트 내역", -20);
    ul.update_versionDd = ui::AddDropdown(ui::Centered(pop, "Dropdown", 560, 90, 0, 560), "Sprite/UI/dropdown.svg", {}, 38);
    eng::ScrollRect* view = nullptr;
    eng::Scrollbar* bar = nullptr;
    // The text area starts at the same height as in the patch notes (480) but is 1000 high instead
    // of 920, down to -520 rather than -440. It uses the room that the toggle row takes there, so
    // adding such a row here means shrinking it again.
    ul.update_patchText =
        ScrollText(ui::Centered(pop, "Scroll", 840, 1000, 0, -20), "ScrollPanel", "LayOutGroup", "VersonText", &view, &bar);
    ul.update_scrollBar = bar;
    ul.update_okBtn = ui::AddTextButton(ui::Centered(pop, "OkBtn", 300, 110, 0, -600), "Sprite/UI/btn_green.svg", "확인", 46);
    ul.update_okBtn->onClick.AddListener([&ul] { ul.OkBtnDown(); });
    ul.updatePopUp = pop;
    // Same wiring as for the patch notes, but with the second gate: a gate holds one scroll view
    // and one OK button, so the two pop-ups cannot share one.
    gate.scroll = view;
    gate.bar = bar;
    gate.ok = ul.update_okBtn;
    gate.hint = ReadHint(pop);
    ul.gate = &gate;
}

}  // namespace

void BuildTitleScene(eng::Scene& scene) {
    eng::Node* title = eng::Canvas::Create(scene, "TitleCanvas", kTitleOrder);
    eng::Node* second = eng::Canvas::Create(scene, "SecondCanvas", kSecondOrder);
    eng::Node* managers = scene.Root()->AddChild("Managers");
    // The managers come before the interface because the builders take references to them and
    // write into their fields.
    auto* sound = managers->AddChild("SoundManager")->AddComponent<SoundManager>();
    eng::Node* host = managers->AddChild("TitleManager");
    auto* tm = host->AddComponent<TitleManager>();
    tm->sound = sound;
    auto* vc = host->AddComponent<VersionChecker>();
    auto* ul = host->AddComponent<UpdateListManager>();
    // Both gates sit on the same node, where a lookup by type could not tell them apart. They are
    // therefore passed on by pointer.
    auto* patchGate = host->AddComponent<ReadingGate>();
    auto* updateGate = host->AddComponent<ReadingGate>();
    tm->versionChecker = vc;
    tm->updateList = ul;

    BuildTitleFace(title, *tm);
    // Built after the title face and before the credit and cloud pop-ups, so it comes between them
    // among the canvas's children: it has to cover the title buttons but not the pop-ups.
    eng::Node* popBack = Backdrop(title, "BackGround");
    // The whole dimmer is a button; without a transition it does not change its look when tapped.
    popBack->AddComponent<eng::Button>()->transition = eng::Selectable::Transition::None;
    popBack->GetComponent<eng::Button>()->onClick.AddListener([tm] { tm->BackGroundBtnDown(); });
    tm->backGround = popBack;
    BuildCredit(title, *tm);
    BuildCloud(title, *tm);
    BuildQuit(title, *tm);

    BuildNewVersion(second, *vc);
    BuildPatchNotes(second, *vc, *patchGate);
    BuildUpdateList(second, *ul, *updateGate);

    // These pointers are used unchecked, so BuildTitleFace must have run by now. The handlers copy
    // the manager pointers, which are locals of this function.
    tm->startBtn->onClick.AddListener([tm] { tm->StartBtnDown(); });
    tm->creditBtn->onClick.AddListener([tm] { tm->CreditBtnDown(); });
    tm->cloudBtn->onClick.AddListener([tm] { tm->CloudBtnDown(); });
    // The update list opens through its own manager and not through TitleManager, which is why the
    // back key has to ask that manager whether the list is open.
    tm->updateBtn->onClick.AddListener([ul] { ul->OpenBtnDown(); });

    // Keyboard play from the first screen on: the focus ring and the keys' help.
    BuildFocusRing(scene);
    BuildKeyHelp(second, managers, nullptr);
}

}  // namespace bs
