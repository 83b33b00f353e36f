#include "platform/headless/png_writer.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <cstring>

namespace eng {

namespace {

struct PngError {
    char message[256] = {0};
};

struct PngSink {
    std::string* out;
    PngError* error;
};

void OnPngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    bool ok = true;
    try {
        sink->out->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        ok = false;  // no exception may cross libpng's C frames
    }
    if (!ok) png_error(png, "out of memory");
}

void OnPngFlush(png_structp) {}

void OnPngError(png_structp png, png_const_charp message) {
    auto* e = static_cast<PngError*>(png_get_error_ptr(png));
    if (e) std::snprintf(e->message, sizeof e->message, "%s", message ? message : "PNG error");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

/// The libpng part, kept free of C++ objects: an error jumps back out of it.
/// `bgr`: the colour bytes of a pixel run blue, green, red; `alphaFirst`: the
/// unused byte comes first.
bool WriteRows(PngSink* sink, const SDL_Surface* s, bool bgr, bool alphaFirst, PngError* err) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, err, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, sink, OnPngWrite, OnPngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    if (bgr) png_set_bgr(png);
    png_set_filler(png, 0, alphaFirst ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
    for (int y = 0; y < s->h; ++y)
        png_write_row(png, static_cast<png_const_bytep>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool EncodeFramePng(SDL_Surface* surface, std::string* out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!surface || !out || surface->format->BytesPerPixel != 4) return fail("not a 32-bit frame");
    // Byte order of the colours in memory, for the formats frames come in; any
    // other is converted first.
    SDL_Surface* own = nullptr;
    const SDL_Surface* s = surface;
    uint32_t format = surface->format->format;
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    const bool known = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ||
                       format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
    if (!known) {
        own = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!own) return fail(SDL_GetError());
        s = own;
        format = SDL_PIXELFORMAT_ARGB8888;
    }
    // 0xAARRGGBB is B, G, R, A in little-endian memory; 0xAABBGGRR is R, G, B, A.
    const bool argb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    PngError err;
    PngSink sink{out, &err};
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    bool ok = WriteRows(&sink, s, argb == little, !little, &err);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (own) SDL_FreeSurface(own);
    if (!ok) return fail(err.message[0] ? err.message : "the PNG could not be encoded");
    return true;
}

}  // namespace eng
