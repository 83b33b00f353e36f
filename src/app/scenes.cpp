/*
 * Registers the game's scenes by name, chooses how ads are shown, and renders the contact sheet of
 * all pictures. Registration only hands the engine build functions, so the same call serves a real
 * engine and the throwaway one that answers whether a name exists. The placeholder scene and the
 * contact sheet share one small component that draws a picture or a line of text. The contact
 * sheet is a scene of its own, registered when it is asked for, then loaded, run for one frame and
 * saved.
 */
#include "app/scenes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/ad_overlay.h"
#include "app/app_context.h"
#include "app/main_scene.h"
#include "core/game_scene.h"
#include "frontend/title_scene.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"
#include "platform/services/ads.h"

namespace app {

namespace fs = std::filesystem;

namespace {

/// Draws one picture stretched over its node, or one centred line of text.
class PlaceholderArt : public eng::Component, public eng::Drawable {
public:
    // The callers here fill one of the two strings and leave the other empty. `size` matters for
    // text alone, so pictures pass 0.
    PlaceholderArt(std::string sprite, std::string text, int size) : sprite_(std::move(sprite)), text_(std::move(text)), size_(size) {}
    void Draw(eng::DrawContext& ctx) override {
        eng::Node* n = GetNode();
        eng::Affine m = n->WorldMatrix();
        eng::Rect r = n->LocalRect();
        if (!sprite_.empty()) {
            // Loaded at the first draw, when a renderer is at hand. While the id is still 0, each
            // draw asks again.
            if (!texture_) texture_ = ctx.renderer.LoadImage(sprite_);
            // The corners go round the rectangle in order and each passes through the world
            // matrix, so the node's rotation and scale carry over to the picture.
            eng::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}),
                              m.Apply({r.x, r.yMax()})};
            if (texture_) ctx.renderer.DrawImage(texture_, c, {0, 0, 1, 1}, n->color.WithAlpha(n->color.a * ctx.alpha));
        }
        if (!text_.empty()) {
            eng::TextStyle style{size_, true};
            eng::Vec2 sz = ctx.renderer.MeasureText(text_, style);
            // Long lines shrink to the node's width rather than spill over neighbours.
            float k = sz.x > r.w && sz.x > 0 ? r.w / sz.x : 1.f;
            // Read from right to left: the text is centred at its full size, then shrunk, then
            // placed by the node. A text 1200 wide in a node 900 wide gets k = 0.75; moved left by
            // 600 and scaled, it starts 450 left of the origin, half the node's width.
            eng::Affine line = m * eng::Affine::Scale({k, k}) * eng::Affine::Translate({-sz.x * 0.5f, sz.y * 0.5f});
            ctx.renderer.DrawText(text_, style, line, n->color.WithAlpha(n->color.a * ctx.alpha));
        }
    }

private:
    std::string sprite_, text_;
    int size_;
    eng::TextureId texture_ = 0;
};

/// A plain rectangle in the node's colour.
class SolidFill : public eng::Component, public eng::Drawable {
public:
    void Draw(eng::DrawContext& ctx) override {
        eng::Node* n = GetNode();
        eng::Affine m = n->WorldMatrix();
        eng::Rect r = n->LocalRect();
        eng::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.x, r.yMax()})};
        ctx.renderer.DrawSolid(c, n->color.WithAlpha(n->color.a * ctx.alpha));
    }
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

// Must work on an engine that was never opened, because IsSceneName calls it on one; anything that
// needs a renderer belongs inside a build function. The title is built only when the tables load.
void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene(kPlaceholderScene, std::vector<eng::SceneBuildStep>{BuildPlaceholder});
    RegisterMainScene(engine);
    engine.RegisterScene(bs::kTitleScene, std::vector<eng::SceneBuildStep>{[](eng::Scene& scene) {
                             if (bs::LoadTablesOrShowError(scene)) bs::BuildTitleScene(scene);
                         }});
}

// Asking through RegisterScenes keeps the accepted names equal to the registered ones.
// "ContactSheet" is not among them, as RenderContactSheet adds it separately.
bool IsSceneName(const std::string& name) {
    eng::Engine registry;  // never opened: only its list of scenes is asked
    RegisterScenes(registry);
    return registry.HasScene(name);
}

std::unique_ptr<eng::IAdPresenter> MakeAdPresenter(eng::Engine& engine, bool instant) {
    if (instant) return std::make_unique<eng::InstantAdPresenter>();
    return std::make_unique<AdOverlayPresenter>(engine);
}

