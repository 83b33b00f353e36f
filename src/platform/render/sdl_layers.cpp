// The frame's commands: whether they changed since the frame on screen, what each hides
// of what lies under it, and which parts of the screen must be drawn again.

#include "platform/render/sdl_renderer_impl.h"

#include <cmath>

namespace eng {

using namespace sdl_render;

// Compares two commands exactly, floats included. Each comes with the text buffer its textAt
// points into, so the same words at different offsets still match. It sees only the command: a
// texture whose pixels change under the same id compares equal, which is why the backdrop planners
// below turn writable textures away.
bool SdlRenderer::Impl::Same(const Command& a, const std::string& at, const Command& b, const std::string& bt) {
    if (a.kind != b.kind) return false;
    auto corners = [&] {
        for (int i = 0; i < 4; ++i)
            if (!(a.c[i] == b.c[i])) return false;
        return true;
    };
    auto affine = [](const Affine& x, const Affine& y) {
        return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
    };
    switch (a.kind) {
        case Command::Kind::Image:
            return a.id == b.id && a.mosaic == b.mosaic && corners() && a.uv == b.uv && a.color == b.color &&
                   a.rasterW == b.rasterW && a.rasterH == b.rasterH;
        case Command::Kind::Solid: return corners() && a.color == b.color;
        case Command::Kind::Text:
            return a.size == b.size && a.bold == b.bold && a.color == b.color && affine(a.line, b.line) &&
                   std::string_view(at).substr(a.textAt, a.textLen) == std::string_view(bt).substr(b.textAt, b.textLen);
        case Command::Kind::PushClip: return a.clip == b.clip;
        case Command::Kind::PopClip: return true;
        case Command::Kind::BeginLayer: return a.layer == b.layer;
        case Command::Kind::EndLayer: return true;
    }
    return false;
}

// Order counts: a command inserted at the front makes the frame differ even when the rest only
// moved along by one.
bool SdlRenderer::Impl::SameAsShown() const {
    if (commands.size() != shown.size()) return false;
    for (size_t i = 0; i < commands.size(); ++i)
        if (!Same(commands[i], text, shown[i], shownText)) return false;
    return true;
}

// Needs a ComputeVisibility for the same commands and viewport just before it, since it reads the
// visible, pieces and occluders left there. Commands run in the order they were recorded, with
// used runs copied from their backdrops in place of their commands.
void SdlRenderer::Impl::Execute() {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    // Black under everything, except where opaque pictures will cover it anyway.
    SDL_Rect all = viewport;
    // A region pass blackens only its own rectangle, which is the viewport at that moment; a whole
    // frame blackens the full output, including what lies outside the viewport.
    if (!regionPass) {
        all = {0, 0, 0, 0};
        SDL_GetRendererOutputSize(r, &all.w, &all.h);
    }
    Uncovered(all);
    if (!work.empty()) SDL_RenderFillRects(r, work.data(), static_cast<int>(work.size()));
    clips.clear();
    ApplyClip();
    size_t run = 0;
    // The run index only moves forward, so runs must be sorted by first command. Runs inside an
    // already copied one fall behind i and are skipped by the while loop.
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& cmd = commands[i];
        while (run < runs.size() && runs[run].first < i) ++run;
        if (run < runs.size() && runs[run].first == i && runs[run].use) {
            // The whole run at once, from what it drew before, where nothing later hides it.
            const Visible& v = visible[i];
            // ComputeVisibility stores a run's visibility at its first command. The backdrop
            // texture is as large as the output, so one rectangle serves as both source and
            // destination.
            if (!v.culled && !clipEmpty) {
                SDL_Texture* tex = backdrops[runs[run].key].tex;
                for (uint32_t k = 0; k < v.count; ++k) SDL_RenderCopy(r, tex, &pieces[v.first + k], &pieces[v.first + k]);
            }
            // Lands on the run's last command; the loop's own increment then steps past it.
            i = runs[run].last;
            continue;
        }
        const Visible& v = visible[i];
        if (v.culled) continue;
        // A null part means the command is drawn whole; otherwise only the listed visible pieces
        // are drawn.
        const SDL_Rect* part = v.split ? &pieces[v.first] : nullptr;
        const int parts = static_cast<int>(v.count);
        switch (cmd.kind) {
            case Command::Kind::Image:
                DrawImageNow(cmd, part, parts);
                // Without kept rasters, each is given up after the last command that uses it,
                // before StartAhead is called again. A culled image does not get here; EndFrame
                // drops what is left.
                if (!keepRasters) ReleaseAfter(cmd, i);
                StartAhead();
                break;
            case Command::Kind::Solid:
            case Command::Kind::Text: DrawOne(cmd, part, parts); break;
            case Command::Kind::PushClip: PushClip(cmd.clip); break;
            case Command::Kind::PopClip: PopClip(); break;
            case Command::Kind::BeginLayer:
            case Command::Kind::EndLayer: break;
        }
    }
    // Leaves no clip behind, so the next pass or frame starts from the same state.
    clips.clear();
    SDL_RenderSetClipRect(r, nullptr);
    clipEmpty = false;
}

