// The skills' screens: the skill screen with its five rows, the SP pop-up with
// the three trade boxes and their confirmation, and the buff panel on the counter.

#include "skills/skill_screen.h"

#include <fmt/format.h>

#include "core/data_base_manager.h"
#include "core/game_scene.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "platform/helpers/right_side_controller.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/vertical_layout_group.h"
#include "skills/buff_check_manager.h"
#include "skills/skill_manager.h"
#include "skills/trade_box.h"

namespace bs {

namespace {

const eng::Color kTitle = eng::Color::FromBytes(0x54, 0x34, 0x30);
const eng::Color kSoft = eng::Color::FromBytes(0x80, 0x5F, 0x55);
const eng::Color kPower = eng::Color::FromBytes(0x3C, 0x8A, 0x2C);

// The position is that of the label's box inside its parent; the text is then aligned within that
// box, left and vertically centred unless told otherwise.
eng::Label* TextAt(eng::Node* parent, const std::string& name, std::string_view text, float x, float y, float w,
                   float h, int size, eng::Color color = ui::kInk,
                   eng::TextAnchor align = eng::TextAnchor::MiddleLeft) {
    return ui::AddLabel(ui::Place(parent, name, x, y, w, h), text, size, color, align);
}

// The offset counts from the middle of the pop-up, so half its height less 30 puts the header's
// centre just inside the top edge: 820 for a height of 1700.
eng::Node* Header(eng::Node* pop, float popH, std::string_view title) {
    eng::Node* header = ui::Centered(pop, "Header", 640, 130, 0, popH * 0.5f - 30);
    ui::AddImage(header, "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Stretched(header, "Title"), title, 56, eng::Color::White())->bold = true;
    return header;
}

// ---- the skill screen ------------------------------------------------------------------------

constexpr float kPopW = 1000, kPopH = 1700;
constexpr float kRowW = 880, kRowGap = 6;
// Every text of a row is read at 28 units or more (14 px on a 540-wide phone); the
// hard-core row says the most (two lines of power, a description of three lines),
// so it is the tall one, on a picture of its own drawn for that height.
constexpr float kRowH = 262, kTallRowH = 346;
constexpr int kTallRow = 4;

float RowHeight(int k) { return k == kTallRow ? kTallRowH : kRowH; }

SkillController* BuildRow(eng::Node* group, int k, SkillManager& mgr) {
    float top = 0;
    for (int i = 0; i < k; ++i) top += RowHeight(i) + kRowGap;
    const bool tall = k == kTallRow;
    const float h = RowHeight(k);
    eng::Node* row = ui::Place(group, fmt::format("Skill{}", k), 0, top, kRowW, h);
    ui::AddImage(row, tall ? "Sprite/Skill/skill_row_tall.svg" : "Sprite/Skill/skill_row.svg");
    auto* ctrl = row->AddComponent<SkillController>();
    // The marks' track, drawn in the row's picture (208 down its 276 units, 70 lower
    // on the tall one).
    const float track = tall ? 278 : 208 * h / 276;

    ui::AddImage(ui::Place(row, "Icon", 24, 24, 120, 120), fmt::format("Sprite/Skill/skill{}_off.svg", k));
    eng::Label* name = TextAt(row, "NameText", "", 165, 6, 540, 52, 40, kTitle);
    name->bold = true;
    const float powerH = tall ? 74 : 40;
    TextAt(row, "PowerText", "", 165, 58, 545, powerH, 28, kPower)->bold = true;
    const float strY = 58 + powerH + 2;
    TextAt(row, "StrText", "", 165, strY, 545, track - 4 - strY, 28, kSoft)->alignment = eng::TextAnchor::UpperLeft;

    // Ten marks; each lights by showing its first child.
    eng::Node* marks = ui::Place(row, "PointGroup", 165, track + 4, 530, 36);
    for (int i = 0; i < SkillController::kMaxPoints; ++i) {
        eng::Node* mark = ui::Place(marks, fmt::format("Point{}", i), 52.f * static_cast<float>(i) + 4, 0, 36, 36);
        ui::AddImage(mark, "Sprite/Skill/point_off.svg");
        eng::Node* on = ui::Stretched(mark, "On");
        ui::AddImage(on, "Sprite/Skill/point_on.svg");
        on->SetActive(false);
    }

    SkillManager* m = &mgr;
    ui::AddButton(ui::Place(row, "UpBtn", 746, 18, 88, 88), "Sprite/UI/btn_plus.svg")
        ->onClick.AddListener([ctrl, m] { ctrl->UpBtnDown(m); });
    ui::AddButton(ui::Place(row, "DownBtn", 746, 112, 88, 88), "Sprite/UI/btn_minus.svg")
        ->onClick.AddListener([ctrl, m] { ctrl->DownBtnDown(m); });
    ui::AddTextButton(ui::Place(row, "ResetBtn", 722, track, 136, 44), "Sprite/UI/btn_grey_small.svg", "초기화", 28)
        ->onClick.AddListener([ctrl, m] { ctrl->ResetBtnDown(m); });
    return ctrl;
}

void BuildSkillPopUp(GameSceneRefs& refs, SkillManager& mgr, TradeBoxManager& boxes) {
    eng::Node* pop = ui::Centered(refs.popUpParent[1], "SkillPopUp", kPopW, kPopH, 0, -95);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    Header(pop, kPopH, "스킬");
    eng::Node* close = ui::Centered(pop, "CloseBtn", 96, 96, kPopW * 0.5f - 60, kPopH * 0.5f - 50);
    mgr.skillExitBtn = ui::AddButton(close, "Sprite/UI/close.svg");
    mgr.skillExitBtn->onClick.AddListener([&mgr] { mgr.CloseSkillPopUp(); });

    // The pool, the way to buy more, and the way to take every point back.
    eng::Node* bar = ui::Place(pop, "PoolBar", 60, 108, 880, 140);
    ui::AddImage(ui::Place(bar, "Plate", 0, 20, 340, 100), "Sprite/UI/num_plate.svg");
    ui::AddImage(ui::Place(bar, "SpIcon", 16, 34, 72, 72), "Sprite/Icon/sp.svg");
    mgr.skillPointText = TextAt(bar, "PointText", "SP 0", 96, 20, 230, 100, 48, eng::Color::White(),
                                eng::TextAnchor::MiddleCenter);
    mgr.skillPointText->bold = true;
    eng::Node* spBtn = ui::Place(bar, "SpBtn", 390, 6, 110, 110);
    boxes.spBtn = ui::AddButton(spBtn, "Sprite/UI/btn_sp.svg");
    boxes.spBtn->onClick.AddListener([&boxes] { boxes.SpBtnDown(); });
    TextAt(bar, "SpBtnText", "SP 구매", 365, 108, 160, 38, 28, kTitle, eng::TextAnchor::MiddleCenter)->bold = true;
    mgr.skillResetBtn = ui::AddTextButton(ui::Place(bar, "ResetBtn", 600, 30, 270, 90), "Sprite/UI/btn_grey.svg",
                                          "전체 초기화", 36);
    mgr.skillResetBtn->onClick.AddListener([&mgr] { mgr.AllSpResetBtnDown(); });

    eng::Node* group = ui::Place(pop, "SkillGroup", 60, 252, kRowW, 4 * kRowH + kTallRowH + 4 * kRowGap);
    for (int k = 0; k < SkillManager::kSkillCount; ++k) mgr.skillCtrlArr[static_cast<size_t>(k)] = BuildRow(group, k, mgr);

    mgr.skillPopUp = pop;
    pop->SetActive(false);
}

// ---- the SP pop-up -------------------------------------------------------------------------------

constexpr float kSpW = 960, kSpH = 1300;

// The look of one currency, used twice: for its box and for its row in the confirmation. `group`
// names that row and `currency` is the picture both show.
struct BoxLook {
    const char* node;
    const char* name;
    const char* picture;
    const char* currency;
    const char* group;
};
// The position is the meaning here. It is cast to TradeBoxController::Type, indexes
// tradeBoxCtrlArr, and must match the mileage, gold, gems order in which SkillManager hands out
// the bought counts.
constexpr BoxLook kBoxes[3] = {
    {"MileBox", "마일리지", "Sprite/Skill/tradebox_mile.svg", "Sprite/Icon/mileage.svg", "MileGroup"},
    {"GoldBox", "골드", "Sprite/Skill/tradebox_gold.svg", "Sprite/Icon/gold.svg", "GoldGroup"},
    {"GemBox", "보석", "Sprite/Skill/tradebox_gem.svg", "Sprite/Icon/gem.svg", "GemGroup"},
};

// Makes one line of the confirmation, hidden at first. "SpText" and "PriceText" are looked up by
// name when the boxes are built, and that lookup expects both to be there.
eng::Node* BuildJudgeRow(eng::Node* rows, const BoxLook& look) {
    eng::Node* row = rows->AddChild(look.group);
    row->sizeDelta = {800, 70};
    ui::AddImage(ui::Place(row, "SpIcon", 0, 8, 54, 54), "Sprite/Icon/sp.svg");
    TextAt(row, "SpText", "SP 0", 70, 0, 260, 70, 38, kTitle)->bold = true;
    TextAt(row, "PriceText", "0", 330, 0, 400, 70, 38, kTitle, eng::TextAnchor::MiddleRight)->bold = true;
    ui::AddImage(ui::Place(row, "Currency", 742, 8, 54, 54), look.currency)->preserveAspect = true;
    row->SetActive(false);
    return row;
}

// The order of building counts twice. The dimmer is added before the pop-up so that it lies behind
// it, and the confirmation rows are made before the boxes, which keep pointers to them.
void BuildSpPopUp(GameSceneRefs& refs, SkillManager& mgr, TradeBoxManager& boxes) {
    eng::Node* back = ui::Dimmer(refs.popUpParent[1], "SpBack");
    back->SetActive(false);
    boxes.spBack = back;

    eng::Node* pop = ui::Centered(refs.popUpParent[1], "SpPopUp", kSpW, kSpH, 0, -40);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    Header(pop, kSpH, "SP 구매");
    eng::Node* close = ui::Centered(pop, "CloseBtn", 96, 96, kSpW * 0.5f - 60, kSpH * 0.5f - 50);
    boxes.spExitBtn = ui::AddButton(close, "Sprite/UI/close.svg");
    boxes.spExitBtn->onClick.AddListener([&boxes] { boxes.SpExitBtnDown(); });
    // ShowPool writes the real numbers over this text; its cap comes from kPoolMax, while the 25
    // here is typed in.
    mgr.spPopUpPointText = TextAt(pop, "PointText", "보유 SP 0 / 25", 60, 108, 840, 70, 40, kTitle,
                                  eng::TextAnchor::MiddleCenter);
    mgr.spPopUpPointText->bold = true;

    // The confirmation: one row per currency with points pending, Yes and No.
    eng::Node* judge = ui::Place(pop, "JudgePopUp", 40, 790, 880, 440);
    ui::AddImage(judge, "Sprite/UI/panel_inner.svg");
    TextAt(judge, "Title", "구매 확인", 0, 10, 880, 60, 40, kTitle, eng::TextAnchor::MiddleCenter)->bold = true;
    eng::Node* rows = ui::Place(judge, "Rows", 40, 76, 800, 230);
    // Three rows of 70 with two gaps of 8 need 226 of the 230 available, so the confirmation fits
    // with all currencies in it.
    ui::AddVerticalLayout(rows, 8);
    std::array<eng::Node*, 3> groups{};
    for (int b = 0; b < 3; ++b) groups[static_cast<size_t>(b)] = BuildJudgeRow(rows, kBoxes[b]);
    boxes.jud_noBtn = ui::AddTextButton(ui::Place(judge, "NoBtn", 120, 318, 300, 100), "Sprite/UI/btn_grey.svg", "취소");
    boxes.jud_noBtn->onClick.AddListener([&boxes] {
        Sfx("UIButton");
        boxes.JudNoBtnDown();
    });
    boxes.jud_okBtn = ui::AddTextButton(ui::Place(judge, "OkBtn", 460, 318, 300, 100), "Sprite/UI/btn_green.svg", "구매");
    SkillManager* m = &mgr;
    boxes.jud_okBtn->onClick.AddListener([&boxes, m] { boxes.JudYesBtnDown(m); });
    judge->SetActive(false);
    boxes.judgePopUp = judge;

    // The node is kept, not the label, as the hint is switched as a whole. It covers 860 to 1060
    // from the top, inside the confirmation's 790 to 1230, so the two would overlap if shown
    // together.
    boxes.hintObj = TextAt(pop, "Hint", "+ 버튼으로 살 SP를 고르면\n한꺼번에 계산할 수 있어요!", 40, 860, 880, 200, 36,
                           kSoft, eng::TextAnchor::MiddleCenter)
                        ->GetNode();

    // The three boxes side by side.
    eng::Node* boxGroup = ui::Place(pop, "BoxGroup", 30, 190, 900, 580);
    for (int b = 0; b < 3; ++b) {
        const BoxLook& look = kBoxes[b];
        // Steps of 305 leave 15 between boxes 290 wide; the third ends at 610 + 290 = 900, the
        // group's full width.
        eng::Node* node = ui::Place(boxGroup, look.node, 305.f * static_cast<float>(b), 0, 290, 580);
        auto* box = node->AddComponent<TradeBoxController>();
        // The enum's values have to follow the order of kBoxes for this cast to give the right
        // currency.
        box->boxType = static_cast<TradeBoxController::Type>(b);
        TextAt(node, "Name", look.name, 0, 0, 290, 50, 36, kTitle, eng::TextAnchor::MiddleCenter)->bold = true;
        ui::AddImage(ui::Place(node, "Picture", 15, 52, 260, 240), look.picture);
        ui::AddImage(ui::Place(node, "PricePlate", 20, 304, 250, 72), "Sprite/UI/name_plate.svg");
        ui::AddImage(ui::Place(node, "Currency", 32, 315, 50, 50), look.currency)->preserveAspect = true;
        // The box keeps its two labels directly, unlike a skill row, which finds its own by name.
        box->priceText = TextAt(node, "PriceText", "", 84, 304, 176, 72, 34, eng::Color::White(),
                                eng::TextAnchor::MiddleCenter);
        box->priceText->bold = true;
        box->spText = TextAt(node, "SpText", "(0 / 0)", 0, 384, 290, 50, 32, kTitle, eng::TextAnchor::MiddleCenter);
        ui::AddButton(ui::Place(node, "ChaBtn", 40, 450, 100, 100), "Sprite/UI/btn_minus.svg")
            ->onClick.AddListener([box, &boxes] { box->ChaBtnDown(&boxes); });
        ui::AddButton(ui::Place(node, "PlusBtn", 150, 450, 100, 100), "Sprite/UI/btn_plus.svg")
            ->onClick.AddListener([box, &boxes] { box->PlusBtnDown(&boxes); });

        // Each box knows all three confirmation rows, but writes its texts through the two labels
        // of its own row, set just below.
        box->mileGroup = groups[0];
        box->goldGroup = groups[1];
        box->gemGroup = groups[2];
        eng::Node* own = groups[static_cast<size_t>(b)];
        box->group_spText = own->Find("SpText")->GetComponent<eng::Label>();
        box->group_priceText = own->Find("PriceText")->GetComponent<eng::Label>();
        boxes.tradeBoxCtrlArr[static_cast<size_t>(b)] = box;
    }

    // The message box, over everything in the pop-up; its first child is its text.
    eng::Node* notice = ui::Centered(pop, "NoticePop", 760, 220, 0, -330);
    // Over the confirmation, letting its buttons be pressed through it.
    ui::AddImage(notice, "Sprite/UI/popup_notice.svg")->raycastTarget = false;
    ui::AddLabel(ui::Centered(notice, "Text", 700, 180), "", 36, ui::kInk)->bold = true;
    notice->SetActive(false);
    boxes.noticePop = notice;

    // The pop-up is hidden as a whole only after its parts are built; the confirmation and the
    // notice keep their own inactive state, so showing the pop-up does not bring them up.
    boxes.spPopUp = pop;
    pop->SetActive(false);
}

// ---- the buff panel --------------------------------------------------------------------------------

// The panel's picture (620 x 170: the tab at its left end up to x = 76, the body
// from 70 to 610) is drawn at this scale, so it fits in the band of street wall
// above the counter's right end.
constexpr float kPanelScale = 0.532f;
// The band's middle: slid in, the panel lies over the wall between the town and the
// counter, clear of the counter's buttons (the lottery's ticket, the bags) and of the
// guest on the left.
constexpr float kPanelMidY = 650;
// In screen units this gives a panel of about 329.8 by 90.4 with a tab of 40.4. Sizes inside the
// panel are written in the picture's units and multiplied by the same scale, so a new scale moves
// everything together.
constexpr float kPanelW = 620 * kPanelScale, kPanelH = 170 * kPanelScale, kTabW = 76 * kPanelScale;
constexpr float kTabTouchExtra = 24;

void BuildBuffPanel(GameSceneRefs& refs, SkillManager& mgr) {
    // At the screen's right edge just above the counter; the mask keeps the part slid
    // out of sight from showing in a wide window's margin.
    eng::Node* area =
        ui::Place(refs.pastryCanvas, "BuffArea", 1080 - kPanelW, kPanelMidY - kPanelH * 0.5f, kPanelW, kPanelH);
    refs.btnGroup.push_back(area);
    area->AddComponent<eng::RectMask>();
    const float closedX = kPanelW - kTabW - 2;
    eng::Node* panel = ui::Centered(area, "BuffPanel", kPanelW, kPanelH, closedX, 0);
    eng::Button* button = ui::AddButton(panel, "Sprite/UI/buff_panel.svg");
    panel->AddComponent<eng::RightSideController>();
    auto* buff = panel->AddComponent<BuffCheckManager>();
    buff->skillMgr = &mgr;
    buff->btn = button;
    buff->openX = 0;
    buff->closedX = closedX;

    const float s = kPanelScale;
    // The tab is small: its touch area reaches a little further, over the counter's
    // wood beside it and the panel's whole height.
    eng::Node* tabHit = ui::Place(panel, "TabHit", -kTabTouchExtra, 0, kTabTouchExtra + kTabW + 8, kPanelH);
    tabHit->color = eng::Color::Clear();
    ui::AddImage(tabHit, "");
    eng::Node* arrow = ui::Place(panel, "arrow", 22 * s, 50 * s, 44 * s, 64 * s);
    ui::AddImage(arrow, "Sprite/UI/buff_arrow.svg")->raycastTarget = false;
    arrow->localScale = {-1, 1, 1};  // out at the edge: it points in
    // The arrow is the tab's look: greyed while a pop-up's dimmer covers the tab.
    button->targetGraphic = arrow->GetComponent<eng::Image>();
    button->transition = eng::Selectable::Transition::ColorTint;

    // Five icons on the body, each with its glow (off) and its skill's picture (dark).
    const float icon = 98 * s, step = 104 * s;
    eng::Node* layer = ui::Place(panel, "BuffLayer", 86 * s, 10 * s, 5 * step, 144 * s);
    for (int k = 0; k < BuffCheckManager::kIcons; ++k) {
        eng::Node* node = ui::Place(layer, fmt::format("Buff{}", k), step * static_cast<float>(k), (144 * s - icon) * 0.5f,
                                    icon, icon);
        eng::Image* glow = ui::AddImage(node, "Sprite/Skill/buff_glow.svg");
        glow->raycastTarget = false;
        glow->SetEnabled(false);
        node->AddComponent<BuffIconAnimation>()->SetEnabled(false);
        eng::Node* inner = ui::Centered(node, "Icon", icon * 0.86f, icon * 0.86f);
        ui::AddImage(inner, fmt::format("Sprite/Skill/skill{}_on.svg", k))->raycastTarget = false;
        inner->color = eng::Color::FromBytes(0x2A, 0x2A, 0x2A);
    }
}

}  // namespace

void BuildSkills(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    eng::Node* node = refs.managers->AddChild("SkillManager");
    auto* mgr = node->AddComponent<SkillManager>(refs.stall);
    auto* boxes = node->AddComponent<TradeBoxManager>();
    boxes->gameMgr = refs.gameManager;
    mgr->tradeBoxMgr = boxes;
    mgr->shell = refs.uiManager;
    boxes->skillMgr = mgr;
    BuildSkillPopUp(refs, *mgr, *boxes);
    BuildSpPopUp(refs, *mgr, *boxes);
    BuildBuffPanel(refs, *mgr);
}

}  // namespace bs
