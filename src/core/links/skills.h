#pragma once
// The skills' records as the skill part has read them. The points spent are the
// stall's (`model::Skills`); the power S(k) is skill::Power of the record at them.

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

    /// Skill k's record; the table's by default.
    virtual const Skill& Record(int k) const;

    /// S(k) for `points` spent on skill k, 0 without points.
    float Power(int k, int points) const { return skill::Power(Record(k), points); }
};

/// The skill part is not built: the table's records.
class NullSkills final : public SkillPort {
public:
    bool Present() const override { return false; }
};

}  // namespace bs