namespace {

/// Every picture under Sprite/, as resource paths in name order.
std::vector<std::string> AllPictures(const std::filesystem::path& assets) {
    // Errors end the walk without an exception. A missing folder gives an empty list, which
    // RenderContactSheet reports. Extensions are compared exactly, so ".PNG" is passed over.
    std::vector<std::string> out;
    std::error_code ec;
    fs::path root = assets / "Sprite";
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        auto ext = it->path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        out.push_back(fs::relative(it->path(), assets, ec).generic_string());
    }
    // Directory order is unspecified; sorting keeps the sheet's layout the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool RenderContactSheet(AppContext& ctx, const std::string& file, std::string* error) {
    eng::Engine& engine = ctx.Engine();
    std::vector<std::string> pictures = AllPictures(ctx.Config().assetsDir);
    if (pictures.empty()) {
        if (error) *error = "there are no pictures under Sprite/";
        return false;
    }
    // The list is captured by copy because the engine keeps this function after the call returns.
    engine.RegisterScene("ContactSheet", std::vector<eng::SceneBuildStep>{[pictures, &engine](eng::Scene& scene) {
        eng::Node* canvas = eng::Canvas::Create(scene, "SheetCanvas", 0);
        eng::Node* back = canvas->AddChild("Paper");
        back->Stretch();
        back->color = eng::Color::FromBytes(0xFF, 0xF4, 0xE0);
        back->AddComponent<SolidFill>();
        // A grid with cells a little taller than wide, sized so every picture fits.
        const float W = 1080, H = 1920;
        int n = static_cast<int>(pictures.size());
        // For 100 pictures the root of 67.5 rounds up to 9 columns, and the division below rounds
        // up to 12 rows, giving cells of 120 by 160. The list is not empty here, so neither count
        // can be 0.
        int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * W / H * 1.2f))));
        int rows = (n + cols - 1) / cols;
        float cw = W / cols, ch = H / rows;
        float labelH = std::min(ch * 0.22f, 22.f);
        for (int i = 0; i < n; ++i) {
            int cx = i % cols, cy = i / cols;
            // y grows upwards from the bottom edge, so it is subtracted from H to put the first
            // row at the top.
            eng::Vec2 centre{cw * (cx + 0.5f), H - ch * (cy + 0.5f)};
            eng::TextureId id = engine.Renderer().LoadImage(pictures[static_cast<size_t>(i)]);
            // The picture is loaded now for its proportions. One that gives no id counts as 1 by
            // 1, and its cell keeps the name.
            eng::Vec2 natural = id ? engine.Renderer().ImageSize(id) : eng::Vec2{1, 1};
            float boxW = cw * 0.9f, boxH = ch - labelH - 6;
            // The smaller ratio fits the picture in both directions without distortion; small
            // pictures are enlarged too.
            float k = std::min(boxW / std::max(natural.x, 1.f), boxH / std::max(natural.y, 1.f));
            eng::Node* pic = canvas->AddChild("Pic" + std::to_string(i));
            // Anchoring to the bottom left corner makes the positions plain canvas coordinates.
            pic->anchorMin = pic->anchorMax = {0, 0};
            // Raised by half the label's height to leave the strip below free. In a cell 160 high
            // with a label of 22, the picture's box ends 25 above the cell's bottom and the
            // label's top is at 24.2.
            pic->anchoredPosition = {centre.x, centre.y + labelH * 0.5f};
            pic->sizeDelta = {natural.x * k, natural.y * k};
            pic->AddComponent<PlaceholderArt>(pictures[static_cast<size_t>(i)], "", 0);
            eng::Node* name = canvas->AddChild("Name" + std::to_string(i));
            name->anchorMin = name->anchorMax = {0, 0};
            name->anchoredPosition = {centre.x, centre.y - ch * 0.5f + labelH * 0.6f};
            // A name wider than its cell is shrunk to this width when drawn.
            name->sizeDelta = {cw, labelH};
            name->color = eng::Color::FromBytes(0x5A, 0x34, 0x14);
            // Folder and name without the extension: "Guest/00_cheese/idle".
            fs::path rel = fs::path(pictures[static_cast<size_t>(i)]).lexically_relative("Sprite");
            std::string label = (rel.parent_path() / rel.stem()).generic_string();
            name->AddComponent<PlaceholderArt>("", label, std::max(8, static_cast<int>(labelH * 0.6f)));
        }
    }});
    engine.LoadScene("ContactSheet");
    // One frame with no time passing, run before the picture is saved.
    ctx.Frame(0);
    return engine.SaveScreenshot(file, error);
}

}  // namespace app
