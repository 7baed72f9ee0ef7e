#include "zel/commands/calculation_command.h"

#include "zel/cad/comparison.h"
#include "zel/commands/command_error.h"
#include "zel/commands/common_arguments.h"

#include <cmath>

namespace Zel::MCADTool {

using CAD::Traits::Tolerance;

namespace {

constexpr auto GEOMETRIC = CAD::ToleranceObj::Category_t::Geometric;

Tolerance toleranceArgument(const GApp::CommandParameters& parameters)
{
    const Trait* given = parameters.findArgument(Argument::TOLERANCES);
    if (!given)
        return {};

    Trait converted;
    const bool isTolerance =
        given->convertTo(StageIdentifier::NO_STAGE, qMetaTypeId<Tolerance>(), &converted);
    const auto tolerance = converted.value<Tolerance>();
    if (!isTolerance || !std::isfinite(tolerance.upper) || tolerance.upper < 0)
        throw GApp::CommandError(GApp::PARAMETER_ERROR, "a tolerance must be a number, and not negative");
    if (tolerance.mode != Tolerance::NoTolerances && tolerance.mode != Tolerance::Manually)
        throw GApp::CommandError(GApp::PARAMETER_ERROR, "there are no tolerances from a table or from CAD");
    return tolerance;
}

} // namespace

bool CalculationCommand::transformParameter(const TransformationObject&, const TransformationStageParamers&,
                                            TransformationPurpose_t, const Reference&, TraitMap*) const
{
    return true; // none of the host's own arguments holds a coordinate
}

QString CalculationCommand::getNameExpression(const ZObject*, const GApp::CommandParameters&) const
{
    return {};
}

bool CalculationCommand::preCalc(const GApp::CommandParameters*) const
{
    return true;
}

void CalculationCommand::setTolerance(CAD::Element* element, const GApp::CommandParameters& parameters)
{
    // The value is kept even while it is not in force, so that a dialog can go on offering it.
    const Tolerance tolerance = toleranceArgument(parameters);
    if (CAD::ComparisonIF* comparison = element->getComparisonIFForUpdate())
        comparison->setComparisonTolerance(
            {GEOMETRIC, {tolerance.upper, tolerance.lower, tolerance.mode == Tolerance::Manually}});
}

bool CalculationCommand::getTolerance(const CAD::Element* element, Tolerance* tolerance)
{
    const CAD::ComparisonIF* comparison = element->getComparisonIF();
    if (!comparison)
        return false;
    const Legend2::ToleranceData data = comparison->getComparisonTolerance().getToleranceData(GEOMETRIC);
    *tolerance = {data.isSet ? Tolerance::Manually : Tolerance::NoTolerances, data.lower, data.upper};
    return true;
}

bool CalculationCommand::findTrafoForParameterTransformation(const TransformationObject& transformations,
                                                             const StageObject* object,
                                                             StageIdentifier* stage,
                                                             Transformation* transformation) const
{
    for (const StageIdentifier& candidate : object->getStageVector()) {
        if (const auto found = transformations.find(candidate); found != transformations.end()) {
            *stage = candidate;
            *transformation = found->second;
            return true;
        }
    }
    return false;
}

} // namespace Zel::MCADTool
