/*
 * Compares the size of a fitted element with a nominal number. Both the kind of size and the
 * actual value come from `checkedElement`, so a dimension of a comparison measures the actual side
 * of that comparison.
 */
#include "elements/features.h"

namespace Zel::CAD {

// The nominal side is null because the nominal is a plain number, not an element.
ComparisonScalarTwoPointCMM::ComparisonScalarTwoPointCMM(const StageVector& stages, const QString& name,
                                                         const Element& element, double nominalSize)
    : ComparisonElement(ElementCreator::COMPARISON_SCALAR_TWO_POINT, stages, name, nullptr, &element),
      _nominal_size(nominalSize)
{}

ScalarType_t ComparisonScalarTwoPointCMM::getComparisonScalarValueType() const
{
    const StandIn::Fits* fits = StandIn::fitsOf(StandIn::checkedElement(this));
    if (!fits || !Metrology::hasSize(fits->description().shape))
        return ScalarType_t::None;
    return fits->description().inner ? ScalarType_t::InnerSize : ScalarType_t::OuterSize;
}

bool ComparisonScalarTwoPointCMM::getScalarValue(const StageIdentifier& stage, NominalCategoryType_t category,
                                                 ScalarType_t, ScalarResult* result) const
{
    // The nominal size is the same for every stage, so the stage is not checked.
    if (category == NominalCategoryType_t::Nominal) {
        result->value = _nominal_size;
        return true;
    }
    // Reading the size may trigger the fit, which can throw. On failure the value in `result`
    // stays as it was.
    const auto measure = [&] {
        result->value = StandIn::featureOf(StandIn::checkedElement(this), stage).size;
    };
    return StandIn::attempt(measure) == StandIn::StageError::None;
}

} // namespace Zel::CAD
