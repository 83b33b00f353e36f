#pragma once
// Skills as earlier parts see them: the points spent on skill k and the power
// S(k) those points give.

#include "core/data_base_manager.h"
#include "core/links/port.h"

namespace bs {

namespace skill {
/// S(k) = skillPower + skillPowerAdd x (points - 1) with points, else 0.
float Power(const Skill& record, int points);
}  // namespace skill

class SkillPort : public LinkPort {
public:
    static SkillPort& NullTwin();

    /// Points spent on skill k (0 for none, or for no such skill).
    virtual int Points(int k) const = 0;
    /// Skill k's record; the table's by default.
    virtual const Skill& Record(int k) const;

    /// S(k) for the points spent, 0 without points.
    float Power(int k) const { return skill::Power(Record(k), Points(k)); }
};

/// No skill point spent.
class NullSkills final : public SkillPort {
public:
    bool Present() const override { return false; }
    int Points(int) const override { return 0; }
};

}  // namespace bs
