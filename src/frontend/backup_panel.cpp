/*
 * Runs a one-step export and a two-step import. Import reads the file into pending_ and swaps the
 * action buttons for a question; Yes then applies that copy, and No drops it. Results and refusals
 * are reported through Status.
 */
#include "frontend/backup_panel.h"

#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace bs {

namespace {
const eng::Color kGood = eng::Color::FromBytes(0x3C, 0x8A, 0x3C);
const eng::Color kBad = eng::Color::FromBytes(0xC8, 0x40, 0x2E);
}  // namespace

// Opening the panel again drops an unanswered question, so Yes cannot apply a backup picked on an
// earlier visit.
void BackupPanel::OnEnable() {
    pending_.reset();
    Show(confirmArea, false);
    Show(actions, true);
    // Only an empty field receives the default; a path typed earlier survives reopening.
    if (pathField && pathField->Text().empty()) pathField->SetTextWithoutNotify(backup::DefaultPath().string());
    if (statusText) statusText->SetText("");
}

void BackupPanel::Status(const std::string& text, bool ok) {
    if (!statusText) return;
    statusText->SetText(text);
    statusText->GetNode()->color = ok ? kGood : kBad;
}

void BackupPanel::ExportBtnDown() {
    Sfx("UIButton");
    std::string typed = pathField ? pathField->Text() : std::string{};
    backup::Outcome out = backup::Export(backup::ResolvePath(typed));
    Status(out.message, out.ok);
}

void BackupPanel::ImportBtnDown() {
    Sfx("UIButton");
    std::string typed = pathField ? pathField->Text() : std::string{};
    std::string why;
    // Yes works from this result and does not look at the path field again.
    pending_ = backup::Read(backup::ResolvePath(typed), &why);
    if (!pending_) {
        Status(why, false);
        return;
    }
    // The keep-copy is promised only when there is progress to keep.
    if (confirmText)
        confirmText->SetText("지금의 진행을 이 백업으로 바꿀까요?\n" + backup::Describe(pending_->summary) +
                             (backup::HasProgress()
                                  ? "\n지금의 진행은 " + std::string(backup::kBeforeImportName) + " 에 보관됩니다."
                                  : std::string()));
    Show(actions, false);
    Show(confirmArea, true);
    if (statusText) statusText->SetText("");
}

void BackupPanel::YesBtnDown() {
    Sfx("UIButton");
    // Without a pending backup, a press does nothing beyond the click sound.
    if (!pending_) return;
    backup::Outcome out = backup::Import(*pending_);
    // Cleared after a failed import too, so trying again means reading the file anew through
    // ImportBtnDown.
    pending_.reset();
    Show(confirmArea, false);
    Show(actions, true);
    Status(out.message, out.ok);
    if (out.ok) Sfx("GetReward");
}

void BackupPanel::NoBtnDown() {
    Sfx("UIButton");
    pending_.reset();
    Show(confirmArea, false);
    Show(actions, true);
    Status("가져오지 않았습니다. 진행은 그대로입니다.", true);
}

}  // namespace bs
