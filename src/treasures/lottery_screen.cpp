// The lottery's screens: its button on the counter, the lottery area of the
// confirm pop-up with the odds button, the odds pop-up and the scratch card.

#include "treasures/lottery_screen.h"

#include <fmt/format.h>

#include "core/data_base_manager.h"
#include "core/game_scene.h"
#include "core/pause_game.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/helpers/ui_touch_listener.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "treasures/lottery_manager.h"
#include "treasures/lottery_scratch.h"

namespace bs {

namespace {

const eng::Color kTitle = eng::Color::FromBytes(0x54, 0x34, 0x30);
const eng::Color kSoft = eng::Color::FromBytes(0x80, 0x5F, 0x55);
const eng::Color kLotto = eng::Color::FromBytes(0xD8, 0x4A, 0x5A);

// The card's picture (760 x 480) is drawn 1.25 times its size; its window for the
// cover and the rank lies at (60, 110), 640 x 300, of the picture.
constexpr float kCardScale = 1.25f;
constexpr float kCardW = 760 * kCardScale, kCardH = 480 * kCardScale;
constexpr float kWindowX = 60 * kCardScale, kWindowY = 110 * kCardScale;
constexpr float kWindowW = 640 * kCardScale, kWindowH = 300 * kCardScale;
// A fingertip's width, and a soft edge a third of it.
constexpr int kScratchRadius = 34, kSoftEdge = 12;

eng::Label* TextAt(eng::Node* parent, const std::string& name, std::string_view text, float w, float h, float dx,
                   float dy, int size, eng::Color color = ui::kInk) {
    return ui::AddLabel(ui::Centered(parent, name, w, h, dx, dy), text, size, color);
}

std::string Percent(float p) { return fmt::format("{:g}%", p); }

// ---- the button on the counter ---------------------------------------------------------------

void BuildButton(GameSceneRefs& refs, LottoManager& lotto) {
    // On the counter's free wood right of the stock plate.
    eng::Node* btn = ui::Place(refs.pastryCanvas, "LottoBtn", 840, 765, 110, 110);
    lotto.btnImage = ui::AddImage(btn, lotto.lotIconSpriteArr[0]);
    lotto.btnImage->raycastTarget = false;
    eng::Node* hit = ui::Stretched(btn, "hitBox");
    lotto.hitBox = ui::AddHitBox(hit);
    lotto.hitBox->onClick.AddListener([&lotto] { lotto.LottoBtnDown(); });
    // One of the main screen's buttons the tutorial keeps out of the way.
    refs.btnGroup.push_back(btn);

    // The stamp leans as its picture does; the word on it keeps a white rim to read
    // over the ticket.
    eng::Node* sold = ui::Centered(btn, "SoldOutText", 130, 70, 0, -4);
    ui::AddImage(sold, "Sprite/UI/soldout_stamp.svg")->raycastTarget = false;
    eng::Node* word = ui::Stretched(sold, "Text");
    word->localRotation = {0, 0, 12};
    ui::AddLabel(word, "매진", 32, eng::Color::FromBytes(0xC0, 0x3A, 0x30))->bold = true;
    word->AddComponent<eng::Outline>(eng::Color::White(), eng::Vec2{3, 3});
    sold->SetActive(false);
    lotto.soldOutText = sold;

    eng::Node* badge = ui::Pinned(btn, "CardBadge", 44, 44, {1, 1}, -8, -8);
    ui::AddImage(badge, "Sprite/Lotto/badge.svg")->raycastTarget = false;
    badge->SetActive(false);
    lotto.cardBadge = badge;
}

// ---- the confirm pop-up's lottery area and the odds pop-up ----------------------------------------

void BuildConfirmArea(UIManager& ui, LottoManager& lotto) {
    eng::Node* area = ui.judge_LottoArea;
    if (!area) return;
    lotto.area = area;
    TextAt(area, "NameText", "행운의 복권", 600, 80, 0, 180, 46, kTitle)->bold = true;
    eng::Node* icon = ui::Centered(area, "icon", 64, 80, -60, 100);
    lotto.priceIcon = ui::AddImage(icon, ui.iconArr[1]);
    lotto.priceIcon->preserveAspect = true;
    lotto.priceText = ui::AddLabel(ui::Centered(area, "GemText", 160, 70, 60, 100), "", 44, ui::kInk,
                                   eng::TextAnchor::MiddleLeft);
    lotto.priceText->bold = true;
    TextAt(area, "QuestionText", "구매하시겠습니까?", 700, 70, 0, 20, 40);
    TextAt(area, "InfoText", "복권은 하루에 한 장만 살 수 있어요.", 700, 50, 0, -60, 30, kSoft);
    // The odds, at the pop-up's top-right corner.
    eng::Node* odds = ui::Centered(area, "PersentBtn", 84, 84, 330, 210);
    ui::AddButton(odds, "Sprite/UI/btn_info.svg")->onClick.AddListener([&lotto] { lotto.PercentPopUp(); });
    if (eng::Node* no = ui.judgePopUp ? ui.judgePopUp->Find("NoBtn") : nullptr)
        lotto.noBtn = no->GetComponent<eng::Button>();
}

void BuildPercentPopUp(GameSceneRefs& refs, LottoManager& lotto) {
    // Over the confirmation: the same tier, later in its group.
    eng::Node* root = ui::Stretched(refs.popUpParent[2], "LottoPersentPopUp");
    eng::Node* back = ui::Dimmer(root, "Back");
    eng::Button* backBtn = ui::AddHitBox(back);
    backBtn->onClick.AddListener([&lotto] { lotto.PercentPopUp(); });

    constexpr float kW = 820, kH = 1000;
    eng::Node* pop = ui::Centered(root, "PopUp", kW, kH);
    ui::AddImage(pop, "Sprite/UI/popup_medium.svg");
    eng::Node* header = ui::Centered(pop, "Header", 560, 120, 0, kH * 0.5f - 30);
    ui::AddImage(header, "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Stretched(header, "Title"), "복권 당첨 확률", 50, eng::Color::White())->bold = true;

    const auto& v = DataBaseManager::Values();
    for (int k = 0; k < LottoManager::kRanks; ++k) {
        const auto i = static_cast<size_t>(k);
        eng::Node* row = ui::Centered(pop, fmt::format("Row{}", k), 700, 96, 0, 300.f - 106.f * static_cast<float>(k));
        ui::AddImage(row, "Sprite/Lotto/odds_row.svg");
        eng::Label* rank = TextAt(row, "RankText", fmt::format("{}등", k + 1), 100, 80, -296, 4, 36, kLotto);
        rank->bold = true;
        ui::AddLabel(ui::Place(row, "PersentText", 120, 8, 180, 80), Percent(v.lottoPercent[i]), 36, kTitle,
                     eng::TextAnchor::MiddleLeft);
        ui::AddImage(ui::Place(row, "GemIcon", 380, 18, 40, 50), "Sprite/Icon/gem.svg")->preserveAspect = true;
        ui::AddLabel(ui::Place(row, "RewardText", 430, 8, 240, 80),
                     fmt::format("보석 {}개", UIManager::GetThousandCommaText(v.lottoReward[i])), 36, kTitle,
                     eng::TextAnchor::MiddleLeft)
            ->bold = true;
    }
    TextAt(pop, "PriceText",
           fmt::format("한 장에 보석 {}개, 또는 복권 1장", UIManager::GetThousandCommaText(v.lottoPrice)), 720, 60,
           0, -330, 32, kSoft);
    ui::AddTextButton(ui::Centered(pop, "CloseBtn", 300, 110, 0, -420), "Sprite/UI/btn_green.svg", "확인")
        ->onClick.AddListener([&lotto] { lotto.PercentPopUp(); });
    root->SetActive(false);
    lotto.percentPopUp = root;
}

// ---- the scratch card ----------------------------------------------------------------------------

void BuildCard(GameSceneRefs& refs, LottoManager& lotto) {
    eng::Node* root = ui::Stretched(refs.popUpParent[1], "LottoTicket");
    // The game clock waits while the card is up (the association keeps it paused itself).
    root->AddComponent<TimeCheck>(refs.stall, refs.uiManager);
    ui::Dimmer(root, "Back");

    eng::Node* card = ui::Centered(root, "Card", kCardW, kCardH, 0, 80);
    ui::AddImage(card, "Sprite/Lotto/card.svg");
    eng::Label* title = ui::AddLabel(ui::Place(card, "Title", (kCardW - 620) * 0.5f, 47, 620, 90), "행운의 복권", 54, kLotto);
    title->bold = true;
    title->GetNode()->AddComponent<eng::Outline>(eng::Color::White(), eng::Vec2{3, 3});

    eng::Node* window = ui::Place(card, "Window", kWindowX, kWindowY, kWindowW, kWindowH);
    eng::Node* shiny = ui::Centered(window, "Shiny", 380, 380);
    ui::AddImage(shiny, "Sprite/Lotto/shiny.svg")->raycastTarget = false;
    eng::Label* grade = ui::AddLabel(ui::Centered(window, "GradeText", kWindowW, kWindowH), "1등", 170, kLotto);
    grade->bold = true;
    grade->GetNode()->AddComponent<eng::Outline>(eng::Color::White(), eng::Vec2{4, 4});

    // The mask covers the window; its texture is the cover, drawn over the rank.
    eng::Node* maskNode = ui::Stretched(window, "Mask");
    auto* mask = maskNode->AddComponent<ScratchMask>();
    mask->scratchRadius = kScratchRadius;
    mask->softEdge = kSoftEdge;
    mask->coverSprite = "Sprite/Lotto/cover.svg";
    mask->gradeText = grade;
    mask->shinyObj = shiny;
    mask->lottoManager = &lotto;
    eng::Node* cover = ui::Stretched(maskNode, "Cover");
    ui::AddImage(cover, "")->raycastTarget = false;
    mask->textureObj = cover;
    // Enter or Space rubs a stripe, for play without a mouse.
    auto* keys = maskNode->AddComponent<ScratchKeys>();
    keys->mask = mask;
    keys->card = root;
    auto* touch = maskNode->AddComponent<eng::UITouchListener>();
    touch->OnTouch.AddListener([mask](int x, int y) { mask->OnTouch(x, y); });
    // A scratch that clears something rustles, at most a few times a second.
    mask->OnScratch.AddListener([mask, last = -1.0]() mutable {
        const double now = mask->Time().time;
        if (last >= 0 && now - last < 0.25) return;
        last = now;
        Sfx("TouchBurn");
    });

    // How to play, on a plate of its own so it reads over any screen under the card.
    eng::Node* hint = ui::Centered(root, "Hint", 860, 140, 0, 80 - kCardH * 0.5f - 100);
    ui::AddImage(hint, "Sprite/UI/name_plate.svg")->raycastTarget = false;
    ui::AddImage(ui::Place(hint, "Coin", 24, 22, 96, 96), "Sprite/Lotto/coin.svg")->raycastTarget = false;
    ui::AddLabel(ui::Place(hint, "Text", 136, 10, 700, 120), "은색 부분을 문질러 긁어 보세요!\n70% 넘게 긁으면 결과가 나와요.",
                 36, ui::kCream, eng::TextAnchor::MiddleLeft)
        ->bold = true;

    root->SetActive(false);
    lotto.lottoTicket = root;
    lotto.scratchMask = mask;
}

void BuildNotice(GameSceneRefs& refs, LottoManager& lotto) {
    eng::Node* pop = ui::Centered(refs.popUpParent[3], "LottoNoticePopUp", 760, 220);
    ui::AddImage(pop, "Sprite/UI/popup_notice.svg");
    lotto.noticeText = TextAt(pop, "Text", "", 700, 180, 0, 0, 42);
    pop->SetActive(false);
    lotto.noticePopUp = pop;
}

}  // namespace

void BuildLottery(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    auto* lotto = refs.managers->AddChild("LottoManager")->AddComponent<LottoManager>(refs.stall);
    lotto->gameMgr = refs.gameManager;
    lotto->association = refs.association;
    lotto->shell = refs.uiManager;
    BuildButton(refs, *lotto);
    if (refs.uiManager) BuildConfirmArea(*refs.uiManager, *lotto);
    BuildPercentPopUp(refs, *lotto);
    BuildCard(refs, *lotto);
    BuildNotice(refs, *lotto);
}

}  // namespace bs
