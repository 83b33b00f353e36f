#include "platform/render/raster_pool.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace eng {

bool SvgSource::Prepare(std::string fileData, float naturalWidth, float naturalHeight) {
    data = std::move(fileData);
    size_t start = data.find("<svg");
    if (start == std::string::npos) return false;
    size_t end = data.find('>', start);
    if (end == std::string::npos) return false;
    sizeAt = (end > start && data[end - 1] == '/') ? end - 1 : end;
    // Stretching needs a viewBox to stretch from; a file sized by width and height
    // alone gets one of that size.
    std::string_view tag(data.data() + start, end - start);
    viewBox.clear();
    if (tag.find("viewBox") == std::string_view::npos)
        viewBox = fmt::format(" viewBox=\"0 0 {} {}\"", naturalWidth, naturalHeight);
    return true;
}

RasterPool::RasterPool(int threads) : maxThreads_(std::max(threads, 0)) {}

RasterPool::~RasterPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& t : threads_) t.join();
    // Jobs still queued never run; whoever holds them finds no surface.
    queue_.clear();
}

int RasterPool::DefaultThreads() {
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 2u, 5u)) - 1;
}

std::shared_ptr<RasterPool::Job> RasterPool::Submit(std::shared_ptr<const SvgSource> svg, int width, int height,
                                                    uint32_t format) {
    auto job = std::make_shared<Job>();
    job->svg = std::move(svg);
    job->width = width;
    job->height = height;
    job->format = format;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
        if (static_cast<int>(threads_.size()) < maxThreads_ && threads_.size() < queue_.size())
            threads_.emplace_back([this] { WorkerLoop(); });
    }
    work_.notify_one();
    return job;
}

void RasterPool::Wait(Job& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (job.state == Job::State::Queued) {
        // Nobody has it yet: do it here rather than wait for a worker.
        job.state = Job::State::Running;
        auto it = std::find_if(queue_.begin(), queue_.end(), [&](auto& j) { return j.get() == &job; });
        std::shared_ptr<Job> keep;
        if (it != queue_.end()) {
            keep = *it;
            queue_.erase(it);
        }
        lock.unlock();
        Run(job);
        lock.lock();
        job.state = Job::State::Done;
        done_.notify_all();
        return;
    }
    done_.wait(lock, [&] { return job.state == Job::State::Done; });
}

SDL_Surface* RasterPool::Take(Job& job) { return std::exchange(job.surface, nullptr); }

void RasterPool::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        job->state = Job::State::Running;
        lock.unlock();
        Run(*job);
        lock.lock();
        job->state = Job::State::Done;
        done_.notify_all();
    }
}

void RasterPool::Run(Job& job) {
    job.surface =
        Rasterise(*job.svg, job.width, job.height, job.format, &job.opaque, &job.error, &job.core, &job.pixelFormat,
                  &job.hole);
}

namespace {
/// The opaque rectangle around the middle of a picture: the middle row's and
/// column's opaque runs, shrunk until its edges are opaque (rounded corners), then
/// checked whole. Empty when the middle is see-through or the check fails. With
/// `clear`, the same for a wholly transparent middle (a ring, an outline).
OpaqueCore FindCore(const SDL_Surface* s, bool clear = false) {
    const uint32_t mask = s->format->Amask;
    const uint32_t want = clear ? 0u : mask;
    auto solid = [&](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return (row[x] & mask) == want;
    };
    const int cx = s->w / 2, cy = s->h / 2;
    if (s->w < 8 || s->h < 8 || !solid(cx, cy)) return {};
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && solid(x0 - 1, cy)) --x0;
    while (x1 + 1 < s->w && solid(x1 + 1, cy)) ++x1;
    while (y0 > 0 && solid(cx, y0 - 1)) --y0;
    while (y1 + 1 < s->h && solid(cx, y1 + 1)) ++y1;
    auto rowSolid = [&](int y) {
        for (int x = x0; x <= x1; ++x)
            if (!solid(x, y)) return false;
        return true;
    };
    auto columnSolid = [&](int x) {
        for (int y = y0; y <= y1; ++y)
            if (!solid(x, y)) return false;
        return true;
    };
    for (int step = 0; step < 4096 && x0 <= x1 && y0 <= y1; ++step) {
        bool top = rowSolid(y0), bottom = rowSolid(y1), left = columnSolid(x0), right = columnSolid(x1);
        if (top && bottom && left && right) break;
        if (!top) ++y0;
        if (!bottom) --y1;
        if (!left) ++x0;
        if (!right) --x1;
    }
    if (x0 > x1 || y0 > y1) return {};
    for (int y = y0; y <= y1; ++y)
        if (!rowSolid(y)) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
}  // namespace

SDL_Surface* RasterPool::Rasterise(const SvgSource& svg, int width, int height, uint32_t format, bool* opaque,
                                   std::string* error, OpaqueCore* core, uint32_t* pixelFormat, OpaqueCore* hole) {
    // The size attributes given last win, so they go at the end of the start tag.
    std::string sized;
    sized.reserve(svg.data.size() + 96);
    sized.append(svg.data, 0, svg.sizeAt);
    sized += fmt::format(" width=\"{}\" height=\"{}\" preserveAspectRatio=\"none\"", width, height);
    sized += svg.viewBox;
    sized.append(svg.data, svg.sizeAt, std::string::npos);

    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    bool covered = true;
    if (SDL_MUSTLOCK(raw)) SDL_LockSurface(raw);
    const uint32_t alphaMask = raw->format->Amask;
    for (int y = 0; y < raw->h && covered; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(raw->pixels) + y * raw->pitch);
        for (int x = 0; x < raw->w; ++x)
            if ((row[x] & alphaMask) != alphaMask) {
                covered = false;
                break;
            }
    }
    if (core) *core = covered ? OpaqueCore{0, 0, raw->w, raw->h} : FindCore(raw);
    if (hole) *hole = covered ? OpaqueCore{} : FindCore(raw, true);
    if (SDL_MUSTLOCK(raw)) SDL_UnlockSurface(raw);
    if (opaque) *opaque = covered;
    if (pixelFormat) *pixelFormat = raw->format->format;
    if (raw->format->format == format) return raw;
    // The rasteriser's bytes run R, G, B, A; the usual target is 0xAARRGGBB, the
    // same with red and blue swapped: done in place, sparing a second copy. The
    // surface keeps naming its old order; *pixelFormat tells the new one.
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32 && format == SDL_PIXELFORMAT_BGRA32) {
        for (int y = 0; y < raw->h; ++y) {
            uint8_t* p = static_cast<uint8_t*>(raw->pixels) + y * raw->pitch;
            for (int x = 0; x < raw->w; ++x, p += 4) std::swap(p[0], p[2]);
        }
        if (pixelFormat) *pixelFormat = format;
        return raw;
    }
    SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, format, 0);
    SDL_FreeSurface(raw);
    if (!out && error) *error = SDL_GetError();
    if (out && pixelFormat) *pixelFormat = out->format->format;
    return out;
}

}  // namespace eng