// Works out which pixels a command may touch (bounds, inside clip), which of them it surely hides
// (core), and whether it may be drawn piece by piece with the same result (splittable). False
// means it cannot tell, as for text; a command that draws nothing gives true with empty bounds, so
// the caller can cull it.
bool SdlRenderer::Impl::Footprint(const Command& cmd, const SDL_Rect& clip, SDL_Rect& bounds, bool& splittable, SDL_Rect& core) {
    splittable = false;
    core = {0, 0, 0, 0};
    if (cmd.kind == Command::Kind::Text) return false;
    SDL_FPoint p[4];
    bool axis = PixelQuad(cmd.c, p);
    Color colour = cmd.color;
    int texW = 0, texH = 0;
    const Raster* raster = nullptr;
    bool fill = cmd.kind == Command::Kind::Solid;
    if (cmd.kind == Command::Kind::Image) {
        const Texture* t = Get(cmd.id);
        if (!t || t->broken) {
            bounds = {0, 0, 0, 0};
            return true;
        }
        if (t->kind == Texture::Kind::Image && t->source == Texture::Source::Flat) {
            fill = true;
            // A flat picture counts as a solid fill in its own colour times the tint, so it can be
            // split and can hide things like one.
            colour = t->flat * cmd.color;
        } else if (t->kind == Texture::Kind::Image && t->source == Texture::Source::Svg &&
                   static_cast<int>(std::lround(cmd.mosaic)) <= 0) {
            // Only plain SVG pictures look for a raster. A mosaic of 0.4 rounds to 0 and is still
            // plain, while 0.5 rounds to 1 and falls through to the corner box below, which has no
            // opaque core.
            for (const Raster& ra : t->rasters)
                if (ra.w == cmd.rasterW && ra.h == cmd.rasterH) raster = &ra;
            texW = cmd.rasterW;
            texH = cmd.rasterH;
        }
    }
    // Tested after conversion to 8 bits, the alpha that is really drawn.
    const bool opaqueColour = ToSdl(colour).a == 255;
    AxisCopy g;
    if (axis && (fill || raster) && AxisGeometry(p, cmd.uv, fill ? 0 : texW, fill ? 0 : texH, g)) {
        SDL_Rect dst{static_cast<int>(g.dst.x), static_cast<int>(g.dst.y), static_cast<int>(g.dst.w),
                     static_cast<int>(g.dst.h)};
        if (!SDL_IntersectRect(&dst, &clip, &bounds)) bounds = {0, 0, 0, 0};
        // A stretched picture is not split, because its pieces would each be scaled on their own
        // and could show seams.
        splittable = fill || g.OneToOne();
        if (opaqueColour && fill) {
            core = bounds;
        } else if (opaqueColour && raster && raster->tex && !raster->core.Empty() && g.OneToOne()) {
            // Moves the raster's core from raster pixels to the screen. With dst.x 100, src.x 4
            // and core.x 10 it starts at 106. When the source is a cropped part the core may stick
            // out of the copy, hence the intersection with bounds.
            SDL_Rect c{dst.x + raster->core.x - g.src.x, dst.y + raster->core.y - g.src.y, raster->core.w, raster->core.h};
            if (!SDL_IntersectRect(&c, &bounds, &core)) core = {0, 0, 0, 0};
        }
        return true;
    }
    // Anything else: the box around its corners (a pixel wider for smoothing).
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const SDL_FPoint& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    // Corners from 10.2 to 20.6 give a box starting at 9 and ending at 22, so w is 13. It may be
    // too large but must not be too small, or something visible would be culled.
    SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
    box.w = static_cast<int>(std::ceil(x1)) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(y1)) + 1 - box.y;
    if (!SDL_IntersectRect(&box, &clip, &bounds)) bounds = {0, 0, 0, 0};
    return true;
}

