#pragma once
// Writes an opaque frame as an RGB PNG quickly: the fastest deflate level and no
// row filters, which keeps a 1080 x 1920 screenshot to some ten milliseconds and a
// few hundred kilobytes (the game's flat colours compress well without filters).

#include <string>

struct SDL_Surface;

namespace eng {

/// Encodes the surface's colours (its alpha is ignored: a frame is opaque) as a PNG
/// file's bytes, appended to *out. The surface must be 32 bits per pixel. False
/// with *error set on failure.
bool EncodeFramePng(SDL_Surface* surface, std::string* out, std::string* error);

}  // namespace eng
