#pragma once
// The title's cloud pop-up: the save backup panel. The player names a file (the
// data folder's "bungeo-backup.json" unless they type another), then exports the
// whole save to it or imports it back. An import shows what the backup holds and
// asks first; only a backup that passed every check can be confirmed. Every
// outcome is one line in the status text.

#include <optional>

#include "frontend/save_backup.h"
#include "platform/component.h"

namespace eng {
class Button;
class InputField;
class Label;
}  // namespace eng

namespace bs {

class BackupPanel : public eng::Component {
public:
    eng::InputField* pathField = nullptr;
    eng::Label* statusText = nullptr;
    eng::Node* confirmArea = nullptr;   ///< the question with Yes / No
    eng::Label* confirmText = nullptr;
    eng::Node* actions = nullptr;       ///< export and import, hidden while asking

    void ExportBtnDown();
    void ImportBtnDown();
    void YesBtnDown();
    void NoBtnDown();
    /// A backup is waiting for the player's answer.
    bool Asking() const { return pending_.has_value(); }

    /// Shown: a fresh panel with the default file, nothing pending.
    void OnEnable() override;

private:
    void Status(const std::string& text, bool ok);
    std::optional<backup::Backup> pending_;
};

}  // namespace bs