// Appends what is left of a outside b, as up to four rectangles that do not overlap. Top and
// bottom bands take the full width, left and right only the height of the overlap. Taking
// {2,3,4,5} from {0,0,10,10} gives {0,0,10,3}, {0,8,10,2}, {0,3,2,5} and {6,3,4,5}. When b covers
// a, nothing is added.
void SdlRenderer::Impl::Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    SDL_Rect i;
    if (!SDL_IntersectRect(&a, &b, &i)) {
        out.push_back(a);
        return;
    }
    if (i.y > a.y) out.push_back({a.x, a.y, a.w, i.y - a.y});
    if (i.y + i.h < a.y + a.h) out.push_back({a.x, i.y + i.h, a.w, a.y + a.h - (i.y + i.h)});
    if (i.x > a.x) out.push_back({a.x, i.y, i.x - a.x, i.h});
    if (i.x + i.w < a.x + a.w) out.push_back({i.x + i.w, i.y, a.x + a.w - (i.x + i.w), i.h});
}

// Clip and layer commands do nothing here, so callers must handle clips themselves. Text ignores
// the pieces and is drawn whole.
void SdlRenderer::Impl::DrawOne(const Command& cmd, const SDL_Rect* part, int parts) {
    switch (cmd.kind) {
        case Command::Kind::Image: DrawImageNow(cmd, part, parts); break;
        case Command::Kind::Solid: Quad(nullptr, 0, 0, cmd.c, {0, 0, 1, 1}, cmd.color, false, part, parts); break;
        case Command::Kind::Text:
            DrawTextNow(std::string_view(text).substr(cmd.textAt, cmd.textLen), cmd.size, cmd.bold, cmd.line, cmd.color);
            break;
        default: break;
    }
}

// Leaves in work the parts of bounds that no occluder covers, and returns whether anything was cut
// away. Overwrites work and next, so neither may hold anything the caller still needs.
bool SdlRenderer::Impl::Uncovered(const SDL_Rect& bounds) {
    work.assign(1, bounds);
    bool cut = false;
    // Goes from the most recently added occluder back. Once there are more than 16 pieces it
    // stops: the remaining ones may include hidden pixels, which costs some drawing but changes
    // nothing on screen.
    for (auto occ = occluders.rbegin(); occ != occluders.rend() && !work.empty() && work.size() <= 16; ++occ) {
        next.clear();
        for (const SDL_Rect& w : work) Subtract(w, *occ, next);
        // Comparing the counts is enough once there are several pieces, since getting from one to
        // several has already set cut. Only a single piece trimmed to another single piece needs
        // its rectangle compared.
        if (next.size() != work.size() || (next.size() == 1 && !SDL_RectEquals(&next[0], &work[0]))) cut = true;
        work.swap(next);
    }
    return cut;
}

