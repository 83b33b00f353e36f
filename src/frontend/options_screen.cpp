/*
 * Builds the options pop-up under the first pop-up parent and connects it to an OptionManager.
 * BuildOptions creates the manager first and hands it the shell, sound manager and wallet, then
 * walks the OptionTabs list: each entry gets a tab button, a page node and a call to its page
 * builder. The page builders stack rows through the shared row helpers and store the elements the
 * manager needs in its public fields. Switch rows register themselves with the manager and keep
 * only an index, so a press travels from the button to Flip and from there to the row's apply
 * function. The language row is the exception: its own component handles the choice and repaints
 * its buttons.
 */
#include "frontend/options_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/comfort.h"
#include "core/game_scene.h"
#include "core/language.h"
#include "core/pause_game.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "frontend/option_manager.h"
#include "platform/helpers/pop_up_animation.h"
#include "platform/node.h"
#include "platform/services/json_store.h"
#include "platform/services/language.h"
#include "platform/services/services.h"
#include "platform/services/system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/utf8.h"
#include "platform/ui/vertical_layout_group.h"

namespace bs {

namespace {

constexpr float kPopW = 920, kPopH = 1000;
constexpr float kPageW = 820, kPageH = 640;
// A tab's title keeps this far from the tab's sides (its border is about 5 wide).
constexpr float kTabTextInset = 12;
// Leaves 20 units on either side of an 820 wide page, the same as the side padding BuildOptions
// gives the page's column.
constexpr float kRowW = 780;

// The row that shows this text is filled once, while the pop-up is being built. Without a file
// store it shows a Korean "unknown" text instead of a path.
std::string DataFolderText() {
    eng::JsonStore* files = eng::GetServices().files;
    return files ? files->DataDir().string() : std::string("(알 수 없음)");
}

// ---- the language row ----------------------------------------------------------------------------

// The two language buttons: the one in use is yellow, the other grey, whichever way
// the language was chosen (here, or --lang for the session).
class LanguageButtons : public eng::Component {
public:
    struct Entry {
        std::string code;
        eng::Image* image = nullptr;
    };
    std::vector<Entry> entries;

