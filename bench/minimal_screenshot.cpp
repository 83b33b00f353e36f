// A whole process to set `bungeo-stall --screenshot FILE` against: the minimal SDL
// program of minimal_frame.h. Time both as whole processes, in turn, e.g.
//   /usr/bin/time -v build/bench_minimal_screenshot /tmp/minimal.png
//   /usr/bin/time -v build/bungeo-stall --data-dir /tmp/shot-data --screenshot /tmp/shot.png
// (goal: the game at most twice the minimal program's wall time).

#include <cstdio>

#include "minimal_frame.h"

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "minimal.png";
    if (!bench::MinimalFrame(BS_SOURCE_ASSETS_DIR, out)) {
        std::fprintf(stderr, "minimal frame failed: %s\n", SDL_GetError());
        return 1;
    }
    return 0;
}
