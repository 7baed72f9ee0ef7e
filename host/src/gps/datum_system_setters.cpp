// Building a datum system's frames, datum by datum.

#include "commands/run.h"
#include "gps/datum_causes.h"
#include "gps/datum_frames.h"
#include "metrology/fit.h"

#include <algorithm>
#include <cmath>

namespace Zel::CAD {

using namespace StandIn;

namespace {

constexpr auto PURE_GEOMETRY = GpsDatumSystem::Method::PureGeometry;
constexpr double NO_ANGLE = 0;

bool lacksSense(const Element* element)
{
    const Fits* fits = fitsOf(element);
    return fits && Metrology::isAxial(fits->description().shape) && !fits->description().direction;
}

QString nameOf(const Element* element)
{
    return element ? element->getName() : QString();
}

DatumSource source(const GpsFitInterface2* fit)
{
    const auto* pair = dynamic_cast<const FitMulti*>(fit);
    const Element* first = elementOf(pair ? pair->getFittingElements().front() : fit);
    const Element* second = pair ? elementOf(pair->getFittingElements().back()) : nullptr;
    return {[fit](const StageIdentifier& stage) { return featureOf(fit, stage); }, pair ? nullptr : first,
            lacksSense(first), pair && first && first == second,
            pair ? nameOf(first) + '-' + nameOf(second) : nameOf(first)};
}

DatumSource source(const Element* element, Side side = Side::Actual)
{
    const Element* datum = sideOf(element, side);
    return {[datum](const StageIdentifier& stage) { return featureOf(datum, stage); }, datum,
            lacksSense(datum), false, nameOf(datum)};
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

/// Whether both are planes or both are axes. A centre has no sense, and a plane's cannot be set against
/// an axis's.
bool haveSensesAlike(const Metrology::Feature& first, const Metrology::Feature& second)
{
    using namespace Metrology;
    return (isPlanar(first.shape) && isPlanar(second.shape)) ||
           (isAxial(first.shape) && isAxial(second.shape));
}

QString nameAt(const std::vector<QString>& names, std::size_t index)
{
    return index < names.size() ? names[index] : QString();
}

/// Adds the datum to its side of the stage's frames. Gives None; RedundantDatum if it stops no motion,
/// or if it is a pair of one element given twice, as a datum given twice is; or InvalidDatum if its sense
/// lies more than `Metrology::MOST_HINT_ANGLE` from that of its nominal side, as the nominal frame holds
/// it. Tells the cause of the last two. Throws what `attempt` catches.
DatumSystemError_t addDatum(DatumFrames::Sides& sides, const DatumRequest& request,
                            const StageIdentifier& stage, const DatumFrames& names)
{
    const QString& name = request.source.name;
    if (request.source.repeatsAnElement) {
        tellCause(stage, name, DatumCauses::repeated(request.index));
        return DatumSystemError_t::RedundantDatum;
    }

    using Metrology::DatumMode;
    Metrology::Datum datum{request.source.feature(stage),
                           request.mode == PURE_GEOMETRY ? DatumMode::Geometry : DatumMode::Fitting,
                           request.invert, request.inclusion};
    if (request.state == NominalState_t::Nominal) {
        if (sides.nominal)
            sides.nominal->add(datum);
        return DatumSystemError_t::None;
    }

    // Frames that face apart would be laid on each other turned over: an axis that was given no sense
    // takes that of its nominal side, and a datum that faces away from it is refused. So is one that lies
    // nearly across it, since which of its senses is nearer is then the noise's to decide.
    if (request.state == NominalState_t::Comparison && sides.nominal &&
        request.index < sides.nominal->datumCount()) {
        const Metrology::Feature& drawn = sides.nominal->datums()[request.index];
        if (request.source.lacksSense)
            datum.feature.direction = Metrology::inSenseOf(drawn.direction, datum.feature.direction);
        if (const double cosine = drawn.direction.dot(datum.feature.direction);
            haveSensesAlike(drawn, datum.feature) && cosine < std::cos(Metrology::MOST_HINT_ANGLE)) {
            tellCause(stage, name,
                      DatumCauses::awayFromNominal(request.index, datum.feature,
                                                   nameAt(names.nominalNames, request.index),
                                                   std::acos(std::clamp(cosine, -1.0, 1.0))));
            return DatumSystemError_t::InvalidDatum;
        }
    }
    if (const auto tie = sides.actual.tieOf(datum.feature)) {
        tellCause(stage, name,
                  DatumCauses::tie(request.index, sides.actual, *tie, datum.feature, names.actualNames));
        return DatumSystemError_t::InvalidDatum;
    }
    if (!sides.actual.add(datum)) {
        tellCause(stage, name,
                  DatumCauses::redundant(request.index, sides.actual, datum.feature, names.actualNames));
        return DatumSystemError_t::RedundantDatum;
    }
    sides.actualElements.push_back(request.source.element);
    return DatumSystemError_t::None;
}

/// Keeps the name of the datum that the request sets on its side, at its index.
void keepName(DatumFrames& frames, const DatumRequest& request)
{
    std::vector<QString>& names =
        request.state == NominalState_t::Nominal ? frames.nominalNames : frames.actualNames;
    names.resize(std::max(names.size(), request.index + 1));
    names[request.index] = request.source.name;
}

} // namespace

bool GpsDatumSystem::setDatum(const StageVector& stages, const DatumRequest& request,
                              DatumSystemErrors* errors)
{
    auto& frames = _frames->byStage;
    if (request.index == 0 && request.state != NominalState_t::Comparison) {
        const Metrology::DatumFrame empty(request.limitAngle);
        frames.clear();
        _frames->asked = {stages.begin(), stages.end()};
        _frames->actualNames.clear();
        _frames->nominalNames.clear();
        for (const StageIdentifier& stage : stages)
            frames[stage] = {empty, empty};
    }
    const auto fail = [&](const StageIdentifier& stage, DatumSystemError_t error) {
        errors->emplace_back(stage, error);
        frames.erase(stage);
    };

    keepName(*_frames, request);
    StageVector redundant;
    for (const StageIdentifier& stage : stages) {
        if (frames.count(stage) == 0)
            continue;
        DatumFrames::Sides& sides = frames[stage];
        auto outcome = DatumSystemError_t::None;
        if (const StageError error = attempt([&] { outcome = addDatum(sides, request, stage, *_frames); });
            error != StageError::None)
            outcome = datumErrorFor(error);
        if (outcome == DatumSystemError_t::RedundantDatum) {
            redundant.push_back(stage);
        } else if (outcome != DatumSystemError_t::None) {
            fail(stage, outcome);
            continue;
        }
        if (request.state == NominalState_t::Actual)
            sides.nominal = isNominal() ? std::optional(sides.actual) : std::nullopt;
    }

    // The number of datums can only tell of one that is redundant in every stage.
    if (redundant.size() < frames.size())
        for (const StageIdentifier& stage : redundant)
            fail(stage, DatumSystemError_t::RedundantDatum);
    return stages.empty() || !frames.empty();
}

bool GpsDatumSystem::setBothSides(const StageVector& stages, const Element* nominal, const Element* element,
                                  DatumRequest request, DatumSystemErrors* errors)
{
    const auto setAs = [&](NominalState_t state, const DatumSource& side) {
        request.state = state;
        request.source = side;
        return setDatum(stages, request, errors);
    };
    if (isNominal())
        return setAs(NominalState_t::Actual, source(nominal, Side::Nominal));
    if (!sideOf(nominal, Side::Nominal))
        return setAs(NominalState_t::Actual, source(element));
    return setAs(NominalState_t::Nominal, source(nominal, Side::Nominal)) &&
           setAs(NominalState_t::Comparison, source(element));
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
