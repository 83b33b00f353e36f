#pragma once
// The daily gold graph inside the settlement: the net results of the last seven
// business days as bars joined by a line, value labels up the side and day labels
// under the bars. The settlement adds the day's result and shows the graph; the
// newest bar grows while the older ones stand at once.
//
// The values come from "daygoldData.json", read once per run the first time the
// graph is shown (and only once a settlement has ever written it).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/save_records.h"
#include "model/calendar.h"
#include "platform/component.h"
#include "platform/math.h"

namespace eng {
class Label;
}

namespace bs {

class DayManager;

class DayGraph : public eng::Component {
public:
    /// The day whose calendar numbers the bars (set by the settlement's step).
    DayManager* dayMgr = nullptr;
    static constexpr int kSlots = 7;
    static constexpr float kSpacing = 65, kSpread = 1.65f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kLineThickness = 8;
    /// Where the side labels and their ticks stand, and the day labels under the bars.
    static constexpr float kLabelYX = -31, kLabelXY = -20;
    /// Half the width of a day label's box: the newest label must end inside the plot.
    static constexpr float kLabelHalfWidth = 55;
    /// The value axis of a week without a positive day still spans 0 to this.
    static constexpr int kLeanTop = 100;

    /// The saved daily gold record ("daygoldData.json").
    DayData dayData;
    /// The values were loaded (once per run).
    bool IsInit = false;
    /// The values drawn, oldest first, at most seven.
    std::vector<int> valueList;
    /// The value at the top of the value axis.
    int yMaximum = 0;

    /// The drawing area (child "GraphContainer"); its height is the graph's height.
    eng::Node* graphContainer = nullptr;
    std::array<eng::Node*, kSlots> box{};             ///< one bar per value, scaled vertically
    std::array<eng::Node*, kSlots> labelTemplateX{};  ///< day labels under the bars
    std::array<eng::Node*, kSlots> labelTemplateY{};  ///< value labels at the side
    std::array<eng::Node*, kSlots> dotConnection{};   ///< line pieces between bar tops
    std::array<eng::Node*, kSlots> dashTemplateX{};   ///< ticks under the bars
    std::array<eng::Node*, kSlots> dashTemplateY{};   ///< ticks (grid lines) up the side
    std::array<eng::Node*, kSlots> dotArr{};          ///< a dot on each bar top
    /// The amount of a loss, over its flat bar (a loss has no height to show it).
    std::array<eng::Node*, kSlots> lossLabel{};

    /// The settlement's step: drops the oldest value from both lists once seven are
    /// kept, appends the day's result to both and saves the record.
    void AddDayValue(int net);
    /// Starts the drawing (ShowGraph) as a sequence of this graph.
    void DrawGraph();
    /// Draws the graph; the newest bar grows and the drawing waits for it.
    eng::Task ShowGraph();

    // ---- the arithmetic -------------------------------------------------------------
    /// The largest value (never below 0) times 1.5, truncated.
    static int SetYMaximum(const std::vector<int>& values);
    /// The top the axis is drawn with: SetYMaximum, or kLeanTop when no day was
    /// positive, so the side labels still read as a scale rather than seven "$0".
    static int AxisTop(const std::vector<int>& values);
    /// Number of values - 1.
    static int CheckDayNum(const std::vector<int>& values);
    /// A full week of zeros: the graph shows only "$0", no ticks and flat bars.
    static bool CheckGraph(const std::vector<int>& values);
    /// A bar's share of the graph's height: 0 for negatives and while yMaximum is 0.
    static float BarShare(int value, int yMax);
    /// Where bar i stands in a plot `width` wide: 65 + 65 x 1.65 x i, closer together
    /// when the seventh slot and its label would not end inside the plot.
    static float BarX(int i, float width);
    /// Degrees 0 to 360, counter-clockwise from the x axis.
    static float GetAngleFromVectorFloat(eng::Vec2 dir);
    /// "$" and the rounded value j / 7 of the top.
    static std::string ValueLabel(int j, int yMax);
    /// "N일": the label under the bar of day N.
    static std::string DayLabel(int day);
    /// The day numbering the labels follow (the day manager's calendar).
    model::Calendar Days() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    /// The line piece from A to B.
    void CreateDotConnection(int index, eng::Vec2 a, eng::Vec2 b);
    float Height() const;
    float Width() const;
};

/// Builds the graph panel under `parent` (hidden, centred at `pos`): the frame,
/// "GraphContainer" and every bar, label, tick and line piece.
DayGraph* BuildDayGraph(eng::Node* parent, eng::Vec2 pos, eng::Vec2 size);

}  // namespace bs
