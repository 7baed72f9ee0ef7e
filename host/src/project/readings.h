#pragma once

#include "zel/cad/element.h"

#include <optional>

/// What an inspector reads off an element in one stage.
namespace Zel::StandIn {

/// Of a check or a dimension, in millimetres.
struct Reading
{
    struct Limits
    {
        double lower;
        double upper;
    };

    double value = 0;
    double bonus = 0;
    std::optional<double> tolerance = std::nullopt; ///< of a check that has one
    std::optional<Limits> limits = std::nullopt;    ///< of a dimension that has them

    /// "pass" or "fail"; empty without a tolerance or limits.
    QString verdict() const;

    /// Rounded for display, and empty where there is nothing to show.
    QString valueText() const;
    QString toleranceText() const;
    QString bonusText() const;
};

/// Nothing for other elements, and for a stage that was not computed.
std::optional<Reading> readingOf(const CAD::Element& element, const StageIdentifier& stage);

/// How many shifts and turns a datum system leaves free; nothing for other elements and failed stages.
std::optional<int> freeMotionsOf(const CAD::Element& element, const StageIdentifier& stage);

} // namespace Zel::StandIn