// Two passes: forward to find the clip in force at each command, since clips nest in recording
// order, then backward from the topmost command, so that occluders holds only what is drawn later
// than the command being tested.
void SdlRenderer::Impl::ComputeVisibility() {
    const size_t n = commands.size();
    visible.assign(n, {});
    pieces.clear();
    occluders.clear();
    commandClip.resize(n);
    // Borrows work as the clip stack. This is fine only because the first pass is finished before
    // Uncovered overwrites it.
    std::vector<SDL_Rect>& stack = work;
    stack.clear();
    for (size_t i = 0; i < n; ++i) {
        const Command& cmd = commands[i];
        if (cmd.kind == Command::Kind::PushClip)
            stack.push_back(ClipRectFor(cmd.clip, stack.empty() ? viewport : stack.back()));
        else if (cmd.kind == Command::Kind::PopClip && !stack.empty())
            stack.pop_back();
        commandClip[i] = stack.empty() ? viewport : stack.back();
    }
    for (size_t k = n; k-- > 0;) {
        const Command& cmd = commands[k];
        // runEnding is empty when no backdrops were planned, hence the size check. Runs are
        // entered by their last command because this pass walks backward.
        if (k < runEnding.size() && runEnding[k] >= 0) {
            // A backdrop copied whole: one opaque rectangle.
            const Run& run = runs[static_cast<size_t>(runEnding[k])];
            Visible& v = visible[run.first];
            SDL_Rect bounds;
            if (!SDL_IntersectRect(&run.area, &commandClip[k], &bounds)) {
                v.culled = true;
            } else {
                Uncovered(bounds);
                v.culled = work.empty();
                v.split = true;
                v.first = static_cast<uint32_t>(pieces.size());
                v.count = static_cast<uint32_t>(work.size());
                pieces.insert(pieces.end(), work.begin(), work.end());
                // Small rectangles are not kept as occluders: they hide little, yet each one is
                // tested against everything below it.
                if (bounds.w * bounds.h >= kMinOccluderArea) occluders.push_back(bounds);
            }
            // Skips the commands inside the run, which are not drawn one by one; the loop's
            // decrement moves on to the command before it.
            k = run.first;
            continue;
        }
        if (cmd.kind != Command::Kind::Image && cmd.kind != Command::Kind::Solid) continue;
        SDL_Rect bounds, core;
        bool splittable = false;
        // Commands without a footprint keep their default visibility and are drawn in full.
        if (!Footprint(cmd, commandClip[k], bounds, splittable, core)) continue;
        Visible& v = visible[k];
        if (bounds.w <= 0 || bounds.h <= 0) {
            v.culled = true;
            continue;
        }
        // A partly hidden command that cannot be split stays whole; what lies over it is drawn
        // later and covers the excess.
        const bool cut = Uncovered(bounds);
        if (work.empty()) {
            v.culled = true;
        } else if (cut && splittable) {
            v.split = true;
            v.first = static_cast<uint32_t>(pieces.size());
            v.count = static_cast<uint32_t>(work.size());
            pieces.insert(pieces.end(), work.begin(), work.end());
        }
        // Added only after the command's own test, otherwise it would hide itself.
        if (core.w * core.h >= kMinOccluderArea) occluders.push_back(core);
    }
}

