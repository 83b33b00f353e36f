#pragma once
// What a cooking pan tells besides the pastry's colour: an outline pattern around
// the pan and a glyph at its top-right corner, one of each per doneness (dots and a
// quarter circle for under-done A, dashes and a half circle for B, a solid line and
// a check for good, a double line and a star for the golden look, a zigzag and a
// warning triangle for burnt B, a heavy line with corner crosses and a cross for
// burnt A), so the pans read in greyscale. With the chime on (comfort::ReadyChime)
// the pastry's arrival in its best window also sounds "Ready", once per pastry.
//
//   Pen<p>/Cue             this component (always shown, so it keeps watching)
//   Pen<p>/Cue/Outline     the pattern, over the pan
//   Pen<p>/Cue/Glyph       the glyph
//
// It follows the pastry's picture, which the pan sets from the same progress the
// take-off reads, and steps after the pastry's timer in each frame: the cue, the
// chime and the picture change in the same frame.

#include <array>
#include <string>

#include "platform/component.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace bs {

class PanController;

class DonenessCue : public eng::Component {
public:
    /// The cue of each look while cooking (PastryPicture 1 to 6), 0 under-done A ... 5 burnt A.
    static constexpr int kCueCount = 6;
    static const std::array<std::string, kCueCount>& OutlineSprites();
    static const std::array<std::string, kCueCount>& GlyphSprites();
    /// The cue of pastry picture `picture` (PastryPicture), -1 for raw batter or none.
    static int CueOfPicture(int picture);

    eng::Image* outline = nullptr;
    eng::Image* glyph = nullptr;

    /// The cue shown now (-1: none).
    int Shown() const { return shown_; }
    /// One look at the pan (the per-frame step).
    void Follow();

    void Awake() override;
    void OnEnable() override;

private:
    eng::Task Watch();
    PanController* pan_ = nullptr;
    int shown_ = -1;
    bool chimed_ = false;  ///< this pastry has reached its best window
};

/// The cue's nodes on a pan (after its pastry, before its mosaic).
DonenessCue* BuildDonenessCue(eng::Node* pan);

}  // namespace bs
