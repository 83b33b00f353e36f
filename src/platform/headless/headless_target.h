#pragma once
// The headless back end: no window, no display, no audio device. A software
// SDL_Renderer draws into an RGBA surface of a chosen size; a frame can be saved
// as PNG. SDL's video subsystem is never started, so it runs with no display.

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class HeadlessTarget {
public:
    HeadlessTarget() = default;
    ~HeadlessTarget();
    HeadlessTarget(const HeadlessTarget&) = delete;
    HeadlessTarget& operator=(const HeadlessTarget&) = delete;

    /// A width x height pixel surface (default size 1080 x 1920) and its renderer.
    bool Open(int width, int height, std::string* error);
    void Close();
    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_; }
    int Width() const;
    int Height() const;
    /// The colour drawn so far at a pixel, as 0xRRGGBBAA (0 outside the surface).
    uint32_t PixelAt(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// Writes what `renderer` has drawn so far as PNG, atomically (a temporary file in
/// the same folder, then renamed over the target). Used by both back ends.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error);

/// Reads a PNG into 0xRRGGBBAA pixels, row by row from the top (for tests and tools).
bool ReadPngPixels(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels,
                   std::string* error = nullptr);

}  // namespace eng
