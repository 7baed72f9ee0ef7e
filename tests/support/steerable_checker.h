#pragma once

#include "gps/kind_checker.h"

namespace Zel::Test {

/// The capability object of the position check, with answers that a test can replace.
struct SteerableChecker : StandIn::KindChecker
{
    SteerableChecker() : KindChecker(of(ElementCreator::GDAT_POSITION)) {}

    CAD::Gps::Abilities getAbilities() const override { return abilities; }

    bool getTasks(const StageIdentifier& stage, const CAD::Element*, const CAD::GpsDatumSystem*, Zone zone,
                  Modifier modifier, Standard standard, std::vector<CAD::Gps::Task_t>* result) const override
    {
        asked = {int(zone), int(modifier), int(standard)};
        result->clear();
        for (const int task : tasks)
            result->push_back(CAD::Gps::Task_t(task));
        return stage.index() == 0;
    }

    CAD::Gps::Abilities abilities = KindChecker::getAbilities();
    std::vector<int> tasks;             ///< of the first stage; the others need nothing
    mutable std::array<int, 3> asked{}; ///< zone, modifier and standard
};

} // namespace Zel::Test
