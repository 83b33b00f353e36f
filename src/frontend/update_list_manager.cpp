/*
 * Loads the update table into the drop-down and shows the notes of the version chosen there. Awake
 * loads once; after that, opening the pop-up and changing the drop-down both end in ShowPatchText,
 * which works from the rows kept in memory.
 */
#include "frontend/update_list_manager.h"

#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "frontend/reading_gate.h"
#include "platform/node.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"

namespace bs {

void UpdateListManager::Awake() {
    // Load comes before the listener is added, so filling the drop-down here cannot call
    // ShowPatchText.
    Load();
    if (update_versionDd) update_versionDd->onValueChanged.AddListener([this](int) { ShowPatchText(); });
}

void UpdateListManager::Load() {
    // Cleared first, so a table that fails to load leaves no old rows behind.
    allUpdateList.clear();
    if (eng::Resources* r = eng::GetServices().resources)
        if (auto text = r->LoadText(kSheet)) allUpdateList = ParseUpdateList(*text);
    if (update_versionDd) {
        update_versionDd->ClearOptions();
        update_versionDd->AddOptions(UpdateListVersions(allUpdateList));
        update_versionDd->RefreshShownValue();
    }
}

void UpdateListManager::ShowPatchText() {
    std::string version = update_versionDd ? update_versionDd->OptionText(update_versionDd->Value()) : std::string{};
    selectUpdateList.clear();
    for (const UpdateList& row : allUpdateList)
        if (row.Version == version) selectUpdateList.push_back(row);
    std::string text = UpdateListText(selectUpdateList, version);
    if (update_patchText) update_patchText->SetText(text.empty() ? "업데이트 내역이 없습니다." : text);
    // Told after SetText, so the gate is notified once the new text is in place.
    if (gate) gate->TextChanged();
}

void UpdateListManager::OpenBtnDown() {
    Show(updateBack, true);
    Show(updatePopUp, true);
    // Set without notifying, because the listener would show the text and the call below would
    // show it again.
    if (update_versionDd) update_versionDd->SetValueWithoutNotify(0);
    ShowPatchText();
    Sfx("UIButton");
}

void UpdateListManager::OkBtnDown() {
    Show(updatePopUp, false);
    Show(updateBack, false);
    Sfx("UIButton");
}

bool UpdateListManager::IsOpen() const { return updatePopUp && updatePopUp->ActiveSelf(); }

}  // namespace bs
