#pragma once
// The title's update pop-up: the update list ("Csv/UpdateList/UpdateList") by
// version. The drop-down offers the list's versions, newest first as the table
// has them; choosing one shows that version's notes. OK waits until a long text
// was read (ReadingGate). A missing table leaves the list empty and says so.

#include <vector>

#include "frontend/update_list.h"
#include "platform/component.h"

namespace eng {
class Button;
class Dropdown;
class Label;
class Scrollbar;
}  // namespace eng

namespace bs {

class ReadingGate;

class UpdateListManager : public eng::Component {
public:
    static constexpr const char* kSheet = "Csv/UpdateList/UpdateList";

    std::vector<UpdateList> allUpdateList;
    std::vector<UpdateList> selectUpdateList;

    eng::Node* updatePopUp = nullptr;
    eng::Node* updateBack = nullptr;
    eng::Label* update_patchText = nullptr;
    eng::Dropdown* update_versionDd = nullptr;
    eng::Scrollbar* update_scrollBar = nullptr;
    eng::Button* update_okBtn = nullptr;
    ReadingGate* gate = nullptr;

    /// Reads the table (when there is one) and fills the drop-down.
    void Load();
    /// Shows the notes of the drop-down's current version.
    void ShowPatchText();
    /// The update button: opens the pop-up on the newest version.
    void OpenBtnDown();
    void OkBtnDown();
    bool IsOpen() const;

    void Awake() override;
};

}  // namespace bs