    void Choose(const std::string& code) {
        language::Choose(code);
        Look();
    }
    // Repaints on enabling because the language may have changed while the row was hidden. Before
    // AddLanguageRow has filled the entries the loop has nothing to paint.
    void OnEnable() override { Look(); }

private:
    void Look() {
        for (const Entry& e : entries)
            if (e.image)
                e.image->SetSprite(e.code == eng::language::Code() ? "Sprite/UI/btn_yellow_small.svg"
                                                                   : "Sprite/UI/btn_grey_small.svg");
    }
};

// ---- the four pages -----------------------------------------------------------------------------

void BuildSoundPage(eng::Node* page, OptionManager& om) {
    om.soundLayer = page;
    // The callback looks up om.sound when it runs, not when the row is built. The flag is set
    // before the null check, so isBGM follows the switch even without a sound manager. Note the
    // inversion: switch on means mute off.
    int bgm = AddSwitchRow(page, "BgmRow", "배경음악", om, PrefKey::IsBGM, true, [&om](bool on) {
        om.isBGM = on;
        if (om.sound) om.sound->MuteBGM(!on);
    });
    int sfx = AddSwitchRow(page, "SfxRow", "효과음", om, PrefKey::IsSFX, true, [&om](bool on) {
        om.isSFX = on;
        if (om.sound) om.sound->MuteSFX(!on);
    });
    // The pictures are fetched by index only after both rows exist; a reference into the vector
    // taken after the first row could dangle once the second is added.
    om.sound_bgmBtnImg = om.switches[static_cast<size_t>(bgm)].image;
    om.sound_sfxBtnImg = om.switches[static_cast<size_t>(sfx)].image;
    // On the page the options open on, and named in both languages, so a player who
    // reads no Korean finds it first.
    AddLanguageRow(page);
}

void BuildAccountPage(eng::Node* page, OptionManager& om) {
    om.accountLayer = page;
    AddTextRow(page, "Info", "진행 상황은 이 컴퓨터의 저장 폴더에 바로바로 저장됩니다.", 36, 120);
    // AddTextRow puts the label on the row node itself, which is why it can be fetched straight
    // from the returned node.
    AddTextRow(page, "FolderTitle", "저장 폴더", 36, 60)->GetComponent<eng::Label>()->bold = true;
    AddTextRow(page, "FolderText", DataFolderText(), 28, 110);
    AddTextRow(page, "BackupHint",
               "다른 컴퓨터로 옮기거나 따로 보관하려면\n타이틀 화면의 [저장 백업] 에서\n파일 하나로 내보내고 가져올 수 있어요.", 32,
               200);
}

void BuildCsPage(eng::Node* page, OptionManager& om) {
    om.csLayer = page;
    AddTextRow(page, "Info",
               "게임에 문제가 생기셨나요?\n저장 폴더의 log.txt 에 게임이 겪은 일이 적혀 있습니다.\n문의하실 때 함께 보내 주시면\n빨리 도와드릴 수 있어요.",
               34, 260);
    AddTextRow(page, "Version", fmt::format("게임 버전 v.{}", eng::AppVersion()), 32, 70);
    AddTextRow(page, "Thanks", "붕어빵 가게를 찾아 주셔서 고맙습니다!", 34, 90);
}

void BuildCouponPage(eng::Node* page, OptionManager& om) {
    om.couponLayer = page;
    AddTextRow(page, "Info", "쿠폰 코드를 입력하고 [받기] 를 눌러 주세요.\n쿠폰은 한 번만 받을 수 있어요.", 34, 150);
    eng::Node* fieldRow = page->AddChild("FieldRow");
    fieldRow->sizeDelta = {kRowW, 130};
    om.couponField = ui::AddInputField(ui::Centered(fieldRow, "CouponField", 640, 96), "Sprite/UI/input_field.svg",
                                       "쿠폰 코드", 38, ui::kInk, eng::InputField::ContentType::Standard, 40);
    eng::Node* btnRow = page->AddChild("BtnRow");
    btnRow->sizeDelta = {kRowW, 150};
    om.couponRewardBtn = ui::AddTextButton(ui::Centered(btnRow, "GetBtn", 320, 110), "Sprite/UI/btn_yellow.svg", "받기", 46);
}

// The rows with nothing to do at once still pass an empty lambda rather than an empty
// std::function, which would throw std::bad_function_call if it were invoked.
void BuildComfortPage(eng::Node* page, OptionManager& om) {
    // Parts read these choices when they act (core/comfort.h); only the text size
    // has something to do at once.
    AddSwitchRow(page, "AutoPauseRow", "자동 일시 정지", om, PrefKey::AutoPause, true, [](bool) {});
    AddSwitchRow(page, "ReadyChimeRow", "다 익으면 알림음", om, PrefKey::ReadyChime, true, [](bool) {});
    AddSwitchRow(page, "LargeTextRow", "큰 글씨", om, PrefKey::LargeText, false,
                 [](bool on) { comfort::Apply(PrefKey::LargeText, on); });
    AddTextRow(page, "Hint", "영업 중에 창을 벗어나면 일시 정지 창이 열려요.\n키보드 조작은 F1 에서 볼 수 있어요.", 32, 130);
}

// ---- the tab bar -----------------------------------------------------------------------------------

eng::Node* BuildTab(eng::Node* bar, const OptionTab& tab, float w, int fontSize, OptionManager& om, int index) {
    eng::Node* t = bar->AddChild(tab.name + "Tap");
    t->sizeDelta = {w, 110};
    auto* img = ui::AddImage(t, om.offTapSprite);
    auto* btn = t->AddComponent<eng::Button>();
    btn->transition = eng::Selectable::Transition::None;
    btn->onClick.AddListener([&om, index] { om.ShowTab(index); });
    // This effect moves the tab's first child, so Face has to be added before any other child of
    // the tab.
    t->AddComponent<OptionTapBtnAnim>();
    // The face moves down while pressed: the icon and the label together.
    eng::Node* face = ui::Stretched(t, "Face");
    // The icon over the title: beside it, a four-letter title would have to be too
    // small to read and would still touch the tab's edge.
    ui::AddImage(ui::Pinned(face, "Icon", 44, 44, {0.5f, 1}, 0, -10), tab.icon)->preserveAspect = true;
    // The bar shares its width among the tabs: the longest title decides how large
    // every title may be, so all of them fit on one line clear of the edges.
    ui::AddLabel(ui::Pinned(face, "Text", w - kTabTextInset * 2, 46, {0.5f, 0}, 0, 8), tab.title, fontSize)->bold = true;
    // The page does not exist yet; BuildOptions fills in the layer right after this call.
    om.tabs.push_back({img, nullptr});
    return t;
}

}  // namespace

// The order matters beyond the look of the bar: the first entry is the page left visible, and
// BuildOptions picks the first four tab pictures by position.
std::vector<OptionTab> OptionTabs() {
    return {
        {"Sound", "사운드", "Sprite/UI/tab_icon_sound.svg", BuildSoundPage},
        {"Account", "계정", "Sprite/UI/tab_icon_account.svg", BuildAccountPage},
        {"Cs", "고객센터", "Sprite/UI/tab_icon_cs.svg", BuildCsPage},
        {"Coupon", "쿠폰", "Sprite/UI/tab_icon_coupon.svg", BuildCouponPage},
        {"Comfort", "편의", "Sprite/UI/tab_icon_comfort.svg", BuildComfortPage},
    };
}

int AddSwitchRow(eng::Node* page, const std::string& name, std::string_view label, OptionManager& om,
                 std::string_view key, bool defaultOn, std::function<void(bool on)> apply) {
    eng::Node* row = page->AddChild(name);
    row->sizeDelta = {kRowW, 130};
    ui::AddLabel(ui::Place(row, "Label", 30, 20, 480, 90), label, 42, ui::kInk, eng::TextAnchor::MiddleLeft)->bold = true;
    // The switch starts at 780 - 30 - 180 = 570 and ends 30 short of the row's right side; the
    // label ends at 510, leaving 60 between them.
    eng::Node* sw = ui::Place(row, "Switch", kRowW - 30 - 180, 20, 180, 90);
    // Every switch is created with the on picture, even one that defaults to off, since the stored
    // choice is not read here.
    eng::Button* btn = ui::AddButton(sw, om.onBtnSprite);
    OptionManager::Switch s;
    s.key = std::string(key);
    s.defaultOn = defaultOn;
    s.image = sw->GetComponent<eng::Image>();
    s.apply = std::move(apply);
    int index = om.AddSwitch(std::move(s));
    // The index is captured instead of a pointer to the Switch, because later rows can make the
    // vector move its elements. The manager is captured by reference and must outlive the button's
    // use.
    btn->onClick.AddListener([&om, index] { om.Flip(index); });
    return index;
}

void AddLanguageRow(eng::Node* page) {
    eng::Node* row = page->AddChild("LanguageRow");
    row->sizeDelta = {kRowW, 130};
    ui::AddLabel(ui::Place(row, "Label", 30, 20, 330, 90), "언어 · Language", 38, ui::kInk, eng::TextAnchor::MiddleLeft)
        ->bold = true;
    auto* buttons = row->AddComponent<LanguageButtons>();
    constexpr float kBtnW = 190, kGap = 10;
    // Sized for two buttons: x starts at 780 - 30 - 380 - 10 = 360, where the label ends, and the
    // second button runs from 560 to 750. A third would start at 760 and run past the row's 780.
    float x = kRowW - 30 - kBtnW * 2 - kGap;
    for (const language::Choice& c : language::Choices()) {
        std::string code(c.code);
        // Korean and English get fixed, capitalised node names; another code is used as it stands,
        // so "ja" would give "jaBtn".
        std::string name = code == "ko" ? "KoBtn" : code == "en" ? "EnBtn" : code + "Btn";
        eng::Button* btn = ui::AddTextButton(ui::Place(row, name, x, 25, kBtnW, 80), "Sprite/UI/btn_grey_small.svg",
                                             c.name, 36);
        buttons->entries.push_back({code, btn->GetNode()->GetComponent<eng::Image>()});
        // The code is captured by value, since the local string is gone by the time the button is
        // pressed.
        btn->onClick.AddListener([buttons, code] {
            Sfx("UIButton");
            buttons->Choose(code);
        });
        x += kBtnW + kGap;
    }
}

eng::Node* AddTextRow(eng::Node* page, const std::string& name, std::string_view text, int fontSize, float height) {
    eng::Node* row = page->AddChild(name);
    row->sizeDelta = {kRowW, height};
    ui::AddLabel(row, text, fontSize);
    return row;
}

// The managers node, the stall and the first pop-up parent are used without a check, so the steps
// that create them must run first. The manager keeps a pointer to the wallet inside the stall, so
// the stall must outlive its use.
void BuildOptions(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    auto* om = refs.managers->AddChild("OptionManager")->AddComponent<OptionManager>();
    om->shell = refs.uiManager;
    om->sound = refs.soundManager;
    om->wallet = &refs.stall->wallet;

    eng::Node* pop = ui::Centered(refs.popUpParent[0], "OptionPopUp", kPopW, kPopH, 0, -40);
    ui::AddImage(pop, "Sprite/UI/popup_medium.svg");
    pop->AddComponent<eng::PopUpAnimation>();
    // Reading the options is no reason for a guest to lose patience.
    pop->AddComponent<TimeCheck>(refs.stall, refs.uiManager);
    pop->SetActive(false);
    om->popUp = pop;

    ui::AddImage(ui::Centered(pop, "Header", 600, 122, 0, kPopH * 0.5f - 16), "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Centered(pop, "Title", 560, 100, 0, kPopH * 0.5f - 12), "설정", 54, eng::Color::White())->bold = true;
    ui::AddButton(ui::Centered(pop, "ExitBtn", 96, 96, kPopW * 0.5f - 70, kPopH * 0.5f - 40), "Sprite/UI/close.svg")
        ->onClick.AddListener([om] { om->ExitBtnDown(); });

    std::vector<OptionTab> tabs = OptionTabs();
    const float barW = kPageW, spacing = 10;
    // With five tabs this is (820 - 10 * 4) / 5 = 156. The longest title has four letters, so the
    // size below is (156 - 24) / 4.2 = 31.4, cut to 31, which is also the upper limit.
    const float tabW = (barW - spacing * static_cast<float>(tabs.size() - 1)) / static_cast<float>(tabs.size());
    size_t longest = 1;
    for (const OptionTab& t : tabs) longest = std::max(longest, eng::utf8::Count(t.title));
    // Hangul is about as wide as its size; a little room to spare.
    const int titleSize =
        std::min(31, static_cast<int>((tabW - kTabTextInset * 2) / (static_cast<float>(longest) + 0.2f)));
    // The bar covers heights 275 to 385 from the pop-up's centre and the pages -380 to 260, so 15
    // units separate them. A change to either height needs its offset changed too.
    eng::Node* bar = ui::Centered(pop, "TapBar", barW, 110, 0, 330);
    ui::AddHorizontalLayout(bar, spacing);
    eng::Node* pages = ui::Centered(pop, "Pages", kPageW, kPageH, 0, -60);
    ui::AddImage(pages, "Sprite/UI/panel_inner.svg");
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const OptionTab& tab = tabs[static_cast<size_t>(i)];
        BuildTab(bar, tab, tabW, titleSize, *om, i);
        eng::Node* page = ui::Stretched(pages, tab.name + "Layer");
        ui::AddVerticalLayout(page, 6, eng::Padding(20, 20, 24, 20), eng::TextAnchor::UpperCenter);
        // back() is the entry BuildTab has just pushed, so this must follow that call within the
        // same pass.
        om->tabs.back().layer = page;
        // An entry without a builder is allowed and gives an empty page.
        if (tab.build) tab.build(page, *om);
        // Only the first page starts active, matching the manager's current tab, which starts at
        // 0.
        page->SetActive(i == 0);
    }
    // Taken by position, not by name: an entry inserted among the first four would shift these
    // pictures to the wrong tabs, so new tabs belong after the coupon. A shorter list leaves the
    // rest null.
    om->soundTapImage = om->tabs.size() > 0 ? om->tabs[0].tapImage : nullptr;
    om->accountTapImage = om->tabs.size() > 1 ? om->tabs[1].tapImage : nullptr;
    om->csTapImage = om->tabs.size() > 2 ? om->tabs[2].tapImage : nullptr;
    om->couponTapImage = om->tabs.size() > 3 ? om->tabs[3].tapImage : nullptr;

    // Created empty and handed to the manager; it sits at -430, below the pages, whose lower edge
    // is at -380.
    om->versionText = ui::AddLabel(ui::Centered(pop, "VersionText", 800, 60, 0, -kPopH * 0.5f + 70), "", 32);
}

}  // namespace bs
