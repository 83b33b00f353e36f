#include "platform/headless/headless_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <string>

#include "platform/fs/atomic_file.h"

namespace eng {

HeadlessTarget::~HeadlessTarget() { Close(); }

bool HeadlessTarget::Open(int width, int height, std::string* error) {
    Close();
    width = width > 0 ? std::min(width, 8192) : 1080;
    height = height > 0 ? std::min(height, 8192) : 1920;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        if (error) *error = std::string("headless renderer could not be made: ") + SDL_GetError();
        Close();
        return false;
    }
    return true;
}

int HeadlessTarget::Width() const { return surface_ ? surface_->w : 0; }
int HeadlessTarget::Height() const { return surface_ ? surface_->h : 0; }

uint32_t HeadlessTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    if (renderer_) SDL_RenderFlush(renderer_);
    const uint8_t* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

void HeadlessTarget::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

namespace {

// An SDL stream that appends everything written to it to a string.
SDL_RWops* MemorySink(std::string* bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = bytes;
    rw->hidden.unknown.data2 = nullptr;  // the write position, for the seeks libpng may make
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto* data = static_cast<std::string*>(self->hidden.unknown.data1);
        auto pos = static_cast<Sint64>(reinterpret_cast<std::uintptr_t>(self->hidden.unknown.data2));
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos : static_cast<Sint64>(data->size());
        Sint64 next = base + offset;
        if (next < 0) return SDL_SetError("seek before the start");
        self->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(next));
        return next;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) -> size_t {
        auto* data = static_cast<std::string*>(self->hidden.unknown.data1);
        auto pos = static_cast<size_t>(reinterpret_cast<std::uintptr_t>(self->hidden.unknown.data2));
        size_t n = size * count;
        if (data->size() < pos + n) data->resize(pos + n);
        std::memcpy(data->data() + pos, from, n);
        self->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(pos + n));
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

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
    // The frame is opaque: whatever alpha the read gives back, the PNG should not be see-through.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch);
        for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    // Encoded in memory, then written like a save: a unique temporary file beside
    // the target, renamed over it. A fixed temporary name would follow a link
    // planted under that name; and the first error is the one reported.
    std::string png;
    SDL_RWops* sink = MemorySink(&png);
    int rc = sink ? IMG_SavePNG_RW(shot, sink, 1) : -1;
    SDL_FreeSurface(shot);
    if (rc != 0) return fail("could not write " + path + ": " + IMG_GetError());
    std::string writeError;
    if (!WriteFileAtomic(path, png, &writeError)) return fail("could not write " + path + ": " + writeError);
    return true;
}

}  // namespace eng

namespace eng {

bool ReadPngPixels(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels,
                   std::string* error) {
    SDL_Surface* raw = IMG_Load(path.c_str());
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
        for (int y = 0; y < s->h; ++y)
            std::memcpy(pixels->data() + static_cast<size_t>(y) * static_cast<size_t>(s->w),
                        static_cast<const uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    }
    SDL_FreeSurface(s);
    return true;
}

}  // namespace eng
