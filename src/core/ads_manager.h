#pragma once
// The game's use of the two rewarded-video services: the primary one, whose ad is
// loaded ahead and reloaded after every showing, and the fallback one, asked when
// the primary has nothing ready or its ad breaks as it starts. A watched video raises one flag, `isReward`;
// every wait for an ad reward (the settlement's ad way, the free ad draw, the
// shop's ad reward) polls that flag once per frame and clears it when it takes the
// reward, so a reward is taken exactly once.
//
// With no video on either service the request writes one log line and nothing
// else happens: the waiting sequence keeps waiting.

#include <memory>

#include "core/links/ads.h"
#include "platform/component.h"

namespace eng {
class Scene;
class IRewardedAd;
enum class AdResult;
}  // namespace eng

namespace bs {

/// The screens built before it reach it as the links' AdsPort (installed in Awake).
class AdsManager : public eng::Component, public AdsPort {
public:
    static constexpr const char* kNotReadyLog = "Rewarded video is not ready at the moment! Please try again later!";
    static constexpr const char* kFailedLog = "The ad did not finish due to an error.";

    /// A video has earned its reward and nobody has taken it yet. Set only by the ad
    /// reports; cleared by the consumer that takes the reward.
    bool isReward = false;

    /// Shows a rewarded video from whichever service has one ready: the primary
    /// first, then the fallback (also when the primary's ad breaks as it starts: the
    /// press falls through and the primary reloads for the next one); with neither,
    /// the log line only.
    void UserChoseToWatchAd();

    void Watch() override { UserChoseToWatchAd(); }
    bool RewardWaiting() const override { return isReward; }
    void TakeReward() override { isReward = false; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Task SetUpAfterFrame();
    /// Asks the primary service for a fresh ad.
    void CreateAndLoadRewardedAd();
    /// Shows the fallback's video when it has one; logs that nothing is ready otherwise.
    void ShowFallbackOrReport();
    /// What the fallback service reports when its video ends.
    void HandleShowResult(eng::AdResult result);

    eng::IRewardedAd* primary_ = nullptr;
    eng::IRewardedAd* fallback_ = nullptr;
    /// A press asked the primary to show and it has not yet said whether it could.
    bool primaryShowPending_ = false;
    // The services outlive the scene: a report arriving after this manager is gone
    // finds the token dead and does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct GameSceneRefs;
/// The step of "GameScene" that adds the ads manager.
void BuildAdsManager(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
