#pragma once
// A picture on the node's rectangle: a sprite by resource path, a texture the game
// writes (the lottery's scratch mask), or, with neither, a plain rectangle of the
// node's colour (dimmers, bars). Tinted by the node's colour.
//
// Filled mode shows only part of the picture, for bars and hearts: horizontal
// (origin 0 left, 1 right), vertical (0 bottom, 1 top) or radial 360 (origin 0
// bottom, 1 right, 2 top, 3 left, clockwise unless fillClockwise is off), growing
// with fillAmount from 0 (nothing) to 1 (all). The picture is cropped, not squashed.
//
// Outline components on the node draw the same shape shifted in their colour
// underneath (the picture tinted by the effect colour: best on light pictures).

#include <string>

#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    explicit Image(std::string spritePath) { SetSprite(std::move(spritePath)); }

    /// Shows the picture at a resource path ("Sprite/Pen/empty.svg"); "" for a
    /// plain rectangle. A picture that cannot be loaded draws nothing (the renderer
    /// logs it once).
    void SetSprite(std::string spritePath);
    /// The resource path shown ("" for a plain rectangle).
    const std::string& Sprite() const { return sprite_; }
    /// Shows a texture made by the renderer (CreateWritableTexture); 0 goes back to
    /// the sprite.
    void SetTexture(TextureId texture);
    /// The texture set with SetTexture, 0 when the sprite is shown.
    TextureId Texture() const { return writable_; }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.f;        ///< 0..1 (clamped when drawn), used when type is Filled
    bool preserveAspect = false;   ///< fit the picture's shape inside the rectangle, centred
    float mosaic = 0;              ///< > 0: drawn as blocks of that many cells across
    /// > 0: a touch hits the picture only where its opacity reaches this (0 ... 1),
    /// so touches pass through its transparent parts (a dimmer with a hole). A plain
    /// rectangle, or a picture whose opacity the renderer cannot tell, is hit whole.
    float alphaHitTestMinimumThreshold = 0;

    /// The picture's own size in reference units; (0, 0) while unknown (no
    /// renderer yet, no sprite, or the picture failed to load).
    Vec2 NativeSize();
    /// Sizes the node to the picture's own size times `scale`. Without a renderer
    /// yet, it happens when the image is first drawn.
    void SetNativeSize(float scale = 1.f);

    void Draw(DrawContext& ctx) override;

    bool RaycastHit(Vec2 canvasPoint) const override;
    bool RaycastHitIn(Vec2 canvasPoint, const Affine& world, Vec2 size) const override;

private:
    /// Whether a point of the node's rectangle (local, y up) lies on an opaque
    /// enough part of the picture.
    bool OpaqueAt(Vec2 local, Vec2 size) const;
    TextureId Resolve(IRenderer& r);
    void Quad(DrawContext& ctx, TextureId id, Rect local, Rect uv, Color color);
    /// The picture (or its filled part) on `r`, node space.
    void DrawShape(DrawContext& ctx, TextureId id, Rect r, Color color);
    void DrawRadial(DrawContext& ctx, TextureId id, Rect r, float amount, Color color);

    std::string sprite_;
    TextureId writable_ = 0;
    TextureId loaded_ = 0;
    IRenderer* loadedBy_ = nullptr;  // the renderer `loaded_` belongs to
    bool loadPending_ = false;
    float pendingNativeScale_ = 0;   // > 0: SetNativeSize waits for a renderer
};

}  // namespace eng
