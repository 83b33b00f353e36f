#include "app/scenes.h"

#include "app/app_context.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"
#include "platform/services/ads.h"

namespace app {

namespace {

/// Draws one picture stretched over its node, or one centred line of text.
class PlaceholderArt : public eng::Component, public eng::Drawable {
public:
    PlaceholderArt(std::string sprite, std::string text, int size) : sprite_(std::move(sprite)), text_(std::move(text)), size_(size) {}
    void Draw(eng::DrawContext& ctx) override {
        eng::Node* n = GetNode();
        eng::Affine m = n->WorldMatrix();
        eng::Rect r = n->LocalRect();
        if (!sprite_.empty()) {
            if (!texture_) texture_ = ctx.renderer.LoadImage(sprite_);
            eng::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}),
                              m.Apply({r.x, r.yMax()})};
            if (texture_) ctx.renderer.DrawImage(texture_, c, {0, 0, 1, 1}, n->color.WithAlpha(n->color.a * ctx.alpha));
        }
        if (!text_.empty()) {
            eng::TextStyle style{size_, true};
            eng::Vec2 sz = ctx.renderer.MeasureText(text_, style);
            eng::Affine line = m * eng::Affine::Translate({-sz.x * 0.5f, sz.y * 0.5f});
            ctx.renderer.DrawText(text_, style, line, n->color.WithAlpha(n->color.a * ctx.alpha));
        }
    }

private:
    std::string sprite_, text_;
    int size_;
    eng::TextureId texture_ = 0;
};

void BuildPlaceholder(eng::Scene& scene) {
    eng::Node* canvas = eng::Canvas::Create(scene, "TitleCanvas", 0);
    eng::Node* back = canvas->AddChild("Backdrop");
    back->Stretch();
    back->AddComponent<PlaceholderArt>("Sprite/Title/backdrop.svg", "", 0);
    eng::Node* line = canvas->AddChild("TitleText");
    line->anchoredPosition = {0, -200};
    line->sizeDelta = {900, 120};
    line->color = eng::Color::FromBytes(0x5A, 0x34, 0x14);
    line->AddComponent<PlaceholderArt>("", "붕어빵 가게, 곧 문을 엽니다", 64);
}

}  // namespace

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene(kPlaceholderScene, std::vector<eng::SceneBuildStep>{BuildPlaceholder});
}

std::unique_ptr<eng::IAdPresenter> MakeAdPresenter(eng::Engine& /*engine*/, bool /*instant*/) {
    return std::make_unique<eng::InstantAdPresenter>();
}

bool RenderContactSheet(AppContext& /*ctx*/, const std::string& /*file*/, std::string* error) {
    if (error) *error = "the contact sheet is not available in this build";
    return false;
}

}  // namespace app
