#pragma once
// Shared by the widget tests: a renderer with fixed-width glyphs (every code point
// is half the font size wide, a line is the font size tall) that writes down what
// it is asked to draw, and a running scene with one canvas and the input router.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_pass.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace uitest {

using eng::Affine;
using eng::Color;
using eng::Rect;
using eng::TextStyle;
using eng::TextureId;
using eng::Vec2;

class FakeRenderer : public eng::IRenderer {
public:
    struct Text {
        std::string text;
        TextStyle style;
        Affine transform;
        Color color;
    };
    struct Quad {
        TextureId id;  // 0 for a solid
        Vec2 corners[4];
        Rect uv;
        Color color;
        float mosaic;
    };
    std::vector<Text> texts;
    std::vector<Quad> quads;
    int measureCalls = 0;
    /// Pictures that load, by path, with their size. Anything else fails to load.
    std::map<std::string, Vec2> pictures;
    /// Opacity of every picture at a point (uv, y down); unset: opaque everywhere.
    std::function<float(Vec2)> alpha;

    void Clear() {
        texts.clear();
        quads.clear();
        measureCalls = 0;
    }

    TextureId LoadImage(const std::string& path) override {
        auto it = pictures.find(path);
        if (it == pictures.end()) return 0;
        return static_cast<TextureId>(std::distance(pictures.begin(), it) + 1);
    }
    float AlphaAt(TextureId, Vec2 uv) override { return alpha ? alpha(uv) : 1.f; }
    Vec2 ImageSize(TextureId id) const override {
        if (id == 0 || id > pictures.size()) return {};
        auto it = pictures.begin();
        std::advance(it, id - 1);
        return it->second;
    }
    TextureId CreateWritableTexture(int, int) override { return 900; }
    uint32_t GetPixel(TextureId, int, int) const override { return 0; }
    void SetPixel(TextureId, int, int, uint32_t) override {}
    void FlushWritable(TextureId) override {}
    void DrawImage(TextureId id, const Vec2 c[4], Rect uv, Color tint, float mosaic) override {
        quads.push_back({id, {c[0], c[1], c[2], c[3]}, uv, tint, mosaic});
    }
    void DrawSolid(const Vec2 c[4], Color color) override { quads.push_back({0, {c[0], c[1], c[2], c[3]}, {}, color, 0}); }
    void PushClip(Rect) override {}
    void PopClip() override {}
    Vec2 MeasureText(std::string_view t, const TextStyle& s) override {
        ++measureCalls;
        return {static_cast<float>(eng::utf8::Count(t)) * static_cast<float>(s.size) * 0.5f, static_cast<float>(s.size)};
    }
    float LineHeight(const TextStyle& s) override { return static_cast<float>(s.size); }
    void DrawText(std::string_view t, const TextStyle& s, const Affine& m, Color c) override {
        texts.push_back({std::string(t), s, m, c});
    }
};

/// A scene with a canvas "Canvas" (its centre is canvas point (540, 960)), the
/// fake renderer as the measuring renderer, and helpers to tap and draw.
class UiTest : public ::testing::Test {
protected:
    UiTest() : scene("Test") {
        canvas = eng::Canvas::Create(scene, "Canvas");
        scene.GetSystem<eng::UiSystem>().SetMeasureRenderer(&renderer);
    }
    static constexpr Vec2 kCentre{540, 960};

    eng::InputSystem& Input() { return scene.GetSystem<eng::InputSystem>(); }
    /// Canvas point of a position given relative to the canvas centre.
    static Vec2 At(Vec2 fromCentre) { return kCentre + fromCentre; }
    void Tap(Vec2 fromCentre) {
        Input().InjectPointerDown(At(fromCentre));
        Input().InjectPointerUp(At(fromCentre));
    }
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Input().InjectPointerDown(At(from));
        for (int i = 1; i <= steps; ++i) Input().InjectPointerMove(At(from + (to - from) * (float(i) / float(steps))));
        Input().InjectPointerUp(At(to));
    }
    void Frame(float dt = 1.f / 60) { scene.Tick(dt); }
    void Draw() {
        renderer.Clear();
        pass.Draw(scene, renderer);
    }

    FakeRenderer renderer;
    eng::Scene scene;
    eng::Node* canvas = nullptr;
    eng::DrawPass pass;
};

}  // namespace uitest
