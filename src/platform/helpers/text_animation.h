#pragma once
// A floating effect text (the bonus labels over the pans): each time its node is
// shown it rises 50 units over 0.5 s, stays 0.5 s, fades out over 0.35 s and hides
// itself. Hidden, it goes back to where it rests, fully opaque in its own colour,
// ready for the next showing. Game time: it stands still with a frozen game.
//
// Show it with Play: a label shown again while still floating starts over.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/task.h"

namespace eng {

class Label;

class TextAnimation : public Component {
public:
    static constexpr float kRise = 50;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kStaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.35f;
    /// From showing to hiding itself.
    static constexpr float kSeconds = kRiseSeconds + kStaySeconds + kFadeSeconds;

    /// Where the label rests (its anchored position when it first awoke).
    Vec2 vecPos;
    /// The label that fades (its own label when not set).
    Label* text = nullptr;

    /// Shows the node and floats it; a node already floating starts over.
    void Play();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task Float();
    void Rest();
    /// The node whose colour fades: the label's.
    Node* Faded() const;
    Color restColor_ = Color::White();
};

}  // namespace eng
