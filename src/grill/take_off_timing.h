#pragma once
// How well each take-off was timed, shown at once over its pan and summed for the
// day's settlement. A pastry taken off before its best window (window 2) was early,
// after it late; inside it, the middle half of the window is perfect timing and
// the rest good. Timing is the player's own: the golden look of window 2 comes by
// chance and does not enter into it.
//
//   BurnCanvas/TimingArea/Timing0 .. 11   one marker per pan: the doneness scale
//       Gauge/{Early, Best, Perfect, Late}   with the best window marked, the
//       Tick                                 pointer where the pastry came off and
//       Text                                 the word for it
//
// A marker shows for kShowSeconds of game time, then fades out.

#include <array>
#include <string_view>

#include "grill/doneness.h"
#include "platform/component.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace bs {

class PastryManager;

struct GameSceneRefs;

enum class Timing { Early, Good, Perfect, Late };

/// Where a take-off at `persent` landed against the best window of `table`.
Timing TimingOf(const DonenessWindows& table, float percent);
/// The marker's word: "일찍", "좋음", "완벽", "늦음".
std::string_view TimingWord(Timing t);

/// The day's take-offs by timing.
struct TimingTally {
    std::array<int, 4> counts{};  ///< by Timing

    void Add(Timing t) { ++counts[static_cast<size_t>(t)]; }
    void Clear() { counts.fill(0); }
    int Count(Timing t) const { return counts[static_cast<size_t>(t)]; }
    int Total() const { return counts[0] + counts[1] + counts[2] + counts[3]; }
    /// Good and perfect take-offs in percent of all, truncated (0 with none).
    int SharePercent() const;
};

class TakeOffTiming : public eng::Component {
public:
    /// The doneness windows the gauges show (set by the grill's step).
    PastryManager* pastryMgr = nullptr;
    static constexpr float kShowSeconds = 1.2f;
    static constexpr float kFadeSeconds = 0.3f;

    /// The take-offs since the day opened (DayManager clears it with each new day).
    TimingTally tally;

    struct Marker {
        eng::Node* root = nullptr;
        eng::Node* tick = nullptr;
        eng::Label* text = nullptr;
        float shown = -1;  ///< game seconds shown so far; < 0 hidden
    };
    std::array<Marker, kPanCount> markers{};
    /// The doneness scale the markers show, in progress units: 0 to this.
    float scaleEnd = 8;
    float gaugeWidth = 200;

    /// A pastry taken off pan `pan` at progress `persent`: counted, and its marker shown.
    Timing Record(int pan, float percent);

    void Start() override;
    void Update() override;

private:
    void LayOutGauges();
};

/// The markers' nodes over the pans, and the component on the managers node.
TakeOffTiming* BuildTakeOffTiming(GameSceneRefs& refs);

}  // namespace bs
