/*
 * Turns an element's result in one stage into numbers and the texts shown for them. The two
 * functions at the end find out by dynamic cast what the element is and pick the matching source.
 * A check fills the value, the bonus and perhaps one tolerance; a size dimension fills the value
 * and perhaps two limits. Verdict and texts then depend only on which of these optionals is set.
 */
#include "project/readings.h"

#include "gps/check.h"
#include "gps/datum_frames.h"

namespace Zel::StandIn {
namespace {

using Category = CAD::ToleranceObj::Category_t;

QString lengthText(double millimetres)
{
    return QString::number(millimetres, 'f', 4);
}

std::optional<Reading> readingOfCheck(const CAD::GpsBaseTolerance& check, const StageIdentifier& stage)
{
    const auto found = check.check().evaluations.find(stage);
    if (found == check.check().evaluations.end())
        return std::nullopt;

    Reading reading{found->second.value, found->second.bonus};
    if (const auto data = check.getComparisonTolerance().getToleranceData(Category::Geometric); data.isSet)
        reading.tolerance = data.upper;
    return reading;
}

std::optional<Reading> readingOfSize(const CAD::ComparisonScalarTwoPointCMM& dimension,
                                     const StageIdentifier& stage)
{
    const CAD::ScalarType_t type = dimension.getComparisonScalarValueType();
    CAD::ScalarResult actual;
    CAD::ScalarResult nominal;
    // Both values are needed, because the limits below are offsets from the nominal one.
    if (!dimension.getScalarValue(stage, CAD::NominalCategoryType_t::Own, type, &actual) ||
        !dimension.getScalarValue(stage, CAD::NominalCategoryType_t::Nominal, type, &nominal))
        return std::nullopt;

    Reading reading{actual.value};
    // With a nominal value of 10 and offsets of -0.1 and 0.2, the limits are 9.9 and 10.2.
    if (const auto data = dimension.getComparisonTolerance().getToleranceData(Category::Size); data.isSet)
        reading.limits = {nominal.value + data.lower, nominal.value + data.upper};
    return reading;
}

} // namespace

QString Reading::verdict() const
{
    // The bonus widens the tolerance: 0.12 passes with a tolerance of 0.1 and a bonus of 0.05. The
    // value is compared unrounded, so without a bonus 0.10004 fails although it is shown as
    // 0.1000.
    if (tolerance)
        return value <= *tolerance + bonus ? "pass" : "fail";
    if (limits)
        return limits->lower <= value && value <= limits->upper ? "pass" : "fail";
    return {};
}

QString Reading::valueText() const
{
    return lengthText(value);
}

QString Reading::toleranceText() const
{
    if (limits)
        return lengthText(limits->lower) + " to " + lengthText(limits->upper);
    return tolerance ? lengthText(*tolerance) : QString();
}

QString Reading::bonusText() const
{
    return bonus != 0 ? lengthText(bonus) : QString();
}

std::optional<Reading> readingOf(const CAD::Element& element, const StageIdentifier& stage)
{
    if (const auto* check = dynamic_cast<const CAD::GpsBaseTolerance*>(&element))
        return readingOfCheck(*check, stage);
    if (const auto* dimension = dynamic_cast<const CAD::ComparisonScalarTwoPointCMM*>(&element))
        return readingOfSize(*dimension, stage);
    return std::nullopt;
}

std::optional<int> freeMotionsOf(const CAD::Element& element, const StageIdentifier& stage)
{
    const auto* system = dynamic_cast<const CAD::GpsDatumSystem*>(&element);
    // Another kind of element and a stage without a frame both end as null here, and so as no
    // count.
    const Metrology::DatumFrame* frame = system ? system->frames().actual(stage) : nullptr;
    return frame ? std::optional(frame->freedom().count()) : std::nullopt;
}

} // namespace Zel::StandIn
