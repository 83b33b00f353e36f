#pragma once
// The title's version check and patch notes. At start it asks for the published
// version text (the settings' "versionUrl") through the engine's HTTP service,
// which downloads on a worker thread and answers on the frame thread while the
// intro plays. A newer version opens the new-version pop-up, whose button opens
// the store page ("storeUrl") in the browser; a current one opens the patch notes,
// unless the player ticked "오늘 하루 보지 않기" today. A failed or garbled answer
// shows nothing (one log line). With no address set no request is made and the
// app counts as current. What the answer calls for waits for the end of the intro
// (the pop-ups would hide it); an answer that comes later shows at once. Once the
// start button was pressed, a late answer is dropped: the player is on the way
// into the game.

#include <memory>
#include <optional>
#include <string>

#include "frontend/version_check.h"

#include "platform/component.h"

namespace eng {
class Button;
class Dropdown;
class Label;
class Toggle;
struct HttpResult;
}  // namespace eng

namespace bs {

class ReadingGate;

class VersionChecker : public eng::Component {
public:
    static constexpr float kTimeoutSeconds = 10;

    std::string URL;            ///< the version text's address ("" : no check)
    std::string storeUrl;       ///< the store page
    std::string CurVersion;     ///< the app's own version
    std::string latestVersion;  ///< the published one, as read

    eng::Node* newVersionAvailable = nullptr;  ///< with text children "CurText" and "NowText"
    eng::Node* back = nullptr;
    eng::Node* newVersionPatchPopUp = nullptr;
    eng::Node* patchBack = nullptr;
    eng::Label* patchText = nullptr;
    eng::Dropdown* dropDown = nullptr;
    eng::Toggle* dontSeeToggle = nullptr;
    eng::Button* okBtn = nullptr;
    ReadingGate* gate = nullptr;

    /// The patch notes are not to be shown today.
    bool IsCheck = false;

    /// Judges a download and shows what it calls for.
    void OnDownload(const eng::HttpResult& result);
    /// The app is current: the patch notes, unless suppressed today.
    void CheckVersion();
    /// Fills the patch notes for drop-down value `value`; a value outside the notes
    /// leaves the text as it was.
    void SetPatchText(int value);
    void OkBtnDownEvent();
    /// The new-version pop-up's "나중에": on to the title.
    void LaterBtnDown();
    /// Opens an http or https address in the browser (anything else is refused).
    bool OpenURL(const std::string& url);
    /// The intro has ended: what the answer calls for may show now.
    void IntroFinished();
    /// The title is loading the game: answers that come now are dropped.
    void StopListening() { listening_ = false; }
    bool WaitingForAnswer() const { return waiting_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Present(const VersionCheck& check);
    void ShowUpdateAvailable();
    std::optional<VersionCheck> pending_;
    bool introDone_ = false;
    bool listening_ = true;
    bool waiting_ = false;
    // Lets a download that outlives the title see that it is gone.
    std::shared_ptr<VersionChecker*> self_ = std::make_shared<VersionChecker*>(this);
};

}  // namespace bs
