#pragma once

#include "elements/measured_points.h"

#include <optional>

namespace Zel {

struct GeoMesh::Mesh
{
    StandIn::SharedPoints points;
    std::vector<double> deviations;
};

namespace StandIn {

struct CheckSettings
{
    struct Size
    {
        double lowerLimit;
        double upperLimit;
        bool inner;
    };

    CAD::Gps::ToleranceZoneType_t zone = CAD::Gps::ToleranceZoneType_t::Planar;
    CAD::Gps::ToleranceZoneModifier_t modifier = CAD::Gps::ToleranceZoneModifier_t::None;
    CAD::Gps::ToleranceStandard_t standard = CAD::Gps::ToleranceStandard_t::Iso;
    std::optional<Size> size;
    std::optional<CAD::Gps::Traits::DatumSystem> datumSystem;
    unsigned direction = 0; ///< from 0
    double trueAngle = 0;
    std::array<double, 3> truePositions = {};
};

/// A check in one stage.
struct Evaluation
{
    double value = 0;
    double bonus = 0;
    std::optional<GeoMesh::Mesh> mesh = std::nullopt;
};

/// What a tolerance element holds.
struct Check
{
    CheckSettings settings;
    std::map<StageIdentifier, Evaluation> evaluations;
};

/// Checks `element` for the tolerance `kind`; `system` may be null. Throws what `attempt` catches.
Evaluation evaluate(ElementCreator::Element_t kind, const CheckSettings& settings,
                    const CAD::Element* element, const CAD::GpsDatumSystem* system,
                    const StageIdentifier& stage);

} // namespace StandIn
} // namespace Zel
