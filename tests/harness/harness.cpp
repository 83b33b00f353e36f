/*
 * Runs the game for a test: the constructor makes a temporary folder, Start builds an app context
 * on it, and the pointer helpers turn node paths into input events followed by frames, so the game
 * has reacted by the time they return. Everything works through ctx_, which Stop drops and Start
 * builds anew, while dataDir_ and started_ last as long as the harness. Problems are recorded as
 * test failures rather than thrown, so the test body keeps running after one.
 */
#include "harness.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app_context.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/clock.h"
#include "platform/text_source.h"

namespace test {

namespace fs = std::filesystem;

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    // mkdtemp writes the final name over the six X characters in place, so it needs this writable
    // buffer.
    std::string tmpl = (fs::temp_directory_path() / "bungeo-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    if (!made) {
        ADD_FAILURE() << "cannot make a temporary data folder";
    } else {
        dataDir_ = made;
    }
    if (options_.start) Start();
}

// The context goes before its folder is removed. Unlike Stop, this asks for no quit first. The
// error_code overload keeps a failed removal from throwing out of a destructor.
Harness::~Harness() {
    ctx_.reset();
    std::error_code ec;
    if (!dataDir_.empty()) fs::remove_all(dataDir_, ec);
}

void Harness::Start() {
    ctx_ = std::make_unique<app::AppContext>();
    std::string error;
    auto assets = app::FindAssetsDir("", &error);
    if (!assets) {
        ADD_FAILURE() << error;
        return;
    }
    app::ContextConfig cfg;
    cfg.assetsDir = *assets;
    cfg.dataDir = dataDir_;
    cfg.headless = true;
    cfg.seed = options_.seed;
    cfg.fixedClock = options_.clock;
    cfg.fakeOutsideWorld = true;
    cfg.prefsInMemory = options_.prefsInMemory;
    cfg.logToStderr = false;
    // Only a new folder, and only once: a later start (or a test's own prefs.json)
    // finds what the game itself left there.
    std::error_code ec;
    cfg.pastTutorial = !options_.firstStart && !started_ && !fs::exists(dataDir_ / "prefs.json", ec);
    started_ = true;
    if (!ctx_->Init(cfg, &error)) {
        ADD_FAILURE() << "the game did not start: " << error;
        return;
    }
    // Tests read the tree, not pixels: drawing every frame would only cost time.
    ctx_->Engine().SetDrawEveryFrame(false);
    if (options_.prepare) options_.prepare(*ctx_);
    if (!ctx_->Engine().LoadScene(options_.scene)) ADD_FAILURE() << "no scene named " << options_.scene;
    // One frame has already run when a test first looks at the scene.
    Frame();
}

// The zero-length frame comes between the quit request and the teardown, so the game gets a pass
// to act on the request without time being added. Without a context it does nothing.
void Harness::Stop() {
    if (!ctx_) return;
    ctx_->Engine().Quit();
    ctx_->Frame(0);
    ctx_.reset();
}

// The time must be copied before Stop destroys the clock; Start then hands it to the new context.
// A test that moved from 24 to 25 December restarts on the 25th.
void Harness::Restart() {
    // Keep the clock where the test left it.
    if (ctx_ && ctx_->FixedClock()) options_.clock = ctx_->FixedClock()->Now();
    Stop();
    Start();
}

// These four need a started harness, and references obtained from them end with Stop or Restart.
eng::Engine& Harness::Engine() { return ctx_->Engine(); }
eng::Scene& Harness::Scene() { return *ctx_->Engine().CurrentScene(); }
app::AppContext& Harness::Context() { return *ctx_; }
eng::FixedClock& Harness::Clock() { return *ctx_->FixedClock(); }

void Harness::Frame(float realDt) {
    if (ctx_) ctx_->Frame(realDt);
}

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds to whole frames: 2 seconds give 120, 0.01 gives 1 and 0.008 gives none. Truncating could
// lose a frame when the division lands just under a whole number.
void Harness::Advance(float seconds) {
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) Frame();
}

eng::Node* Harness::Node(const std::string& path) {
    eng::Node* n = Scene().Find(path);
    if (!n) ADD_FAILURE() << "no node at '" << path << "'";
    return n;
}

bool Harness::Exists(const std::string& path) { return Scene().Find(path) != nullptr; }

// A missing node is a failure as well as false, so a test expecting something hidden cannot pass
// on a misspelt path. Exists asks without failing.
bool Harness::Visible(const std::string& path) {
    eng::Node* n = Node(path);
    return n && n->ActiveInHierarchy();
}

std::string Harness::Text(const std::string& path) {
    eng::Node* n = Node(path);
    if (!n) return {};
    // The first component that supplies text wins, whatever its concrete class.
    for (auto& c : n->Components())
        if (auto* t = dynamic_cast<const eng::TextSource*>(c.get())) return t->GetText();
    ADD_FAILURE() << "node '" << path << "' shows no text";
    return {};
}

// A hidden node is reported but its centre is still returned; a missing one gives a default point,
// and the caller's gesture goes on from there.
eng::Vec2 Harness::CenterOf(const std::string& path) {
    eng::Node* n = Node(path);
    if (!n) return {};
    if (!n->ActiveInHierarchy()) ADD_FAILURE() << "node '" << path << "' is hidden";
    return n->WorldBounds().Center();
}

// Down and up fall in separate frames, so the game sees the pointer held for one frame before the
// release.
void Harness::TapAt(eng::Vec2 p) {
    Engine().Input().InjectPointerMove(p);
    Engine().Input().InjectPointerDown(p);
    Frame();
    Engine().Input().InjectPointerUp(p);
    Frame();
}

void Harness::Tap(const std::string& path) { TapAt(CenterOf(path)); }

// Leaves the pointer down, so Press, MoveTo and Release together make a drag that a test can
// inspect midway.
void Harness::Press(const std::string& path) {
    eng::Vec2 p = CenterOf(path);
    Engine().Input().InjectPointerMove(p);
    Engine().Input().InjectPointerDown(p);
    Frame();
}

void Harness::MoveTo(const std::string& path) {
    Engine().Input().InjectPointerMove(CenterOf(path));
    Frame();
}

void Harness::Release() {
    Engine().Input().InjectPointerUp(Engine().Input().PointerPosition());
    Frame();
}

// Both centres are measured before the press, so a target that moves during the drag is not
// followed. With 12 steps the moves run from 1/12 of the way to exactly the target, and the whole
// drag takes 14 frames.
void Harness::Drag(const std::string& fromPath, const std::string& toPath, int steps) {
    eng::Vec2 a = CenterOf(fromPath), b = CenterOf(toPath);
    Engine().Input().InjectPointerMove(a);
    Engine().Input().InjectPointerDown(a);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        Engine().Input().InjectPointerMove(eng::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    Engine().Input().InjectPointerUp(b);
    Frame();
}

void Harness::Back() {
    Engine().Input().InjectBackKey();
    Frame();
}

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> Harness::ReadDataFile(const std::string& name) const {
    std::ifstream in(dataDir_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

nlohmann::json Harness::ReadJson(const std::string& name) const {
    auto text = ReadDataFile(name);
    if (!text) {
        ADD_FAILURE() << "no file " << name << " in the data folder";
        return {};
    }
    // The false argument turns parse exceptions off, so bad text comes back as a discarded value
    // and becomes a test failure.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        ADD_FAILURE() << name << " is not valid JSON";
        return {};
    }
    return j;
}

// Replaces the whole file. A prefs.json written before the first Start also keeps that start from
// being set past the tutorial.
void Harness::WriteDataFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dataDir_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace test
