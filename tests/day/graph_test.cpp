// The daily gold graph: its arithmetic, and what the settlement draws from the
// saved record: bar heights, labels, the growing newest bar, a week of zeros.

#include <cmath>

#include "harness/settle.h"
#include "harness/settlement.h"
#include "harness/managers.h"

#include "platform/ui/label.h"

namespace bs::testing {
namespace {

TEST(GraphArithmetic, ScalesBarsToOneAndAHalfTimesTheBestDay) {
    std::vector<int> v{100, 250, 400};
    int top = DayGraph::SetYMaximum(v);
    EXPECT_EQ(top, 600);
    EXPECT_FLOAT_EQ(DayGraph::BarShare(100, top), 1.f / 6);
    EXPECT_FLOAT_EQ(DayGraph::BarShare(250, top), 5.f / 12);
    EXPECT_FLOAT_EQ(DayGraph::BarShare(400, top), 2.f / 3);
    EXPECT_EQ(DayGraph::BarShare(-50, top), 0) << "a loss stands on the axis";

    std::vector<std::string> labels;
    for (int j = 0; j < 7; ++j) labels.push_back(DayGraph::ValueLabel(j, top));
    EXPECT_EQ(labels, (std::vector<std::string>{"$0", "$86", "$171", "$257", "$343", "$429", "$514"}));
}

TEST(GraphArithmetic, HasNoTopWithoutAGoodDay) {
    for (const std::vector<int>& v : {std::vector<int>{}, {0, 0}, {-10, -300}}) {
        EXPECT_EQ(DayGraph::SetYMaximum(v), 0);
        EXPECT_EQ(DayGraph::BarShare(v.empty() ? 5 : v[0], 0), 0) << "no division by a zero top";
        EXPECT_EQ(DayGraph::AxisTop(v), DayGraph::kLeanTop) << "the axis still has a scale to read";
    }
    EXPECT_EQ(DayGraph::AxisTop({100, -250, 400}), 600);
    EXPECT_TRUE(DayGraph::CheckGraph(std::vector<int>(7, 0)));
    EXPECT_FALSE(DayGraph::CheckGraph(std::vector<int>(6, 0)));
    EXPECT_FALSE(DayGraph::CheckGraph({0, 0, 0, 5, 0, 0, 0}));
}

TEST(GraphArithmetic, DayLabelsAndBarPlaces) {
    // Which day a bar is comes from the calendar (tests/model); the label names it.
    EXPECT_EQ(DayGraph::DayLabel(3), "3일");
    // A plot wide enough keeps the full spacing; a narrower one pulls the slots in
    // until the seventh day's label ends at its edge.
    EXPECT_FLOAT_EQ(DayGraph::BarX(0, 900), 65);
    EXPECT_FLOAT_EQ(DayGraph::BarX(6, 900), 65 + 65 * 6 * 1.65f);
    EXPECT_FLOAT_EQ(DayGraph::BarX(0, 706), 65);
    EXPECT_FLOAT_EQ(DayGraph::BarX(6, 706) + DayGraph::kLabelHalfWidth, 706);
    EXPECT_NEAR(DayGraph::GetAngleFromVectorFloat({1, 1}), 45, 1e-4);
    EXPECT_NEAR(DayGraph::GetAngleFromVectorFloat({1, -1}), 315, 1e-4);
    EXPECT_NEAR(DayGraph::GetAngleFromVectorFloat({1, 0}), 0, 1e-4);
}

class GraphTest : public SettleTest {
protected:
    DayGraph& Graph() { return *Settle().dayGraph; }
    float Share(int i) { return Graph().box[static_cast<size_t>(i)]->localScale.y; }
    std::string LabelX(int i) { return Graph().labelTemplateX[static_cast<size_t>(i)]->GetComponent<eng::Label>()->Text(); }
    std::string LabelY(int j) { return Graph().labelTemplateY[static_cast<size_t>(j)]->GetComponent<eng::Label>()->Text(); }
    bool Shown(eng::Node* n) { return n->ActiveInHierarchy(); }