// A raster shared by several commands stays until the one recorded as its last. The return right
// after the erase matters, since ra no longer refers to a valid element.
void SdlRenderer::Impl::ReleaseAfter(const Command& cmd, size_t index) {
    Texture* t = Get(cmd.id);
    if (!t) return;
    for (size_t k = 0; k < t->rasters.size(); ++k) {
        Raster& ra = t->rasters[k];
        if (ra.w == cmd.rasterW && ra.h == cmd.rasterH && ra.lastCommand == index) {
            FreeRaster(ra);
            t->rasters.erase(t->rasters.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    }
}

// A generous box of the screen pixels a command may have touched, for this frame or the shown one,
// whichever buffer texts is. It ignores clips, which can only make the real area smaller. False
// for clip and layer commands and for coordinates that are not finite, where no box can be given.
bool SdlRenderer::Impl::Extent(const Command& cmd, const std::string& texts, SDL_Rect& out) {
    Vec2 c[4];
    if (cmd.kind == Command::Kind::Image || cmd.kind == Command::Kind::Solid) {
        std::copy(cmd.c, cmd.c + 4, c);
    } else if (cmd.kind == Command::Kind::Text) {
        int w = 0, h = 0;
        float toLine = 0;
        if (!TextBox(std::string_view(texts).substr(cmd.textAt, cmd.textLen), cmd.size, cmd.bold, cmd.line, w, h, toLine))
            return false;
        if (w == 0) {
            out = {0, 0, 0, 0};
            return true;
        }
        // Pixel sizes are turned back into line units, with y downward negative. At 120 by 40
        // pixels and a toLine of 0.5 the line spans x 0 to 60 and y 0 to -20.
        const float lw = static_cast<float>(w) * toLine, lh = static_cast<float>(h) * toLine;
        Vec2 q[4] = {cmd.line.Apply({0, -lh}), cmd.line.Apply({lw, -lh}), cmd.line.Apply({lw, 0}), cmd.line.Apply({0, 0})};
        std::copy(q, q + 4, c);
    } else {
        return false;
    }
    SDL_FPoint p[4];
    PixelQuad(c, p);
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const SDL_FPoint& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
    // Converting a float outside the range of int is undefined, so far-off corners are pulled in
    // first; they remain well outside any screen.
    x0 = std::clamp(x0, -1e6f, 1e6f), x1 = std::clamp(x1, -1e6f, 1e6f);
    y0 = std::clamp(y0, -1e6f, 1e6f), y1 = std::clamp(y1, -1e6f, 1e6f);
    SDL_Rect box{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2, 0, 0};
    box.w = static_cast<int>(std::ceil(x1)) + 2 - box.x;
    box.h = static_cast<int>(std::ceil(y1)) + 2 - box.y;
    if (!SDL_IntersectRect(&box, &viewport, &out)) out = {0, 0, 0, 0};
    return true;
}

// Like Footprint, but text gets its box from Extent. Clips are not considered, which suits the
// planned layers as they contain none.
bool SdlRenderer::Impl::DrawnBounds(const Command& cmd, SDL_Rect& out) {
    if (cmd.kind == Command::Kind::Text) return Extent(cmd, text, out);
    bool splittable = false;
    SDL_Rect core;
    return Footprint(cmd, viewport, out, splittable, core);
}

bool SdlRenderer::Impl::SameRun(size_t first, size_t last, const std::vector<Command>& v, const std::string& vt) const {
    if (v.size() != last + 1 - first) return false;
    for (size_t i = first; i <= last; ++i)
        if (!Same(commands[i], text, v[i - first], vt)) return false;
    return true;
}

// Keeps a copy that outlives the frame: the text is packed into vt and each textAt moved to match.
// Texts at 50 (5 long) and 80 (7 long) end up at 0 and 5. The append must read the old offset
// before it is replaced.
void SdlRenderer::Impl::KeepRun(size_t first, size_t last, std::vector<Command>& v, std::string& vt) const {
    v.assign(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.begin() + static_cast<std::ptrdiff_t>(last + 1));
    vt.clear();
    for (Command& c : v) {
        if (c.kind != Command::Kind::Text) continue;
        const uint32_t at = static_cast<uint32_t>(vt.size());
        vt.append(text, c.textAt, c.textLen);
        c.textAt = at;
    }
}

void SdlRenderer::Impl::FreeBackdrops() {
    for (auto& [key, b] : backdrops)
        if (b.tex) SDL_DestroyTexture(b.tex);
    backdrops.clear();
}

// Draws the run's commands into its texture and records what was drawn, so later frames can tell
// whether it still fits. It changes the render target and clip state, so it has to happen before
// Execute begins.
bool SdlRenderer::Impl::MakeBackdrop(Backdrop& b, const Run& run) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0) return false;
    // Pieces are copied at the same coordinates they are read from, so the texture must match the
    // output size and is made anew when that changes.
    if (b.tex && (b.texW != w || b.texH != h)) {
        SDL_DestroyTexture(b.tex);
        b.tex = nullptr;
    }
    if (!b.tex) {
        b.tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!b.tex) {
            backdropsFailed = true;
            return false;
        }
        // The copy replaces what lies under it, which is right because the picture starts from
        // opaque black.
        SDL_SetTextureBlendMode(b.tex, SDL_BLENDMODE_NONE);
        b.texW = w;
        b.texH = h;
    }
    if (SDL_SetRenderTarget(r, b.tex) != 0) {
        backdropsFailed = true;
        return false;
    }
    // Drawn as the frame would draw it: on black, or on its own opaque base.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    clips.clear();
    ApplyClip();
    // Clips are handled for the run under a dimmer, which may contain them. Each command is drawn
    // whole, as visibility has not been computed yet.
    for (size_t i = run.first; i <= run.last; ++i) {
        const Command& cmd = commands[i];
        if (cmd.kind == Command::Kind::PushClip)
            PushClip(cmd.clip);
        else if (cmd.kind == Command::Kind::PopClip)
            PopClip();
        else
            DrawOne(cmd, nullptr, 0);
    }
    clips.clear();
    clipEmpty = false;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    // Marked valid only after the drawing and the record of it are complete.
    KeepRun(run.first, run.last, b.made, b.madeText);
    b.area = run.area;
    b.valid = true;
    return true;
}

