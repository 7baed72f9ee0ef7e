// Building a datum system's frames, datum by datum.

#include "gps/datum_frames.h"

namespace Zel::CAD {

using namespace StandIn;

namespace {

constexpr auto PURE_GEOMETRY = GpsDatumSystem::Method::PureGeometry;
constexpr double NO_ANGLE = 0;

auto source(const GpsFitInterface2* fit)
{
    return [fit](const StageIdentifier& stage) { return featureOf(fit, stage); };
}

auto source(const Element* element, Side side = Side::Actual)
{
    return
        [element = sideOf(element, side)](const StageIdentifier& stage) { return featureOf(element, stage); };
}

/// An axis that was given no sense takes that of its nominal side, or the two frames could face apart.
auto sourceInSenseOf(const Element* nominal, const Element* element)
{
    return [=](const StageIdentifier& stage) {
        Metrology::Feature actual = source(element)(stage);
        const Fits* fits = fitsOf(sideOf(element, Side::Actual));
        if (fits && Metrology::isAxial(actual.shape) && !fits->description().direction)
            actual.direction =
                Metrology::inSenseOf(source(nominal, Side::Nominal)(stage).direction, actual.direction);
        return actual;
    };
}

DatumSystemError_t datumErrorFor(StageError error)
{
    switch (error) {
    case StageError::InvalidStage: return DatumSystemError_t::InvalidStage;
    case StageError::FittingUndefined: return DatumSystemError_t::InvalidSelection;
    case StageError::ActualUncomputed: return DatumSystemError_t::UncomputedElements;
    case StageError::NoNormal: return DatumSystemError_t::NoNormal;
    case StageError::NormalsNotOpposite: return DatumSystemError_t::WrongOrientation;
    default: return DatumSystemError_t::InvalidDatum;
    }
}

/// Does nothing for a frame that has failed before, and drops one that fails now.
StageError addDatum(std::optional<Metrology::DatumFrame>& frame, const DatumRequest& request,
                    const StageIdentifier& stage)
{
    if (!frame)
        return StageError::None;

    using Metrology::DatumMode;
    const auto mode = request.mode == PURE_GEOMETRY ? DatumMode::Geometry : DatumMode::Fitting;
    const StageError error = attempt([&] {
        frame->add({request.feature(stage), mode, request.invert, request.inclusion});
    });
    if (error != StageError::None)
        frame.reset();
    return error;
}

} // namespace

bool GpsDatumSystem::setDatum(const StageVector& stages, const DatumRequest& request,
                              DatumSystemErrors* errors)
{
    if (request.index == 0 && request.state != NominalState_t::Comparison) {
        const Metrology::DatumFrame empty(request.limitAngle);
        _frames->byStage.clear();
        for (const StageIdentifier& stage : stages)
            _frames->byStage[stage] = {empty, empty};
    }

    bool anyLeft = stages.empty();
    for (const StageIdentifier& stage : stages) {
        auto& [actual, nominal] = _frames->byStage[stage];
        const bool isNominalSide = request.state == NominalState_t::Nominal;
        const bool hadFrame = actual.has_value();

        const StageError error = addDatum(isNominalSide ? nominal : actual, request, stage);
        if (error != StageError::None && hadFrame) {
            errors->emplace_back(stage, datumErrorFor(error));
            actual.reset();
        }
        if (request.state == NominalState_t::Actual)
            nominal = getZObjectType() == ElementCreator::GDAT_NOMINAL_DATUM_SYSTEM ? actual : std::nullopt;
        anyLeft = anyLeft || actual;
    }
    return anyLeft;
}

bool GpsDatumSystem::setBothSides(const StageVector& stages, const Element* nominal, const Element* element,
                                  DatumRequest request, DatumSystemErrors* errors)
{
    const auto setAs = [&](NominalState_t state, auto feature) {
        request.state = state;
        request.feature = feature;
        return setDatum(stages, request, errors);
    };
    if (getZObjectType() == ElementCreator::GDAT_NOMINAL_DATUM_SYSTEM)
        return setAs(NominalState_t::Actual, source(nominal, Side::Nominal));
    if (!sideOf(nominal, Side::Nominal))
        return setAs(NominalState_t::Actual, source(element));
    return setAs(NominalState_t::Nominal, source(nominal, Side::Nominal)) &&
           setAs(NominalState_t::Comparison, sourceInSenseOf(nominal, element));
}

bool GpsDatumSystem::set1stDatum(const StageVector& stages, const GpsFitInterface2* fit, bool invert,
                                 Method mode, double limitAngle, NominalState_t state,
                                 DatumSystemErrors* errors, int, int)
{
    return setDatum(stages, {0, source(fit), state, false, invert, mode, limitAngle}, errors);
}

bool GpsDatumSystem::set2ndDatum(const StageVector& stages, const GpsFitInterface2* fit, bool inclusion,
                                 bool invert, Method mode, NominalState_t state, DatumSystemErrors* errors,
                                 int, int)
{
    return setDatum(stages, {1, source(fit), state, inclusion, invert, mode, NO_ANGLE}, errors);
}

bool GpsDatumSystem::set3rdDatum(const StageVector& stages, const GpsFitInterface2* fit, bool invert,
                                 Method mode, NominalState_t state, DatumSystemErrors* errors, int, int)
{
    return setDatum(stages, {2, source(fit), state, false, invert, mode, NO_ANGLE}, errors);
}

bool GpsDatumSystem::set1stDatumFromElement(const StageVector& stages, const Element* element, bool invert,
                                            double limitAngle, NominalState_t state,
                                            DatumSystemErrors* errors)
{
    return setDatum(stages, {0, source(element), state, false, invert, PURE_GEOMETRY, limitAngle}, errors);
}

bool GpsDatumSystem::set2ndDatumFromElement(const StageVector& stages, const Element* element, bool inclusion,
                                            bool invert, NominalState_t state, DatumSystemErrors* errors)
{
    return setDatum(stages, {1, source(element), state, inclusion, invert, PURE_GEOMETRY, NO_ANGLE}, errors);
}

bool GpsDatumSystem::set3rdDatumFromElement(const StageVector& stages, const Element* element, bool invert,
                                            NominalState_t state, DatumSystemErrors* errors)
{
    return setDatum(stages, {2, source(element), state, false, invert, PURE_GEOMETRY, NO_ANGLE}, errors);
}

bool GpsDatumSystem::set1stDatumFromComparison(const StageVector& stages, const ComparisonIF* comparison,
                                               bool invert, Method mode, double limitAngle,
                                               DatumSystemErrors* errors)
{
    const Element* both = comparison->getComparisonElement();
    return set1stDatumFrom2Elements(stages, both, both, invert, mode, limitAngle, errors);
}

bool GpsDatumSystem::set2ndDatumFromComparison(const StageVector& stages, const ComparisonIF* comparison,
                                               bool inclusion, bool invert, Method mode,
                                               DatumSystemErrors* errors)
{
    const Element* both = comparison->getComparisonElement();
    return set2ndDatumFrom2Elements(stages, both, both, inclusion, invert, mode, errors);
}

bool GpsDatumSystem::set3rdDatumFromComparison(const StageVector& stages, const ComparisonIF* comparison,
                                               bool invert, Method mode, DatumSystemErrors* errors)
{
    const Element* both = comparison->getComparisonElement();
    return set3rdDatumFrom2Elements(stages, both, both, invert, mode, errors);
}

bool GpsDatumSystem::set1stDatumFrom2Elements(const StageVector& stages, const Element* nominal,
                                              const Element* element, bool invert, Method mode,
                                              double limitAngle, DatumSystemErrors* errors)
{
    return setBothSides(stages, nominal, element, {0, {}, {}, false, invert, mode, limitAngle}, errors);
}

bool GpsDatumSystem::set2ndDatumFrom2Elements(const StageVector& stages, const Element* nominal,
                                              const Element* element, bool inclusion, bool invert,
                                              Method mode, DatumSystemErrors* errors)
{
    return setBothSides(stages, nominal, element, {1, {}, {}, inclusion, invert, mode, NO_ANGLE}, errors);
}

bool GpsDatumSystem::set3rdDatumFrom2Elements(const StageVector& stages, const Element* nominal,
                                              const Element* element, bool invert, Method mode,
                                              DatumSystemErrors* errors)
{
    return setBothSides(stages, nominal, element, {2, {}, {}, false, invert, mode, NO_ANGLE}, errors);
}

} // namespace Zel::CAD
