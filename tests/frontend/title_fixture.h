#pragma once
// The real "TitleScene" through the harness, with the version check's address
// set to a fake server the test scripts, and the log read back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "frontend/title_manager.h"
#include "frontend/update_list_manager.h"
#include "frontend/version_checker.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/http.h"
#include "platform/services/log.h"
#include "platform/services/settings.h"
#include "platform/services/system.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"

namespace titletest {

inline constexpr const char* kVersionUrl = "https://bungeo.example/version.txt";
inline constexpr float kIntro = 0.5f + 1.5f + 1.3f + 0.5f;

class TitleTest : public ::testing::Test {
protected:
    /// Starts on the title. `answer` is what the version address gives (none: the
    /// check is switched off); `hold` keeps it waiting like a slow server.
    void Open(std::optional<eng::HttpResult> answer, bool hold = false,
              eng::LocalDateTime clock = {2026, 12, 24, 9, 0, 0}) {
        test::Harness::Options o;
        o.scene = "TitleScene";
        o.clock = clock;
        o.prepare = [this, answer, hold](app::AppContext& ctx) {
            ctx.Services().log->SetSink([this](std::string_view line) { logged.emplace_back(line); });
            if (answer) {
                ctx.Services().settings->Set("versionUrl", kVersionUrl);
                ctx.FakeHttp()->Respond(kVersionUrl, *answer);
            }
            ctx.Services().settings->Set("storeUrl", storeUrl);
            ctx.FakeHttp()->Hold(hold);
        };
        h = std::make_unique<test::Harness>(o);
    }
    void TearDown() override {
        if (h) h->Context().Services().log->SetSink({});
    }

    eng::Node* Root() { return h->Scene().Root(); }
    bs::TitleManager& Title() { return *h->Node("Managers/TitleManager")->GetComponent<bs::TitleManager>(); }
    bs::VersionChecker& Checker() { return *h->Node("Managers/TitleManager")->GetComponent<bs::VersionChecker>(); }
    bs::UpdateListManager& Updates() { return *h->Node("Managers/TitleManager")->GetComponent<bs::UpdateListManager>(); }
    bool Shown(const std::string& path) { return h->Exists(path) && h->Visible(path); }
    bool Pressable(const std::string& path) {
        auto* b = h->Node(path)->GetComponent<eng::Button>();
        return b && b->Interactable();
    }
    /// Scrolls a pop-up's notes to their end as a player drags them.
    void ReadToTheEnd(const std::string& popUp) {
        auto* view = h->Node(popUp + "/Scroll")->GetComponent<eng::ScrollRect>();
        view->SetVerticalNormalizedPosition(0);
        h->Frame();
    }
    /// Reads the patch notes to the end and presses OK.
    void ClosePatchNotes() {
        h->Advance(0.5f);
        ReadToTheEnd("SecondCanvas/PatchPopUp");
        h->Tap("SecondCanvas/PatchPopUp/OkBtn");
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<test::Harness> h;
    std::vector<std::string> logged;
    std::string storeUrl = "https://store.example/bungeo-stall";
};

}  // namespace titletest
