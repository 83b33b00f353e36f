#pragma once
// The options step of "GameScene": the options pop-up on background tier 1 with
// its tab bar, one page per tab, the version line, and its OptionManager.
//
// The tabs are a list (OptionTabs): each entry names its tab, gives its label and
// icon, and builds its page. A page is a column: rows added to it stack from the
// top. To add an option, add a row to the page it belongs to; an on/off choice is
// one AddSwitchRow call with its preferences key and what it does. A new tab is one
// more entry in the list (the bar shares its width among all tabs).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace bs {

struct GameSceneRefs;
class OptionManager;

/// One tab of the options pop-up.
struct OptionTab {
    std::string name;   ///< node names: "<name>Tap" (the tab button), "<name>Layer" (its page)
    std::string title;  ///< the tab's label
    std::string icon;   ///< the picture beside the label
    /// Builds the page's rows under `page` (a column with a vertical layout).
    std::function<void(eng::Node* page, OptionManager& om)> build;
};

/// The tabs in bar order: sound, account, customer service, coupon, comfort (the
/// automatic pause, the ready chime, larger text; core/comfort.h).
std::vector<OptionTab> OptionTabs();

/// A row with a label on the left and an on/off switch on the right, bound to the
/// preferences key `key` (1 on, 0 off; `defaultOn` while missing). `apply` does what
/// the choice means; it runs at the scene's start with the stored choice and after
/// every flip. The row is "<name>", its switch "<name>/Switch". Returns the switch's
/// index in om.switches.
int AddSwitchRow(eng::Node* page, const std::string& name, std::string_view label, OptionManager& om,
                 std::string_view key, bool defaultOn, std::function<void(bool on)> apply);
/// A row of plain text (wrapped), as tall as `height`.
eng::Node* AddTextRow(eng::Node* page, const std::string& name, std::string_view text, int fontSize, float height);
/// The language row ("LanguageRow": "KoBtn", "EnBtn"): a press stores the choice and
/// every shown text changes at once.
void AddLanguageRow(eng::Node* page);

/// The options step.
void BuildOptions(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