    /// A saved record of earlier days and the stored day number; the game restarts
    /// on it and the day opens.
    void Saved(const std::vector<int>& days, int openDay) {
        h.WriteDataFile("daygoldData.json", nlohmann::json{{"dayGoldList", days}}.dump());
        Prefs().SetInt(PrefKey::DayPlaying, 1);
        Prefs().SetInt(PrefKey::OpenDay, openDay);
        h.Restart();
        h.Engine().SetDrawEveryFrame(false);
        StartDay();
    }
};

TEST_F(GraphTest, DrawsTheRecordWithTheNewDayAndItsLabels) {
    Saved({100, 250}, 3);
    CloseWith(3, 5, 462, 0);  // takings 462, fee 62: a net of 400

    ASSERT_EQ(Graph().valueList, (std::vector<int>{100, 250, 400}));
    EXPECT_EQ(Graph().yMaximum, 600);
    const float H = Graph().graphContainer->Size().y;
    EXPECT_NEAR(Share(0), 1.f / 6, 1e-5);
    EXPECT_NEAR(Share(1), 5.f / 12, 1e-5);
    EXPECT_NEAR(Share(2), 2.f / 3, 1e-5);
    EXPECT_NEAR(Graph().dotArr[2]->anchoredPosition.y, H * 2 / 3, 1e-3) << "the dot rode up with the bar";
    EXPECT_FALSE(Shown(Graph().box[3]));
    EXPECT_EQ(LabelX(0), "1일");
    EXPECT_EQ(LabelX(1), "2일");
    EXPECT_EQ(LabelX(2), "3일");
    EXPECT_EQ(LabelY(1), "$86");
    EXPECT_EQ(LabelY(6), "$514");
    for (int j = 0; j < 7; ++j) EXPECT_TRUE(Shown(Graph().dashTemplateY[static_cast<size_t>(j)]));

    // The line pieces join the bar tops: centred between them, as long as the gap.
    eng::Node* piece = Graph().dotConnection[1];
    const float W = Graph().graphContainer->Size().x;
    eng::Vec2 a{DayGraph::BarX(1, W), H * 5 / 12}, b{DayGraph::BarX(2, W), H * 2 / 3};
    EXPECT_NEAR(piece->sizeDelta.x, (b - a).Length(), 1e-2);
    EXPECT_NEAR(piece->anchoredPosition.x, (a.x + b.x) / 2, 1e-2);
    EXPECT_NEAR(piece->localRotation.z, DayGraph::GetAngleFromVectorFloat(b - a), 1e-3);
    EXPECT_FALSE(Shown(Graph().dotConnection[2]));
    EXPECT_EQ(h.ReadJson("daygoldData.json")["dayGoldList"], (nlohmann::json{100, 250, 400}));

    TapClose();
    EXPECT_EQ(Graph().box[0]->localScale.y, 0) << "hidden with the settlement, the bars lie flat";
}

TEST_F(GraphTest, ResultsAndADayNumberAtTheEdgesOfAnIntDrawWithoutOverflow) {
    Saved({2147483647, -2147483647 - 1}, -2147483647 - 1);
    CloseWith(0, 0, 0, 0);
    EXPECT_EQ(Graph().yMaximum, 2147483647) << "1.5 times the best day, held at the int's edge";
    EXPECT_NEAR(Share(0), 1.f, 1e-6);
    // The stored day out of range counted as absent: day 1 was played and settled,
    // and the graph holding more days than that counts its oldest as day 1.
    EXPECT_EQ(Prefs().GetInt(PrefKey::OpenDay), 2);
    EXPECT_EQ(LabelX(0), "1일");
    EXPECT_EQ(LabelX(2), "3일");
}

TEST_F(GraphTest, ALossStandsOnTheAxis) {
    Saved({300}, 2);
    CloseWith(1, 1, 100, 250);
    EXPECT_EQ(Share(1), 0);
    EXPECT_NEAR(Graph().dotConnection[0]->anchoredPosition.y,
                Graph().graphContainer->Size().y * 2.f / 3.f / 2.f, 1e-2)
        << "the line dips from the first top to the axis";
}

TEST_F(GraphTest, AWeekOfZerosShowsOnlyTheBottomLabel) {
    Saved({0, 0, 0, 0, 0, 0, 0}, 9);
    CloseWith(0, 0, 0, 0);
    ASSERT_EQ(Graph().valueList, std::vector<int>(7, 0));
    EXPECT_TRUE(Shown(Graph().labelTemplateY[0]));
    EXPECT_EQ(LabelY(0), "$0");
    for (int j = 1; j < 7; ++j) EXPECT_FALSE(Shown(Graph().labelTemplateY[static_cast<size_t>(j)])) << j;
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(Shown(Graph().dashTemplateX[static_cast<size_t>(i)])) << i;
        EXPECT_FALSE(Shown(Graph().dashTemplateY[static_cast<size_t>(i)])) << i;
        EXPECT_EQ(Share(i), 0);
    }
    EXPECT_EQ(LabelX(6), "9일");
}

// From the seventh day on every slot is used: the newest bar and its day label
// stay inside the plot, on the settlement's real panel.
TEST_F(GraphTest, TheSeventhSlotAndItsLabelStayInsideThePlot) {
    Saved({100, 250, 300, 200, 150, 400}, 10);
    CloseWith(3, 5, 462, 0);
    ASSERT_EQ(Graph().valueList.size(), 7u);
    const eng::Rect plot = Graph().graphContainer->WorldBounds();
    for (int i = 0; i < 7; ++i) {
        for (eng::Node* n : {Graph().box[static_cast<size_t>(i)], Graph().labelTemplateX[static_cast<size_t>(i)]}) {
            const eng::Rect r = n->WorldBounds();
            EXPECT_GE(r.x, plot.x - 0.01f) << n->Name();
            EXPECT_LE(r.xMax(), plot.xMax() + 0.01f) << n->Name();
        }
    }
    EXPECT_EQ(LabelX(6), "10일");
    EXPECT_EQ(LabelX(0), "4일");
}

// A week with no good day: the side still reads as a scale, and every loss shows
// its amount over its flat bar.
TEST_F(GraphTest, AWeekOfLossesKeepsAScaleAndNamesEachLoss) {
    Saved({-150, 0, -2000}, 4);
    CloseWith(1, 1, 100, 250);  // a loss of 163
    EXPECT_EQ(Graph().yMaximum, DayGraph::kLeanTop);
    std::vector<std::string> side;
    for (int j = 0; j < 7; ++j) {
        EXPECT_TRUE(Shown(Graph().labelTemplateY[static_cast<size_t>(j)])) << j;
        side.push_back(LabelY(j));
    }
    EXPECT_EQ(side, (std::vector<std::string>{"$0", "$14", "$29", "$43", "$57", "$71", "$86"}));
    auto loss = [&](int i) { return Graph().lossLabel[static_cast<size_t>(i)]; };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Share(i), 0) << i;
    EXPECT_TRUE(Shown(loss(0)));
    EXPECT_EQ(loss(0)->GetComponent<eng::Label>()->Text(), "-150");
    EXPECT_FALSE(Shown(loss(1))) << "an even day has nothing to name";
    EXPECT_EQ(loss(2)->GetComponent<eng::Label>()->Text(), "-2,000");
    EXPECT_EQ(loss(3)->GetComponent<eng::Label>()->Text(), "-163");
    EXPECT_FALSE(Shown(loss(4)));
}

