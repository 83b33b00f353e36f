// The take-off marker's scale and a guest's patience bar, drawn by the game and read
// in greyscale (as a player who cannot tell the colours apart sees them): each zone
// of the scale stands apart from its neighbours and carries a pattern or an outline
// of its own, and the bar's filled part ends in a mark of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "harness/harness.h"
#include "harness/managers.h"
#include "harness/paths.h"
#include "platform/engine.h"
#include "platform/headless/headless_target.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace bs {
namespace {

/// The screen as drawn, in greyscale (0 black ... 1 white), read in canvas units.
class GreyShot {
public:
    explicit GreyShot(test::Harness& h) {
        const std::string png =
            (std::filesystem::temp_directory_path() / ("bungeo-grey-" + std::to_string(::getpid()) + ".png")).string();
        std::string error;
        EXPECT_TRUE(h.Engine().SaveScreenshot(png, &error)) << error;
        EXPECT_TRUE(eng::ReadPngPixels(png, &w_, &h_, &px_, &error)) << error;
        std::filesystem::remove(png);
    }
    /// The grey at a canvas point (y up), 0 outside the picture.
    float At(eng::Vec2 p) const {
        const float scale = static_cast<float>(w_) / 1080.f;
        const int x = static_cast<int>(p.x * scale), y = static_cast<int>((1920.f - p.y) * scale);
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
        const uint32_t c = px_[static_cast<size_t>(y * w_ + x)];
        const float r = static_cast<float>((c >> 24) & 0xFF), g = static_cast<float>((c >> 16) & 0xFF),
                    b = static_cast<float>((c >> 8) & 0xFF);
        return (0.299f * r + 0.587f * g + 0.114f * b) / 255.f;
    }
    /// The greys along a row of canvas points from x0 to x1, a unit apart.
    std::vector<float> Row(float x0, float x1, float y) const {
        std::vector<float> out;
        for (float x = x0; x <= x1; x += 1) out.push_back(At({x, y}));
        return out;
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
};

float Mean(const std::vector<float>& v) {
    float s = 0;
    for (float x : v) s += x;
    return v.empty() ? 0 : s / static_cast<float>(v.size());
}
float Spread(const std::vector<float>& v) {
    auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return v.empty() ? 0 : *hi - *lo;
}
float Darkest(const std::vector<float>& v) { return v.empty() ? 1 : *std::min_element(v.begin(), v.end()); }

TEST(GreyscaleCues, TheMarkersZonesReadApartAndEachHasAPatternOrAnOutline) {
    test::Harness h;
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn");
    h.Frames(60);
    // Pour, fill, turn and take off at once: the marker shows over the pan.
    const std::string pan = "BurnCanvas/Grill/PenParent/Pen3";
    for (int i = 0; i < 3; ++i) h.Tap(pan);
    h.Frames(90);
    h.Tap(pan);
    h.Frame();
    const std::string gauge = "BurnCanvas/TimingArea/Timing3/Gauge/";
    ASSERT_TRUE(h.Visible(gauge + "Late"));
    GreyShot shot(h);

    const eng::Rect early = h.Node(gauge + "Early")->WorldBounds(), best = h.Node(gauge + "Best")->WorldBounds(),
                    perfect = h.Node(gauge + "Perfect")->WorldBounds(), late = h.Node(gauge + "Late")->WorldBounds();
    const float y = best.Center().y;
    // Inside each zone, away from its ends.
    auto inside = [&](eng::Rect z) { return shot.Row(z.x + 2, z.xMax() - 2, y); };
    struct Border {
        const char* between;
        eng::Rect left, right;
    };
    const eng::Rect bestLeft{best.x, best.y, perfect.x - best.x, best.h};
    const eng::Rect bestRight{perfect.xMax(), best.y, best.xMax() - perfect.xMax(), best.h};
    for (const Border& b : {Border{"early and best", early, bestLeft}, Border{"best and late", bestRight, late}}) {
        SCOPED_TRACE(b.between);
        const float gap = Darkest(shot.Row(b.left.xMax() - 1, b.right.x + 1, y));
        EXPECT_LT(gap, std::min(Mean(inside(b.left)), Mean(inside(b.right))) - 0.15f) << "a dark line parts them";
    }
    EXPECT_GT(Spread(inside(early)), 0.25f) << "early is dotted";
    EXPECT_GT(Spread(inside(late)), 0.25f) << "late is striped";
    EXPECT_LT(Spread(inside(bestLeft)), 0.1f) << "the window itself is plain";
    const float perfectTop = Darkest(shot.Row(perfect.x + 3, perfect.xMax() - 3, perfect.yMax() - 1));
    EXPECT_LT(perfectTop, Mean(inside(perfect)) - 0.3f) << "its middle half is outlined";
}

TEST(GreyscaleCues, ThePatienceBarsFilledPartEndsInADarkEdge) {
    test::Harness h;
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn");
    for (int i = 0; i < 40 && !h.Visible(std::string(test::path::kGuest) + "/Speech/TimerBar"); ++i) h.Advance(0.5f);
    const std::string bar = std::string(test::path::kGuest) + "/Speech/TimerBar";
    ASSERT_TRUE(h.Visible(bar)) << "a guest is waiting";
    // Patience half gone, held there.
    test::Game(h).Clock().Stop();
    h.Node(bar + "/Fill")->GetComponent<eng::Image>()->fillAmount = 0.5f;
    h.Frames(2);
    GreyShot shot(h);

    const eng::Rect r = h.Node(bar)->WorldBounds();
    const float y = r.Center().y, mid = r.x + r.w * 0.5f;
    const float filled = Mean(shot.Row(r.x + r.w * 0.2f, r.x + r.w * 0.4f, y));
    const float empty = Mean(shot.Row(r.x + r.w * 0.6f, r.x + r.w * 0.8f, y));
    const float edge = Darkest(shot.Row(mid - 4, mid + 4, y));
    EXPECT_LT(edge, std::min(filled, empty) - 0.15f) << "the end of the filled part is marked in dark";
    // The filled part is outlined along its length: just inside the bar's own rim
    // (its outer 5 units), its top edge is darker than its middle.
    float rim = 1;
    for (float dy = 5.5f; dy <= 7.5f; dy += 0.5f)
        rim = std::min(rim, Mean(shot.Row(r.x + r.w * 0.2f, r.x + r.w * 0.4f, r.yMax() - dy)));
    EXPECT_LT(rim, filled - 0.3f);
}

}  // namespace
}  // namespace bs