// Finds the layers that can be copied from a kept texture this frame, makes or reuses those
// textures, and fills runs and runEnding for ComputeVisibility and Execute. Leaving early keeps
// both without usable runs, and the frame is then drawn command by command.
void SdlRenderer::Impl::PlanBackdrops() {
    backdropsCopied = 0;
    if (backdropsStale) {
        // The textures themselves stay and are drawn into again when the run is next made.
        for (auto& [key, b] : backdrops) b.valid = false;
        backdropsStale = false;
    }
    // Rasters made for one frame and dropped after it: nothing would be kept.
    if (!keepRasters || backdropsFailed || !r || !SDL_RenderTargetSupported(r)) {
        FreeBackdrops();
        return;
    }
    const size_t n = commands.size();
    bool drewBefore = false;  // anything drawn earlier in the frame lies under what comes
    int depth = 0;
    for (size_t i = 0; i < n;) {
        const Command& cmd = commands[i];
        if (cmd.kind != Command::Kind::BeginLayer) {
            if (cmd.kind == Command::Kind::PushClip) ++depth;
            if (cmd.kind == Command::Kind::PopClip) depth = std::max(0, depth - 1);
            if (cmd.kind == Command::Kind::Image || cmd.kind == Command::Kind::Solid || cmd.kind == Command::Kind::Text)
                drewBefore = true;
            ++i;
            continue;
        }
        // Backdrops one after the other make one run; a clip inside ends it unused.
        Run run;
        // Adjacent layers share one backdrop under the first one's key. If any of them holds
        // something other than pictures, solids or text, the whole run is given up.
        run.first = i;
        run.key = cmd.layer;
        bool plain = true;
        size_t k = i;
        while (k < n && commands[k].kind == Command::Kind::BeginLayer) {
            size_t j = k + 1;
            while (j < n && (commands[j].kind == Command::Kind::Image || commands[j].kind == Command::Kind::Solid ||
                             commands[j].kind == Command::Kind::Text))
                ++j;
            if (j >= n || commands[j].kind != Command::Kind::EndLayer) {
                plain = false;
                // Scanning resumes at the command that broke the run, so a PushClip there is still
                // counted in depth.
                k = j;
                break;
            }
            run.last = j;
            k = j + 1;
        }
        bool usable = plain && depth == 0;
        // Where it may be copied from: on black at the frame's start, the box
        // around all it draws; later, the opaque base it lies wholly on.
        bool first = true, any = false;
        SDL_Rect area{0, 0, 0, 0};
        for (size_t m = run.first; usable && m <= run.last; ++m) {
            const Command& c = commands[m];
            if (c.kind == Command::Kind::BeginLayer || c.kind == Command::Kind::EndLayer) continue;
            if (c.kind == Command::Kind::Image) {
                const Texture* t = Get(c.id);
                if (!t || t->kind == Texture::Kind::Writable) usable = false;  // its pixels change under it
            }
            SDL_Rect b;
            if (!usable || !DrawnBounds(c, b)) {
                usable = false;
                break;
            }
            if (b.w <= 0 || b.h <= 0) continue;
            // Over earlier drawing, the first visible command must be opaque across its whole
            // bounds, because the copy replaces everything in area. Later commands must stay
            // inside it: on a base of {0,0,400,300}, one at {380,10,40,40} sticks out and rules
            // the run out.
            if (first && drewBefore) {
                bool splittable = false;
                SDL_Rect core;
                Footprint(c, viewport, b, splittable, core);
                if (!SDL_RectEquals(&core, &b)) usable = false;
                area = core;
            } else if (first) {
                area = b;
            } else if (!drewBefore) {
                SDL_UnionRect(&area, &b, &area);
            } else {
                SDL_Rect in;
                if (!SDL_IntersectRect(&b, &area, &in) || !SDL_RectEquals(&in, &b)) usable = false;
            }
            first = false;
            any = true;
        }
        usable = usable && any && area.w * area.h >= kMinBackdropArea;
        if (usable) {
            run.area = area;
            Backdrop& b = backdrops[run.key];
            b.seen = frame;
            // For a new run, the first drawn frame only records it, the second finds it unchanged
            // and makes the texture, and later ones copy it as long as it equals what was made.
            if (b.valid && SDL_RectEquals(&b.area, &area) && SameRun(run.first, run.last, b.made, b.madeText)) {
                run.use = true;
            } else {
                b.valid = false;
                // Made only once it has held still a frame: a backdrop changing
                // every frame would cost a copy more than drawing it.
                if (SameRun(run.first, run.last, b.last, b.lastText)) run.use = MakeBackdrop(b, run);
                if (backdropsFailed) {
                    FreeBackdrops();
                    runs.clear();
                    return;
                }
            }
            // Runs not in use are kept in the list too; Execute checks use and draws their
            // commands singly.
            KeepRun(run.first, run.last, b.last, b.lastText);
            runs.push_back(run);
        }
        drewBefore = true;
        i = plain ? run.last + 1 : k;
    }
    // Must come before unused backdrops are dropped, since it marks its own entry as seen, and
    // before runEnding is filled, since it may insert a run and shift the indices.
    PlanUnderDimmer();
    if (backdropsFailed) {
        FreeBackdrops();
        runs.clear();
        return;
    }
    // Backdrops this frame no longer draws go.
    for (auto it = backdrops.begin(); it != backdrops.end();) {
        if (it->second.seen != frame) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = backdrops.erase(it);
        } else {
            ++it;
        }
    }
    runEnding.assign(n, -1);
    // Runs inside the composed frame under a dimmer are drawn with it.
    const bool underDimmer = !runs.empty() && runs[0].key == kUnderDimmer;
    // With a dimmer run over 0 to 12 and others over 3 to 7 and 15 to 20, all in use, runEnding is
    // set at 12 and 20 only, and backdropsCopied is 2.
    for (size_t k = 0; k < runs.size(); ++k)
        if (runs[k].use && (k == 0 || !underDimmer || runs[k].first > runs[0].last)) {
            runEnding[runs[k].last] = static_cast<int32_t>(k);
            ++backdropsCopied;
        }
}

