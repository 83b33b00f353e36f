#pragma once
// A key that taps its node: pressing one of `keys` presses and releases on the
// node's centre, exactly as a finger would, when a finger could (the node is shown
// and nothing covers it there). Otherwise the key is left for others, so the same
// key can sit on a button and on the one that replaces it in a pop-up.

#include <initializer_list>
#include <vector>

#include "platform/component.h"
#include "platform/input/key_events.h"

namespace eng {

class KeyShortcut : public Component, public KeyHandler {
public:
    KeyShortcut() = default;
    KeyShortcut(std::initializer_list<Key> k, bool ring = false) : keys(k), inFocusRing(ring) {}

    std::vector<Key> keys;
    /// The focus ring (FocusNavigator) also stops on this node. Off for nodes
    /// whose keys are their way in (the pans, a guest).
    bool inFocusRing = false;

    bool OnKeyPressed(Key key) override;
};

}  // namespace eng
