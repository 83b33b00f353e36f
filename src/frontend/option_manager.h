#pragma once
// The options pop-up of the main screen (the top bar's options button): its tabs,
// the on/off switches (music, effects, and whatever later parts add), the version
// line and the one-time coupon. Installs itself as Screen::Options.
//
// Switches are generic: each is bound to one preferences key (1 on, 0 off), shows
// onBtnSprite or offBtnSprite, and has an apply step that is run at the scene's
// start with the stored choice and again on every flip. Music and effects are the
// first two (BGMBtnDown, SFXBtnDown). The screen builder (options_screen.cpp)
// adds tabs and switch rows; see docs/architecture.md for adding an option.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/links/screens.h"
#include "model/wallet.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class InputField;
class Label;
}  // namespace eng

namespace bs {

class SoundManager;
class UIManager;

class OptionManager : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the pop-up's background and the coupon's notice.
    UIManager* shell = nullptr;
    /// The stall's wallet the coupon pays into, handed over by the build step (its
    /// listener shows and saves each change).
    model::Wallet* wallet = nullptr;
    // ---- screen elements (set by the builder) ----------------------------------------
    eng::Node* popUp = nullptr;
    eng::Label* versionText = nullptr;
    eng::Node* soundLayer = nullptr;
    /// The scene's sound manager (the options' step): the switches mute through it.
    SoundManager* sound = nullptr;
    eng::Node* accountLayer = nullptr;
    eng::Node* csLayer = nullptr;
    eng::Node* couponLayer = nullptr;
    eng::Image* soundTapImage = nullptr;
    eng::Image* accountTapImage = nullptr;
    eng::Image* csTapImage = nullptr;
    eng::Image* couponTapImage = nullptr;
    eng::Image* sound_bgmBtnImg = nullptr;
    eng::Image* sound_sfxBtnImg = nullptr;
    eng::InputField* couponField = nullptr;
    eng::Button* couponRewardBtn = nullptr;

    std::string onBtnSprite = "Sprite/UI/switch_on.svg";
    std::string offBtnSprite = "Sprite/UI/switch_off.svg";
    std::string onTapSprite = "Sprite/UI/tab_on.svg";
    std::string offTapSprite = "Sprite/UI/tab_off.svg";

    /// Music on, effects on (kept in step with their switches).
    bool isBGM = true;
    bool isSFX = true;

    // ---- tabs ---------------------------------------------------------------------------
    struct Tab {
        eng::Image* tapImage = nullptr;  ///< the tab button's picture
        eng::Node* layer = nullptr;      ///< the page it shows
    };
    /// In the order of the tab bar; the first is shown when the pop-up opens first.
    std::vector<Tab> tabs;
    /// Shows page `index`, hides the others and marks its tab (no sound).
    void ShowTab(int index);
    int CurrentTab() const { return currentTab_; }
    void SoundTapBtnDown();
    void AccountTapBtnDown();
    void CsTapBtnDown();
    void CouponTapBtnDown();

    // ---- switches -----------------------------------------------------------------------
    struct Switch {
        std::string key;            ///< its preferences key: 1 on, 0 off
        bool defaultOn = true;      ///< while the key is missing
        eng::Image* image = nullptr;
        /// What the choice does; run at start and after every flip.
        std::function<void(bool on)> apply;
        bool on = true;
    };
    std::vector<Switch> switches;
    /// Adds a switch; returns its index for Flip and IsOn.
    int AddSwitch(Switch s);
    /// Flips switch `index`, applies it, stores its key and saves the preferences.
    void Flip(int index);
    bool IsOn(int index) const;
    /// The index of the switch bound to `key`, -1 when none.
    int SwitchIndex(std::string_view key) const;
    void BGMBtnDown();
    void SFXBtnDown();
    void SetIsBGM(bool on);
    void SetIsSFX(bool on);

    // ---- open, close, coupon --------------------------------------------------------------
    void OptionBtnDown();
    void ExitBtnDown();
    /// The coupon field changed: the redeem button may be pressed.
    void ChangeInputFile();
    /// Redeems the typed code and shows the notice; the field keeps its text.
    void GetBtnDown();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Look(const Switch& s);
    void Set(int index, bool on, bool store);

    int currentTab_ = 0;
    int bgmSwitch_ = -1, sfxSwitch_ = -1;

    class OptionsScreen final : public ScreenPort {
    public:
        explicit OptionsScreen(OptionManager& m) : m_(m) {}
        void Open() override { m_.OptionBtnDown(); }

    private:
        OptionManager& m_;
    } screen_{*this};
};

/// The tab press effect: while a finger is down on the tab button its first child
/// sits 5 units lower.
class OptionTapBtnAnim : public eng::Component {
public:
    static constexpr float kPress = 5;
    void Awake() override;

private:
    bool down_ = false;
};

}  // namespace bs
