#pragma once
// What a simulation prints while it runs: a one-screen summary with a progress
// bar, redrawn in place on a terminal (a line every tenth of the run when the
// output goes to a file or a pipe), and the figures of the whole run at the end.

#include <iosfwd>
#include <string>

#include "app/sim/simulator.h"

namespace app {

class SimConsole {
public:
    SimConsole(std::ostream& out, bool terminal, SimConfig config)
        : out_(out), terminal_(terminal), config_(std::move(config)) {}

    /// Hooks for RunSimulation.
    SimProgress Progress();
    /// The closing summary (after a failure too, for the days that were played).
    void Finish(const SimResult& result);

    /// The running block: a header, the bar, and the last day's figures.
    static std::string Block(const SimConfig& config, const SimResult& soFar, double wallSeconds);
    /// The closing figures.
    static std::string Summary(const SimConfig& config, const SimResult& result);
    /// "[######--------------]" for done of total.
    static std::string Bar(int done, int total, int width = 30);

private:
    void Draw(const SimResult& soFar, double wallSeconds);

    std::ostream& out_;
    bool terminal_;
    SimConfig config_;
    int drawnLines_ = 0;
    int lastTenth_ = -1;
};

}  // namespace app
