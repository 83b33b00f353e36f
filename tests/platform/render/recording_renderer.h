/*
 * Turns draw, clip and layer requests into short strings kept in call order, so a test can compare
 * a whole pass with an expected list. Queries get fixed or simply computed answers and leave no
 * entry. Text entries keep the words but drop style, matrix and colour, so a test that needs those
 * must capture them elsewhere.
 */
#pragma once
// An IRenderer that draws nothing and writes down what it was asked to do.

#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace test {

class RecordingRenderer : public eng::IRenderer {
public:
    std::vector<std::string> calls;

    eng::TextureId LoadImage(const std::string&) override { return 1; }
    eng::Vec2 ImageSize(eng::TextureId) const override { return {100, 100}; }
    eng::TextureId CreateWritableTexture(int, int) override { return 2; }
    uint32_t GetPixel(eng::TextureId, int, int) const override { return 0; }
    void SetPixel(eng::TextureId, int, int, uint32_t) override {}
    void FlushWritable(eng::TextureId) override {}
    void DrawImage(eng::TextureId, const eng::Vec2[4], eng::Rect, eng::Color, float) override { calls.push_back("image"); }
    void DrawSolid(const eng::Vec2[4], eng::Color) override { calls.push_back("solid"); }
    void PushClip(eng::Rect r) override {
        // Coordinates are cut to whole numbers, so 100.7 is written as 100.
        calls.push_back("clip " + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) +
                        " " + std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)));
    }
    void PopClip() override { calls.push_back("unclip"); }
    void BeginLayer(uint64_t) override { calls.push_back("backdrop"); }
    void EndLayer() override { calls.push_back("end"); }
    eng::Vec2 MeasureText(std::string_view t, const eng::TextStyle& s) override {
        // Half the font size per byte: "abc" at size 40 is 60 wide. A Korean syllable counts three
        // times, being three bytes in UTF-8.
        return {static_cast<float>(t.size()) * s.size * 0.5f, static_cast<float>(s.size)};
    }
    float LineHeight(const eng::TextStyle& s) override { return static_cast<float>(s.size); }
    void DrawText(std::string_view t, const eng::TextStyle&, const eng::Affine&, eng::Color) override {
        calls.push_back("text " + std::string(t));
    }
};

}  // namespace test
