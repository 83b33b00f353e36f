#pragma once
// Keyboard focus over what the pointer can press: Tab moves a visible ring to the
// next pressable node in reading order (top to bottom, left to right, wrapping at
// the end), the arrows to the nearest one in their direction (or, with none that
// way, the next or previous one in reading order), and Enter presses the node
// under the ring as a tap would (a slider takes the arrow keys instead, until
// Enter or Escape lets it go).
//
// Pressable means: a shown node with an enabled press or click handler (a button,
// a toggle, a pan, a card...) that a tap on its centre would reach now, so only
// the open pop-up's buttons are in the ring while it covers the screen. Nodes in
// a scroll view count while the view itself can be reached, and the view scrolls
// to the one the ring lands on. Not in the ring: buttons that are not
// interactable, scrollbars, touch areas as large as the screen (a dimmer that
// closes its pop-up) while anything else can be pressed (a result that only a touch
// anywhere closes keeps its backdrop as the one stop), and nodes whose KeyShortcut
// keeps them out. A scroll view
// with nothing to press in it that shows only part of its content (a long text) is
// a stop too: the arrows scroll it, and past its end move the ring on.
//
// The ring appears with the first navigation key and goes when the pointer is
// pressed; while it shows it follows its node, and when that node can no longer be
// reached (hidden, covered by a pop-up) it moves to the nearest pressable node.
// Put the component on a node that is always shown (keys reach only shown nodes)
// under a canvas drawn over everything; its first child is the ring, shown while
// the ring is on and sized and placed over the focused node, `margin` larger on
// every side. The ring's pictures must let the pointer through.

#include <vector>

#include "platform/component.h"
#include "platform/input/key_events.h"
#include "platform/math.h"

namespace eng {

class InputSystem;

class FocusNavigator : public Component, public KeyHandler {
public:
    float margin = 10;

    /// The node under the ring, or nullptr while the ring is off.
    Node* Focused() const { return shown_ ? focused_ : nullptr; }
    /// The pressable nodes now, in reading order.
    std::vector<Node*> Candidates();
    /// Tab: the next pressable node (step 1) or the previous one (-1), wrapping.
    void Step(int step);
    /// An arrow key; `direction` y up.
    void Move(Vec2 direction);
    /// Enter: presses the focused node. False when nothing is focused or it cannot be reached.
    bool Press();
    /// Puts the ring on `node` (nullptr turns it off).
    void Focus(Node* node);
    /// Moves where the ring rests to `node` when it can be pressed now, without
    /// showing the ring (the next navigation key shows it there). False otherwise.
    bool Offer(Node* node);

    bool OnKeyPressed(Key key) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Kind { None, Normal, Backdrop };
    InputSystem* Input() const;
    /// What kind of stop `n` is now (a backdrop: a full-screen touch area a tap reaches).
    Kind Classify(Node* n);
    /// Where a tap reaches the full-screen node `n` (false: nowhere).
    bool BackdropPoint(Node* n, Vec2* at);
    /// Some node other than a backdrop is a stop now.
    bool AnyNormal();
    bool Pressable(Node* n);
    /// Shows the ring: on the node it was on, if it can still be reached; else on
    /// the pressable node nearest to where it was (the first one, the first time).
    bool EnsureFocus();
    void Place();
    void RevealInScroll(Node* n);

    Node* focused_ = nullptr;
    Vec2 lastCentre_{};
    bool hasLast_ = false;
    bool shown_ = false;
};

}  // namespace eng
