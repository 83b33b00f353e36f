/*
 * Draws frames into memory with SDL's software renderer and moves pixels in and out of PNG files.
 * Open makes a surface and a renderer that draws into it; the size getters and PixelAt read that
 * surface and give 0 while there is none. SaveRendererPng needs only a renderer, not this class:
 * it copies the output to a temporary surface, encodes that in memory and hands the bytes to
 * WriteFileAtomic. ReadPngPixels goes the other way, giving pixels in the same 0xRRGGBBAA layout
 * as PixelAt.
 */
#include "platform/headless/headless_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <string>

#include "platform/fs/atomic_file.h"
#include "platform/headless/png_writer.h"

namespace eng {

HeadlessTarget::~HeadlessTarget() { Close(); }

bool HeadlessTarget::Open(int width, int height, std::string* error) {
    Close();
    // Zero or negative sizes take the default and large ones are capped, so Open(0, 9000) gives
    // 1080 x 8192.
    width = width > 0 ? std::min(width, 8192) : 1080;
    height = height > 0 ? std::min(height, 8192) : 1920;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        if (error) *error = std::string("headless renderer could not be made: ") + SDL_GetError();
        // Frees a surface whose renderer failed; the SDL error is copied first, before cleanup can
        // change it.
        Close();
        return false;
    }
    return true;
}

int HeadlessTarget::Width() const { return surface_ ? surface_->w : 0; }
int HeadlessTarget::Height() const { return surface_ ? surface_->h : 0; }

uint32_t HeadlessTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // SDL may batch draw calls, so pending ones must reach the surface before its memory is read.
    if (renderer_) SDL_RenderFlush(renderer_);
    const uint8_t* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

// The renderer goes first because it draws into the surface but does not own it. Nulling both lets
// Open, the destructor and callers repeat this freely.
void HeadlessTarget::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    auto fail = [&](std::string msg) {
        if (error) *error = std::move(msg);
        return false;
    };
    if (!renderer) return fail("nothing to save: no renderer");
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return fail(std::string("screenshot failed: ") + SDL_GetError());
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return fail(std::string("screenshot failed: ") + SDL_GetError());
    SDL_RenderFlush(renderer);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        return fail(std::string("screenshot failed: ") + SDL_GetError());
    }
    // Encoded in memory, then written like a save: a unique temporary file beside
    // the target, renamed over it. A fixed temporary name would follow a link
    // planted under that name; and the first error is the one reported. The frame
    // is opaque: it is encoded as RGB, whatever alpha the read gave back.
    std::string png, why;
    bool encoded = EncodeFramePng(shot, &png, &why);
    SDL_FreeSurface(shot);
    if (!encoded) return fail("could not write " + path + ": " + why);
    std::string writeError;
    if (!WriteFileAtomic(path, png, &writeError)) return fail("could not write " + path + ": " + writeError);
    return true;
}

}  // namespace eng

namespace eng {

bool ReadPngPixels(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels,
                   std::string* error) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    // RGBA8888 is a packed format, so each uint32_t already reads 0xRRGGBBAA on either byte order.
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA8888, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!s) {
        if (error) *error = "could not read " + path + ": " + IMG_GetError();
        return false;
    }
    if (width) *width = s->w;
    if (height) *height = s->h;
    if (pixels) {
        pixels->resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
        // Copied row by row because a surface's pitch may be wider than w * 4 bytes, while the
        // output has no padding.
        for (int y = 0; y < s->h; ++y)
            std::memcpy(pixels->data() + static_cast<size_t>(y) * static_cast<size_t>(s->w),
                        static_cast<const uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    }
    SDL_FreeSurface(s);
    return true;
}

}  // namespace eng