// True for a translucent single-colour fill that covers the whole viewport. Fully transparent ones
// are refused as well, since they change nothing.
bool SdlRenderer::Impl::IsDimmer(const Command& cmd) {
    Color colour = cmd.color;
    if (cmd.kind == Command::Kind::Image) {
        const Texture* t = Get(cmd.id);
        if (!t || t->broken || t->kind != Texture::Kind::Image || t->source != Texture::Source::Flat) return false;
        colour = t->flat * cmd.color;
    } else if (cmd.kind != Command::Kind::Solid) {
        return false;
    }
    const uint8_t a = ToSdl(colour).a;
    if (a == 0 || a == 255) return false;  // opaque: what is under it is culled anyway
    SDL_Rect bounds, core;
    bool splittable = false;
    return Footprint(cmd, viewport, bounds, splittable, core) && SDL_RectEquals(&bounds, &viewport);
}

// Treats everything from the first command through the last suitable dimmer as one backdrop, so a
// still scene under a popup's shade is copied in one go.
void SdlRenderer::Impl::PlanUnderDimmer() {
    const size_t n = commands.size();
    size_t dimmer = n;
    int layers = 0, depth = 0;
    for (size_t i = 0; i < n; ++i) {
        const Command& cmd = commands[i];
        if (cmd.kind == Command::Kind::Image) {
            // Its pixels change under an unchanged command: no later dimmer keeps it.
            const Texture* t = Get(cmd.id);
            // Ends the search but keeps a dimmer found earlier, whose run stops before this
            // picture.
            if (t && t->kind == Texture::Kind::Writable) break;
        }
        switch (cmd.kind) {
            case Command::Kind::BeginLayer: ++layers; break;
            case Command::Kind::EndLayer: layers = std::max(0, layers - 1); break;
            case Command::Kind::PushClip: ++depth; break;
            case Command::Kind::PopClip: depth = std::max(0, depth - 1); break;
            default: break;
        }
        // Taken only outside layers and clips, so the run does not cut through either; each later
        // match replaces the earlier one.
        if (layers == 0 && depth == 0 && IsDimmer(cmd)) dimmer = i;
    }
    if (dimmer == n) return;
    Run run;
    run.first = 0;
    run.last = dimmer;
    run.key = kUnderDimmer;
    run.area = viewport;
    Backdrop& b = backdrops[kUnderDimmer];
    b.seen = frame;
    if (b.valid && SDL_RectEquals(&b.area, &run.area) && SameRun(run.first, run.last, b.made, b.madeText)) {
        run.use = true;
    } else {
        b.valid = false;
        // As any backdrop: made once it has held still a frame.
        if (SameRun(run.first, run.last, b.last, b.lastText)) run.use = MakeBackdrop(b, run);
        if (backdropsFailed) return;
    }
    KeepRun(run.first, run.last, b.last, b.lastText);
    // Goes in front because it starts at command 0 and runs must stay sorted. It is inserted only
    // when in use, which PlanBackdrops relies on when it looks at runs[0].
    if (run.use) runs.insert(runs.begin(), run);
}