// The first day of a new player is opened without the association (the
// tutorial's day), so no day number is stored when it is settled.
TEST(GraphFirstDay, TheFirstSettlementEverGrowsOneBarLabelledDayOne) {
    test::Harness h;
    h.Engine().SetDrawEveryFrame(false);
    ASSERT_FALSE(eng::GetServices().prefs->HasKey(PrefKey::OpenDay));
    DayManager& day = *::test::DayMgr();
    day.SetDayInit();
    day.settleValueArr = {2, 4, 500, 100, 0, 0};
    day.CloseDay();
    SettleManager& settle = *test::Settlement(h.Scene());
    DayGraph& graph = *settle.dayGraph;
    // The lines take 0.8 + 0.35 + 6 x 0.55 s; the bar then grows for half a second.
    h.Advance(4.45f + 0.25f);
    ASSERT_EQ(graph.valueList.size(), 1u);
    // Net 333 (fee 67) under a top of 499.
    const float full = DayGraph::BarShare(333, 499);
    ASSERT_EQ(graph.valueList[0], 333);
    float mid = graph.box[0]->localScale.y;
    EXPECT_GT(mid, 0.05f);
    EXPECT_LT(mid, full - 0.01f) << "still growing";
    EXPECT_FALSE(settle.IsWaitingForButton());
    h.Advance(0.5f);
    EXPECT_NEAR(graph.box[0]->localScale.y, full, 1e-5);
    EXPECT_EQ(graph.labelTemplateX[0]->GetComponent<eng::Label>()->Text(), "1일");
}

}  // namespace
}  // namespace bs::testing
