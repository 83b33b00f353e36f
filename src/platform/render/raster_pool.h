#pragma once
// Rasterises SVG pictures on worker threads. The renderer hands in every picture a
// frame needs before it draws any of them, then waits for each one only when it
// comes to draw it; a job nobody has started yet is run by the waiting thread
// itself, so a frame never waits for a worker to get round to it.
//
// A job's result is an SDL surface in the requested pixel format, which the
// renderer turns into a texture on its own thread (SDL_Renderer is not shared).
// Threads start with the first job: runs that draw nothing start none.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

/// An SVG file prepared for rasterising at any pixel size: its size attributes are
/// overridden where its start tag ends, so the picture is stretched to exactly the
/// pixels asked for.
struct SvgSource {
    std::string data;
    size_t sizeAt = 0;       ///< where the start tag's attributes end
    std::string viewBox;     ///< ` viewBox="..."` to add when the file has none
    /// False when the data holds no <svg> start tag.
    bool Prepare(std::string fileData, float naturalWidth, float naturalHeight);
};

/// A rectangle of a raster's pixels that are all fully opaque (empty: none found).
/// Whatever lies under it when the raster is copied 1:1 cannot be seen. (The same
/// shape names a wholly transparent rectangle, which a copy need not touch.)
struct OpaqueCore {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
};

class RasterPool {
public:
    struct Job {
        // Input, fixed when submitted.
        std::shared_ptr<const SvgSource> svg;
        int width = 0, height = 0;                ///< pixels, the picture stretched to fill them
        uint32_t format = 0;                      ///< SDL pixel format of the result
        // Output, valid once done.
        SDL_Surface* surface = nullptr;           ///< owned by the job until taken
        uint32_t pixelFormat = 0;                 ///< the order of its pixels (may differ from its header's)
        bool opaque = false;                      ///< every pixel fully covered
        OpaqueCore core;                          ///< a rectangle of it fully covered
        OpaqueCore hole;                          ///< a rectangle of it wholly transparent
        std::string error;                        ///< why there is no surface
    private:
        friend class RasterPool;
        enum class State { Queued, Running, Done } state = State::Queued;
    };

    /// `threads` workers at most (0: none, every job runs in Wait).
    explicit RasterPool(int threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    /// A worker count for this machine: one per core but the drawing one, at most 4.
    static int DefaultThreads();

    std::shared_ptr<Job> Submit(std::shared_ptr<const SvgSource> svg, int width, int height, uint32_t format);
    /// Returns when the job is done, running it here when no worker has taken it.
    void Wait(Job& job);
    /// The surface, handed over to the caller (null when rasterising failed).
    static SDL_Surface* Take(Job& job);

    /// Rasterises now, on this thread (what a job does). The pixels come in
    /// `format` (*pixelFormat says so), though the surface's header may still name
    /// the rasteriser's own order: read them as bytes, do not blit the surface.
    static SDL_Surface* Rasterise(const SvgSource& svg, int width, int height, uint32_t format, bool* opaque,
                                  std::string* error, OpaqueCore* core = nullptr, uint32_t* pixelFormat = nullptr,
                                  OpaqueCore* hole = nullptr);

private:
    void WorkerLoop();
    void Run(Job& job);

    int maxThreads_;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace eng
