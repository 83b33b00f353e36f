#include "platform/headless/headless_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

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
    // The frame is opaque: whatever alpha the read gives back, the PNG should not be see-through.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch);
        for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path tmp = target;
    tmp += ".tmp";
    int rc = IMG_SavePNG(shot, tmp.string().c_str());
    SDL_FreeSurface(shot);
    std::error_code ec;
    if (rc != 0) {
        fs::remove(tmp, ec);
        return fail("could not write " + path + ": " + IMG_GetError());
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return fail("could not write " + path + ": " + ec.message());
    }
    return true;
}

}  // namespace eng
