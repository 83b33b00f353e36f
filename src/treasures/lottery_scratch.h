#pragma once
// The scratch card's cover. A mask the size of the card's window says where the
// cover is still there (alpha 255) and where it has been scratched away (alpha 0);
// a drag clears a soft round brush along its path. The mask's texture carries the
// cover's own picture in its colour channels, so drawing it shows the cover only
// where the mask is opaque and the rank under it everywhere else.
//
// Points come from the touch reporter on the same node (eng::UITouchListener), once
// a frame while the finger is down. Between two points of one drag the brush is
// laid down in small steps, so a fast drag leaves no gaps. The share cleared is a
// running count of cleared mask pixels, never a scan of the mask. Once it is at
// least 70 %, the next touch fades the rest of the cover out, the rank pulses and
// the lottery pays the prize, once. From the keyboard, ScratchKeys rubs a stripe a key.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/input/key_events.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_event.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace bs {

class LottoManager;

class ScratchMask : public eng::Component {
public:
    static constexpr float kRevealPercent = 70.f;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr int kPulses = 3;
    static constexpr float kPulseWait = 0.9f;
    /// A mask pixel still covered, and one scratched away (the colour is kept).
    static constexpr uint8_t kCovered = 255, kCleared = 0;

    /// Radius of the disc a touch clears, in mask pixels (one mask pixel is one
    /// unit of the window's rectangle).
    int scratchRadius = 8;
    /// Width of the ring beyond that disc where the cover is thinned but stays,
    /// the brush's soft edge (0: a hard disc).
    int softEdge = 0;
    /// The cover's picture, painted into the mask's texture.
    std::string coverSprite;
    /// The cover (the mask's first child): an image showing the mask's texture.
    eng::Node* textureObj = nullptr;
    /// The rank under the cover, "N등"; `shinyObj` is its glow, shown for the first rank.
    eng::Label* gradeText = nullptr;
    eng::Node* shinyObj = nullptr;
    LottoManager* lottoManager = nullptr;
    /// Raised whenever a touch clears at least one pixel.
    eng::UiEvent<> OnScratch;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Share of the mask scratched away, percent.
    float Percentage() const { return percentage_; }
    int ClearedPixels() const { return cleared_; }
    /// The mask's alpha at (x, y), lower-left origin (kCovered outside).
    uint8_t Alpha(int x, int y) const;
    /// The reveal has begun (it runs once per card).
    bool IsRevealing() const { return revealStarted_; }

    /// A touch at (x, y) in mask pixels, origin at the lower-left corner. With the
    /// share at 70 % or more it starts the reveal and clears nothing; otherwise it
    /// clears the brush there, and along the way from the drag's last point when it
    /// continues a drag (a touch the frame before). Points outside the mask clear
    /// nothing. True when a pixel was cleared.
    bool Scratch(int x, int y);
    /// A point from the touch reporter: the node's own rectangle, pivot at the origin.
    void OnTouch(int x, int y);
    /// The finger was lifted: the next touch starts a new drag.
    void EndStroke() { stroking_ = false; }
    /// Clears one pixel; true when it was covered and lies inside the mask.
    bool TryScratchPixel(int x, int y);

    /// A fresh mask, fully covered, sized from the node's rectangle.
    void Reset();
    /// The texture the cover shows (0 without a renderer).
    eng::TextureId MaskTexture() const { return texture_; }

    void OnEnable() override;

private:
    /// Lowers the cover at (x, y) to `alpha`; true when that clears it.
    bool Lower(int x, int y, uint8_t alpha);
    /// The brush at (cx, cy): the cleared disc and its soft ring.
    void Stamp(int cx, int cy);
    void MakeBrush();
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void MakeTexture();
    void Upload();
    uint32_t CoverPixel(int x, int y, uint8_t alpha) const;
    void StartReveal();
    eng::Task FadeOutScratch();

    struct BrushPixel {
        int dx, dy;
        uint8_t alpha;
    };
    std::vector<BrushPixel> brush_;  // the brush's pixels around its centre
    int brushRadius_ = -1, brushSoft_ = -1;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> mask_;     // alpha per pixel, rows from the bottom
    std::vector<uint32_t> cover_;   // the cover's picture, 0xRRGGBBAA, rows from the top
    std::vector<int> changed_;      // pixels to write to the texture
    std::vector<uint8_t> queued_;   // pixel already in changed_
    int cleared_ = 0;
    float percentage_ = 0;
    bool revealStarted_ = false;
    bool stroking_ = false;
    int lastX_ = 0, lastY_ = 0;
    long lastFrame_ = -2;
    eng::IRenderer* renderer_ = nullptr;
    eng::TextureId texture_ = 0;
    int textureW_ = 0, textureH_ = 0;
};

/// Scratching from the keyboard: while the card is on top, Enter or Space rubs the
/// next stripe of the cover, from the top down, left to right, as a finger drawn
/// straight across would; once the share is past the mark the next press reveals the
/// card, as the next touch does.
class ScratchKeys : public eng::Component, public eng::KeyHandler {
public:
    ScratchMask* mask = nullptr;
    /// The card's pop-up: the keys act only while it is what a tap would reach.
    eng::Node* card = nullptr;

    /// The stripes rubbed on this card so far.
    int Stripes() const { return stripes_; }

    bool OnKeyPressed(eng::Key key) override;
    void OnEnable() override { stripes_ = 0; }

private:
    int stripes_ = 0;
};

}  // namespace bs
