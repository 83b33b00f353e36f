#include "treasures/lottery_scratch.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/ui_util.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "treasures/lottery_manager.h"

namespace bs {

namespace {
// What the cover looks like when its picture cannot be read: plain silver.
constexpr uint32_t kSilver = 0xC4C6D2FFu;
}  // namespace

uint8_t ScratchMask::Alpha(int x, int y) const {
    if (!Inside(x, y)) return kCovered;
    return mask_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool ScratchMask::Lower(int x, int y, uint8_t alpha) {
    if (!Inside(x, y)) return false;
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    uint8_t& a = mask_[i];
    if (a <= alpha) return false;
    a = alpha;
    if (!queued_[i]) {
        queued_[i] = 1;
        changed_.push_back(static_cast<int>(i));
    }
    if (alpha != kCleared) return false;
    ++cleared_;
    return true;
}

bool ScratchMask::TryScratchPixel(int x, int y) { return Lower(x, y, kCleared); }

void ScratchMask::MakeBrush() {
    // The disc is laid column by column, each column's half height rounded up; the
    // soft ring around it thins the cover with the distance from the disc, so the
    // edge of a stroke fades instead of stepping, and is cleared by the next. Made
    // once per size: a drag lays the brush many times a frame.
    const int r = std::max(0, scratchRadius);
    const int soft = std::max(0, softEdge);
    const int outer = r + soft;
    brush_.clear();
    for (int i = -outer; i <= outer; ++i) {
        const int core = std::abs(i) <= r ? static_cast<int>(std::ceil(std::sqrt(static_cast<double>(r * r - i * i)))) : -1;
        const int reach = static_cast<int>(std::floor(std::sqrt(static_cast<double>(outer * outer - i * i))));
        for (int j = -std::max(core, reach); j <= std::max(core, reach); ++j) {
            if (std::abs(j) <= core) {
                brush_.push_back({i, j, kCleared});
                continue;
            }
            const double d = std::sqrt(static_cast<double>(i * i + j * j));
            if (d > outer || soft == 0) continue;
            const double t = std::clamp((d - r) / soft, 0.0, 1.0);
            brush_.push_back({i, j, static_cast<uint8_t>(std::clamp(std::ceil(255.0 * t), 1.0, 255.0))});
        }
    }
    brushRadius_ = scratchRadius;
    brushSoft_ = softEdge;
}

void ScratchMask::Stamp(int cx, int cy) {
    if (brush_.empty() || brushRadius_ != scratchRadius || brushSoft_ != softEdge) MakeBrush();
    for (const BrushPixel& b : brush_) Lower(cx + b.dx, cy + b.dy, b.alpha);
}

bool ScratchMask::Scratch(int x, int y) {
    // Tested first: the touch after the share reached the mark reveals the card,
    // whatever it would clear.
    if (percentage_ >= kRevealPercent) {
        StartReveal();
        return false;
    }
    const long frame = Time().frameCount;
    const bool continues = stroking_ && frame - lastFrame_ <= 1;
    const int before = cleared_;
    if (continues) {
        // From the drag's last point to this one in steps of half the radius:
        // every step's disc overlaps the one before, however far the finger went.
        const double dx = x - lastX_, dy = y - lastY_;
        const double step = std::max(1.0, scratchRadius * 0.5);
        const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / step)));
        for (int k = 1; k <= n; ++k) {
            const int px = lastX_ + static_cast<int>(std::lround(dx * k / n));
            const int py = lastY_ + static_cast<int>(std::lround(dy * k / n));
            if (Inside(px, py)) Stamp(px, py);
        }
    } else if (Inside(x, y)) {
        Stamp(x, y);
    }
    stroking_ = true;
    lastX_ = x;
    lastY_ = y;
    lastFrame_ = frame;

    Upload();
    if (cleared_ == before) return false;
    OnScratch.Invoke();
    const double total = static_cast<double>(width_) * static_cast<double>(height_);
    percentage_ = total > 0 ? static_cast<float>(100.0 * cleared_ / total) : 0.f;
    return true;
}

void ScratchMask::OnTouch(int x, int y) {
    eng::Node* n = GetNode();
    if (!n) return;
    const eng::Vec2 size = n->Size();
    Scratch(x + static_cast<int>(std::lround(n->pivot.x * size.x)), y + static_cast<int>(std::lround(n->pivot.y * size.y)));
}

// ---- the mask and its texture --------------------------------------------------------------

