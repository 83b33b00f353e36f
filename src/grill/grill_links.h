#pragma once
// Everything the grill reads from or tells the rest of the game, in one place:
// the game clock pause and hard mode, the weighted pick, sounds, the day's filling
// cost, the tutorial's hooks, treasure and skill powers, and the pop-ups that hide
// the mosaic. Subsystems that are not part of the build yet count as absent (no
// treasure owned, no skill point, tutorial not running, day open), so the grill
// plays on its own and picks them up as soon as they are there.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace eng {
class Label;
class Node;
class Scene;
}  // namespace eng

namespace bs {

class GrillLinks {
public:
    // ---- game manager -------------------------------------------------------
    /// The game clock pause (GameManager::isTimeStop).
    static bool IsTimeStop();
    static bool IsHardMode();
    /// Weighted pick over percentages (GameManager::Choose).
    static int Choose(std::initializer_list<float> persent);

    // ---- sound ------------------------------------------------------------------
    static void PlaySFX(std::string_view name);

    // ---- treasures and skills -------------------------------------------------------
    /// P(k) of an owned treasure: its power at level 1, power + powerAdd x level
    /// from level 2. No value when the treasure is not owned (or treasures are absent).
    static std::optional<float> TreasurePower(int k);
    /// Tests only: treasure powers to report instead of the collection's (an empty
    /// function goes back to the collection). Lets the treasure rules be played
    /// before, and independently of, the treasure screens.
    static void SetTreasurePowersForTesting(std::function<std::optional<float>(int)> powers);
    /// Points spent on skill k (0 when absent).
    static int SkillPoints(int k);
    /// S(k) = skillPower + skillPowerAdd x (points - 1) with points, else 0.
    static float SkillPower(int k);

    // ---- tutorial ------------------------------------------------------------------
    static bool IsTutorial();
    /// Hook n: when the tutorial runs at step n, raises it to n + 1 and fires its step event.
    static void TutorialHook(int n);

    // ---- business day ----------------------------------------------------------------
    /// The day has closed (DayManager::isClosed); false before the day clock exists.
    static bool IsDayClosed();
    /// Adds a pastry's filling cost to the day's settlement values.
    static void AddFillingCost(int cost);

    // ---- guests ------------------------------------------------------------------------
    /// Tells the guests how many fillings are offered today.
    static void SetSelectStep(int step);

    // ---- main screen shell ------------------------------------------------------------
    /// Background tier 1 (under the stock bag and the filling bag).
    static void SetBackGround(bool active);
    /// The two floating effect labels over pan p (nullptr when absent).
    static eng::Label* TextProtin(int p);
    static eng::Label* TextDouble(int p);
    /// A pop-up that keeps the mosaic hidden is open: the stock bag, the filling bag,
    /// the lottery's confirmation, the pause pop-up or the lottery pop-up.
    static bool IsMosaicBlocked();
    /// Hides every pan's mosaic overlay that is shown.
    static void HideAllIllusions(eng::Scene& scene);

    /// Finds the managers that are reached by type rather than by `instance`
    /// (tutorial, skills, pause, lottery) once, when the grill starts in a scene,
    /// and keeps them in PenManager and BurnManager.
    static void FindSceneLinks(eng::Scene& scene);
};

}  // namespace bs