// Collects in damage the rectangles where this frame differs from the shown one. False means the
// whole frame should be drawn: the command lists do not line up, a change has no box, or too much
// changed.
bool SdlRenderer::Impl::FindDamage() {
    if (commands.size() != shown.size()) return false;
    std::vector<SDL_Rect>& rects = damage;
    rects.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (Same(commands[i], text, shown[i], shownText)) continue;
        if (commands[i].kind != shown[i].kind) return false;
        SDL_Rect now, before;
        if (!Extent(commands[i], text, now) || !Extent(shown[i], shownText, before)) return false;
        // Both places count: the new one to draw the command, the old one to restore what it used
        // to cover.
        for (const SDL_Rect* add : {&now, &before}) {
            if (add->w <= 0 || add->h <= 0) continue;
            SDL_Rect grown = *add;
            // Rectangles that touch become one, so no pixel is drawn twice.
            for (bool merged = true; merged;) {
                merged = false;
                for (size_t k = 0; k < rects.size(); ++k) {
                    if (SDL_HasIntersection(&rects[k], &grown)) {
                        SDL_UnionRect(&rects[k], &grown, &grown);
                        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(k));
                        merged = true;
                        break;
                    }
                }
            }
            rects.push_back(grown);
        }
        if (rects.size() > kMaxDamageRects) return false;
    }
    long long area = 0;
    for (const SDL_Rect& d : rects) area += static_cast<long long>(d.w) * d.h;
    // Past about half the screen, one whole frame costs less than its parts.
    return area * 2 < static_cast<long long>(viewport.w) * viewport.h;
}

// Turns the recorded commands into pixels, or leaves the screen alone when nothing changed. The
// order is fixed: plan the images, then the backdrops, then visibility, then execute, each step
// reading what the one before it left.
void SdlRenderer::Impl::EndFrame() {
    if (!inFrame) return;
    inFrame = false;
    ++frame;
    bool started = false;
    pending.clear();
    pendingNext = 0;
    // The or-assignment does not short-circuit, so Plan runs for every image even after one has
    // returned true.
    for (size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == Command::Kind::Image) started |= Plan(commands[i], i);
    drawn = !skipUnchanged || invalid || started || !SameAsShown();
    damage.clear();
    runs.clear();
    runEnding.clear();
    if (drawn) {
        shadesCopied = 0;
        PlanBackdrops();
    }
    if (drawn && partialRedraw && !invalid && FindDamage()) {
        // Only the rectangles that changed, each drawn as a frame of its own
        // clipped to it: what lies wholly outside is culled before it is drawn.
        const SDL_Rect whole = viewport;
        regionPass = true;
        for (const SDL_Rect& d : damage) {
            // The viewport is the outermost clip, so narrowing it limits every footprint to this
            // rectangle. Backdrops were planned with the full viewport, which is put back
            // afterwards.
            viewport = d;
            ComputeVisibility();
            StartAhead();
            Execute();
        }
        regionPass = false;
        viewport = whole;
    } else if (drawn) {
        ComputeVisibility();
        StartAhead();
        Execute();
        invalid = false;
    }
    if (!keepRasters)
        for (auto& t : textures) DropRasters(t);
    pending.clear();
    // Commands and text are swapped together because textAt points into the matching buffer. What
    // was just recorded becomes the frame to compare with next time.
    std::swap(commands, shown);
    std::swap(text, shownText);
    commands.clear();
    text.clear();
    TrimRasters();
}

}  // namespace eng
