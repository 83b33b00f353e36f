// Taps in quick succession, through the window's own input path (output pixels, the
// frames in between as the window's loop runs them): every press counts.

#include <gtest/gtest.h>

#include <vector>

#include "harness/grill.h"
#include "platform/input/input_system.h"
#include "platform/input/keys.h"
#include "platform/input/window_events.h"

namespace bs::grilltest {

namespace {

struct WindowTap {
    int pan;
    int pointer;  // 0 the mouse, 1 and up fingers
};

}  // namespace

class FastTapTest : public GrillTest {
protected:
    eng::WindowEventHandler& Window() { return H().Engine().WindowInput(); }
    /// The pan's centre in output pixels (y down), as the window reports it.
    eng::Vec2 PixelOf(int p) {
        eng::Vec2 c = H().Node(PanPath(p))->WorldBounds().Center();
        eng::Vec2 size = H().Engine().OutputPixelSize();
        return {c.x * size.x / 1080.f, (1920.f - c.y) * size.y / 1920.f};
    }
    int Poured() {
        int n = 0;
        for (int p = 0; p < 12; ++p) n += Pan(p)->Model().HasPastry() ? 1 : 0;
        return n;
    }
};

TEST_F(FastTapTest, TapsThirtyMillisecondsApartAllCount) {
    // 30 ms between presses: two taps may fall into one frame of the window's loop,
    // a finger may land before the one before it has lifted.
    struct Case {
        const char* what;
        std::vector<WindowTap> taps;
        bool overlapping;  // the next press comes before the previous release
    };
    const Case cases[] = {
        {"the mouse on four pans", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
        {"one finger on four pans", {{4, 1}, {5, 1}, {6, 1}, {7, 1}}, false},
        {"two fingers taking turns", {{8, 1}, {9, 2}, {10, 1}, {11, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Poured();
        float clock = 0, nextFrame = 0;
        auto runTo = [&](float t) {
            for (; nextFrame <= t; nextFrame += 1.f / 60.f) H().Frame();
            clock = t;
        };
        for (size_t i = 0; i < c.taps.size(); ++i) {
            const WindowTap& t = c.taps[i];
            runTo(0.03f * static_cast<float>(i));
            if (t.pointer == 0) Window().OnPointerMove(PixelOf(t.pan), 0);
            Window().OnPointerDown(PixelOf(t.pan), t.pointer);
            if (!c.overlapping) {
                runTo(clock + 0.01f);
                Window().OnPointerUp(PixelOf(t.pan), t.pointer);
            } else if (i > 0) {
                Window().OnPointerUp(PixelOf(c.taps[i - 1].pan), c.taps[i - 1].pointer);
            }
        }
        if (c.overlapping) Window().OnPointerUp(PixelOf(c.taps.back().pan), c.taps.back().pointer);
        H().Frame();
        EXPECT_EQ(Poured() - before, 4);
        for (const WindowTap& t : c.taps) EXPECT_TRUE(Pan(t.pan)->Model().HasPastry()) << "pan " << t.pan;
    }
}

TEST_F(FastTapTest, OnePanTappedThreeTimesInAFrameCooks) {
    // Pour, fill and turn as fast as the player can: each press is the pan's next step.
    for (int i = 0; i < 3; ++i) {
        Window().OnPointerDown(PixelOf(0), 0);
        Window().OnPointerUp(PixelOf(0), 0);
    }
    H().Frame();
    EXPECT_TRUE(Pan(0)->Model().HasPastry());
    EXPECT_TRUE(Pan(0)->Model().HasFilling());
    EXPECT_TRUE(Pan(0)->Model().Turned());
}

TEST_F(FastTapTest, PanKeysThirtyMillisecondsApartAllCount) {
    const eng::Key keys[] = {eng::Key::Digit1, eng::Key::Digit2, eng::Key::Digit3, eng::Key::Digit4};
    for (eng::Key k : keys) {
        Window().OnKey(k, false);
        H().Frame();
        H().Frame(0.014f);
    }
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(Pan(p)->Model().HasPastry()) << "pan " << p;
}

}  // namespace bs::grilltest