uint32_t ScratchMask::CoverPixel(int x, int y, uint8_t alpha) const {
    // x, y: mask pixels from the lower-left; the cover's rows run from the top.
    const size_t row = static_cast<size_t>(height_ - 1 - y);
    const uint32_t c = cover_.empty() ? kSilver : cover_[row * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    const uint32_t a = (c & 0xFFu) * alpha / 255u;
    return (c & 0xFFFFFF00u) | a;
}

void ScratchMask::MakeTexture() {
    eng::Engine* engine = eng::Engine::Current();
    eng::IRenderer* r = engine && engine->Initialized() ? &engine->Renderer() : nullptr;
    if (!r) {
        texture_ = 0;
        return;
    }
    if (r == renderer_ && texture_ && textureW_ == width_ && textureH_ == height_) return;
    renderer_ = r;
    texture_ = r->CreateWritableTexture(width_, height_);
    textureW_ = width_;
    textureH_ = height_;
    cover_.clear();
    if (!coverSprite.empty()) {
        if (eng::TextureId cover = r->LoadImage(coverSprite)) cover_ = r->ReadPixels(cover, width_, height_);
        if (cover_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) cover_.clear();
    }
    if (textureObj)
        if (auto* img = textureObj->GetComponent<eng::Image>()) img->SetTexture(texture_);
}

void ScratchMask::Upload() {
    if (texture_ && renderer_) {
        for (int i : changed_) {
            const int x = i % width_, y = i / width_;
            renderer_->SetPixel(texture_, x, height_ - 1 - y, CoverPixel(x, y, mask_[static_cast<size_t>(i)]));
        }
    }
    for (int i : changed_) queued_[static_cast<size_t>(i)] = 0;
    changed_.clear();
}

void ScratchMask::Reset() {
    eng::Node* n = GetNode();
    const eng::Vec2 size = n ? n->Size() : eng::Vec2{};
    width_ = std::max(0, static_cast<int>(size.x));
    height_ = std::max(0, static_cast<int>(size.y));
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    mask_.assign(count, kCovered);
    queued_.assign(count, 0);
    changed_.clear();
    cleared_ = 0;
    percentage_ = 0;
    revealStarted_ = false;
    stroking_ = false;
    if (count == 0) return;
    MakeTexture();
    if (texture_ && renderer_)
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) renderer_->SetPixel(texture_, x, height_ - 1 - y, CoverPixel(x, y, kCovered));
}

void ScratchMask::OnEnable() {
    if (textureObj) {
        eng::KillTweens(textureObj);
        textureObj->color = eng::Color::White();
        textureObj->SetActive(true);
    }
    const int grade = lottoManager ? lottoManager->CardRank() : 0;
    if (gradeText) {
        gradeText->SetText(fmt::format("{}등", grade + 1));
        if (eng::Node* g = gradeText->GetNode()) {
            eng::KillTweens(g);
            g->localScale = {1, 1, 1};
        }
    }
    Show(shinyObj, grade == 0);
    Reset();
}

// ---- the reveal ---------------------------------------------------------------------------------

void ScratchMask::StartReveal() {
    if (revealStarted_) return;
    revealStarted_ = true;
    StartSequence(FadeOutScratch());
}

eng::Task ScratchMask::FadeOutScratch() {
    if (textureObj) eng::DoFade(textureObj, 0, kFadeSeconds);
    co_await eng::WaitSeconds(kFadeSeconds);
    Show(textureObj, false);
    if (eng::Node* g = gradeText ? gradeText->GetNode() : nullptr) {
        g->localScale = {1, 1, 1};
        eng::DoScale(g, eng::Vec3{1.3f, 1.3f, 1}, kPulseSeconds)
            .SetEase(eng::Ease::OutBack)
            .SetLoops(kPulses, eng::LoopType::Restart);
    }
    co_await eng::WaitSeconds(kPulseWait);
    if (lottoManager) lottoManager->PayPrize();
}

bool ScratchKeys::OnKeyPressed(eng::Key key) {
    if ((key != eng::Key::Enter && key != eng::Key::Space) || !mask || !card) return false;
    eng::Scene* scene = GetScene();
    if (!scene || !card->ActiveInHierarchy() || mask->IsRevealing()) return false;
    // Under a notice or a confirmation the card is not the player's to rub.
    eng::Node* hit = scene->GetSystem<eng::InputSystem>().TargetAt(card->WorldBounds().Center());
    if (!hit || !(hit == card || hit->IsDescendantOf(card))) return false;
    const int w = mask->Width(), h = mask->Height();
    if (w <= 0 || h <= 0) return false;
    // Stripes a radius and a half apart overlap their soft edges; past the bottom
    // they start again at the top between the earlier ones.
    const int r = std::max(1, mask->scratchRadius);
    const int spacing = std::max(1, r * 3 / 2);
    const int perPass = std::max(1, (h + spacing - 1) / spacing);
    const int pass = stripes_ / perPass, row = stripes_ % perPass;
    const int y = std::clamp(h - 1 - r * 4 / 5 - row * spacing - (pass % 2) * spacing / 2, 0, h - 1);
    ++stripes_;
    mask->EndStroke();
    mask->Scratch(0, y);
    mask->Scratch(w - 1, y);
    mask->EndStroke();
    return true;
}

}  // namespace bs
