#include "core/ads_manager.h"

#include "core/game_scene.h"
#include "core/links/links.h"
#include "platform/node.h"

#include "platform/services/ads.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace bs {

void AdsManager::Awake() {
    Links::Install<AdsPort>(*this);
    primary_ = eng::GetServices().adPrimary;
    fallback_ = eng::GetServices().adFallback;
}

void AdsManager::Start() {
    // The primary service is ready to take requests one frame after the scene starts.
    StartSequence(SetUpAfterFrame());
}

eng::Task AdsManager::SetUpAfterFrame() {
    co_await eng::NextFrame();
    if (primary_) {
        std::weak_ptr<bool> alive = alive_;
        eng::AdEvents events;
        events.onRewarded = [this, alive] {
            if (!alive.expired()) isReward = true;
        };
        // A shown ad is used up, also one that broke while starting: the next
        // request needs a fresh one. The press that asked for this one must not go
        // unanswered, so it is handed to the fallback service.
        events.onFailedToShow = [this, alive](const std::string&) {
            if (alive.expired()) return;
            bool pressWaiting = primaryShowPending_;
            primaryShowPending_ = false;
            eng::Log("{}", kFailedLog);
            if (pressWaiting) ShowFallbackOrReport();
            CreateAndLoadRewardedAd();
        };
        events.onOpened = [this, alive] {
            if (!alive.expired()) primaryShowPending_ = false;
        };
        events.onClosed = [this, alive] {
            if (!alive.expired()) CreateAndLoadRewardedAd();
        };
        primary_->SetEvents(std::move(events));
    }
    CreateAndLoadRewardedAd();
    // The fallback's own set-up: it keeps one ad ready (reloaded after each showing).
    if (fallback_) fallback_->Load();
}

void AdsManager::CreateAndLoadRewardedAd() {
    if (primary_) primary_->Load();
}

void AdsManager::UserChoseToWatchAd() {
    if (primary_ && primary_->IsLoaded()) {
        // Until the primary reports the ad on screen (or broken), this press is waiting.
        primaryShowPending_ = true;
        std::weak_ptr<bool> alive = alive_;
        primary_->Show([this, alive](eng::AdResult) {
            if (!alive.expired()) primaryShowPending_ = false;
        });
        return;
    }
    ShowFallbackOrReport();
}

void AdsManager::ShowFallbackOrReport() {
    if (fallback_ && fallback_->IsLoaded()) {
        std::weak_ptr<bool> alive = alive_;
        eng::IRewardedAd* fb = fallback_;
        fb->Show([this, alive, fb](eng::AdResult result) {
            if (alive.expired()) return;
            HandleShowResult(result);
            fb->Load();
        });
        return;
    }
    eng::Log("{}", kNotReadyLog);
}

void AdsManager::HandleShowResult(eng::AdResult result) {
    switch (result) {
        case eng::AdResult::Failed: eng::Log("{}", kFailedLog); break;
        case eng::AdResult::Rewarded: isReward = true; break;
        case eng::AdResult::Skipped: break;
    }
}

void AdsManager::OnDestroy() {
    // Stop listening: the services live on into the next scene.
    alive_.reset();
    if (primary_) primary_->SetEvents({});
    if (fallback_) fallback_->SetEvents({});
    Links::Remove<AdsPort>(*this);
}

void BuildAdsManager(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    refs.managers->AddChild("AdsManager")->AddComponent<AdsManager>();
}

}  // namespace bs
