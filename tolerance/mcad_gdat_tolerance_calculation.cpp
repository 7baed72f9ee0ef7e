#include "mcad_gdat_tolerance_calculation.h"

#include "element_resolution.h"
#include "error_codes.h"
#include "mcad_gdat_tolerance_errors.h"
#include "mcad_gdat_tolerance_true_values.h"
#include "object_casts.h"
#include "text.h"
#include "zel/commands/calculation_command.h"
#include "zel/commands/preview_context.h"

#include <algorithm>

namespace Zel::MCADGps::Tolerance {
namespace {

StageIdentifier currentStage()
{
    return MCADCmd::CommandInterface::getInterface()->getActualStageIdentifier();
}

bool canHaveDimension(const CAD::Element* element)
{
    ElementCreator::ElementClassification classification;
    ElementCreator::getElementClassification(element, &classification);
    return classification.isFittingElement || classification.isComparedFittingElement;
}

/// One run of the calculation.
class Calculation
{
public:
    Calculation(CAD::GpsBaseTolerance& result, const CommandParameters& parameters,
                const Gps::AbilityChecker& checker, ErrorContext& errors)
        : _result(result), _parameters(parameters), _checker(checker), _abilities(checker.getAbilities()),
          _errors(errors)
    {}

    bool run(ZoneMode zoneMode, GdatReader readGdat)
    {
        _gdat = readGdat(_parameters);
        _element = inspectedElement(_gdat, _errors);
        if (!_element || !setUp(zoneMode))
            return false;

        _result.setComparisonReference(Side::Actual, {_gdat});
        const StageVector stages = selectStages();
        const Gps::ToleranceErrors failures = evaluate(stages);
        if (_missing && anyEvaluated(stages, failures))
            return failMissing();
        reportToleranceErrors(failures, _datum_system != nullptr, _errors);
        MCADTool::CalculationCommand::setTolerance(&_result, _parameters);
        updateComparison();
        return true;
    }

    /// Whether the host has been given the element to check.
    bool handedOver() const { return _handed_over; }

private:
    /// Records an error of the whole run, and returns false.
    bool fail(const char* code, Text text = {})
    {
        _errors.setError(NO_STAGE, code, text.translated(ERROR_TEXTS));
        return false;
    }

    bool setUp(ZoneMode zoneMode)
    {
        if (!setUpDimension())
            return false;
        _result.setToleranceZoneType(readZoneType(_parameters, zoneMode));
        _result.setToleranceZoneModifier(readZoneModifier(_parameters, _abilities));
        if (_abilities.has(Gps::ABILITY_DATUM_SYSTEM) && !setUpDatumSystem())
            return fail(ERROR_GPS_NO_VALID_DATUM_SYSTEM);
        _result.setStandard(readStandard(_parameters, _abilities));
        if (_abilities.angleCount() == 1)
            _result.setTedAngle(0, trueAngle());
        if (_abilities.has(Gps::ABILITY_TRUE_POSITIONS) && !setUpTruePositions())
            return fail(ERROR_GPS_NO_VALID_DATUM_SYSTEM);
        return true;
    }

    bool setUpDimension()
    {
        const auto argument = optionalArgument<Gps::Traits::Dimension>(_parameters, ARG_DIMENSION_ELEMENT);
        if (!argument) {
            _result.setNominalDimensionInvalid();
            return true;
        }
        if (!argument->isReferencedProxyObjectValid())
            return fail(ERROR_GPS_INVALID_ELEMENT, {"The dimension element is invalid.", "id=24859"});

        const auto* dimension =
            dynamic_cast<const CAD::ComparisonScalarTwoPointCMM*>(argument->getReferencedProxyObject());
        const auto measured =
            dimension && comparesSize(*dimension) ? comparedElements(dimension, Side::Actual) : std::nullopt;
        if (!measured)
            return fail(ERROR_GPS_INVALID_ELEMENT);
        if (measured->empty() || measured->front() != _element)
            return fail(ERROR_GPS_INVALID_ELEMENT,
                        {"The dimension element need to be linked with the GD&T element.", "id=24860"});
        if (!canHaveDimension(_element))
            return fail(ERROR_GPS_INVALID_ELEMENT);

        setSizeLimits(*dimension);
        return true;
    }

    /// Limits that cannot be had are recorded, but do not end the run.
    void setSizeLimits(const CAD::ComparisonScalarTwoPointCMM& dimension)
    {
        const Legend2::ToleranceData allowance =
            dimension.getComparisonTolerance().getToleranceData(CAD::ToleranceObj::Category_t::Size);
        const CAD::ScalarType_t type = dimension.getComparisonScalarValueType();
        CAD::ScalarResult size;

        if (!allowance.isSet) {
            fail(ERROR_GPS_INVALID_ELEMENT,
                 {"You have not set a tolerance for the dimension element.", "id=27510"});
        } else if (!dimension.getScalarValue(NO_STAGE, CAD::NominalCategoryType_t::Nominal, type, &size)) {
            fail(ERROR_GPS_INVALID_ELEMENT, {"Cannot compute the dimensions.", "id=17804"});
            _result.setNominalDimensionInvalid();
        } else {
            _result.setNominalDimension(size.getValue() + allowance.lower, size.getValue() + allowance.upper,
                                        type == CAD::ScalarType_t::InnerSize);
        }
    }

    bool setUpDatumSystem()
    {
        if (!usesDatumSystem(_result.getZObjectType(), _parameters))
            return true;

        const auto argument = usesNominalAsDatumSystem(_parameters)
                                  ? nominalAsDatumSystem(_gdat)
                                  : readDatumSystem(_parameters, "id=32877");
        _datum_system = resolveDatumSystem(argument, _parameters);
        _watcher.emplace(_datum_system);
        if (!_datum_system)
            return false;

        if (_abilities.has(Gps::ABILITY_DATUM_DIRECTION))
            _direction = _parameters.get<unsigned>(NO_STAGE, ARG_DATUM_DIRECTION);
        return isDirectionValid() && _result.setDatumSystem(argument, _direction - 1);
    }

    /// Direction 1 also stands for "no choice", so it holds for a system without directions.
    bool isDirectionValid() const
    {
        unsigned count = 0;
        return _direction == 1 ||
               (_direction != 0 && _datum_system->getNumberOfDirections(&count) && _direction <= count);
    }

    double trueAngle()
    {
        if (const auto given = optionalArgument<double>(_parameters, ARG_TRUE_ANGLE))
            return *given;
        return orMissing(derivedTrueAngle(), ARG_TRUE_ANGLE);
    }

    /// 0 where there is nothing to measure it from: no element, or no direction that the datum system fixes.
    std::optional<double> derivedTrueAngle() const
    {
        const CAD::Element* element = getReferencedElement(_gdat);
        unsigned directions = 0;
        if (!element || !_datum_system || !_datum_system->getNumberOfDirections(&directions) ||
            directions == 0)
            return 0.0;
        return computeTrueAngle(currentStage(), *element, *_datum_system, _direction - 1);
    }

    /// They are derived only if none of them is given; of those given, the ones left out are 0.
    std::array<double, 3> truePositions()
    {
        std::array<double, 3> positions = {};
        bool anyGiven = false;
        for (std::size_t index = 0; index < positions.size(); ++index) {
            const auto given = optionalArgument<double>(_parameters, ARG_TRUE_POSITIONS[index]);
            positions[index] = given.value_or(0);
            anyGiven = anyGiven || given;
        }
        if (anyGiven)
            return positions;

        const std::array<std::optional<double>, 3> derived = derivedTruePositions();
        for (std::size_t index = 0; index < positions.size(); ++index)
            positions[index] = orMissing(derived[index], ARG_TRUE_POSITIONS[index]);
        return positions;
    }

    std::array<std::optional<double>, 3> derivedTruePositions() const
    {
        const CAD::Element* element = getReferencedElement(_gdat);
        if (!element || !_datum_system)
            return {0.0, 0.0, 0.0};
        return computeTruePositions(currentStage(), *element, *_datum_system, _result.dsDirNum() + 1,
                                    _checker.getDirectionMode(_result.toleranceZoneType()));
    }

    /// A true value that the zone reads, but that is neither given nor derived, is taken as 0 and noted as
    /// missing; the first one noted is the one reported. Against the element's own nominal no value can be
    /// given, so there it is simply 0.
    double orMissing(const std::optional<double>& derived, const char* name)
    {
        if (!derived && !_missing && !usesNominalAsDatumSystem(_parameters))
            _missing = name;
        return derived.value_or(0);
    }

    /// A stage that gave a value measured it from a 0 that the drawing does not mean. Reading the true value
    /// records it as a missing argument, and the run ends without a result. Where every stage failed, their
    /// own causes are reported instead.
    bool failMissing()
    {
        recordingArgumentErrors(_errors, [&] {
            _parameters.get<double>(NO_STAGE, _missing); // throws, since it is missing
            return false;
        });
        return false;
    }

    static bool anyEvaluated(const StageVector& stages, const Gps::ToleranceErrors& failures)
    {
        return std::any_of(stages.begin(), stages.end(), [&](const StageIdentifier& stage) {
            return std::none_of(failures.begin(), failures.end(),
                                [&](const auto& failure) { return failure.first == stage; });
        });
    }

    bool setUpTruePositions()
    {
        const std::array<double, 3> positions = truePositions();
        for (unsigned index = 0; index < positions.size(); ++index)
            if (!_result.setTedDistance(index, positions[index]))
                return false;
        return true;
    }

    /// The run's stages, less those whose alignment is not computed. Each of those is recorded, with the
    /// element's message if it has one.
    StageVector selectStages()
    {
        StageVector selected;
        for (const StageIdentifier& stage : _parameters.getStages()) {
            if (!_result.respectsComputationReason(stage, StageObject::ComputationReason_t::Alignment) ||
                _result.checkAlignmentComputationStateandSetMessage(stage))
                selected.push_back(stage);
            else if (QString message; _result.getComputationMessage(stage, &message))
                _errors.setError(stage, ERROR_GPS_INVALID_ELEMENT, message);
            else
                _errors.setError(stage, ERROR_GPS_INVALID_ELEMENT, {});
        }
        return selected;
    }

    Gps::ToleranceErrors evaluate(const StageVector& stages)
    {
        const CAD::GpsFitInterface2* fit = toGpsFitInterface2(_element);
        const CAD::ComparisonIF* comparison = toComparisonIF(_element);
        const CAD::FitPrimitivePoint adapter(_element);
        if (!fit && !comparison && !_parameters.hasArgument(ARG_DIMENSION_ELEMENT))
            fit = &adapter;
        if (bool(fit) == bool(comparison))
            throw ProgError("Zel::MCADGps::Tolerance::`anonymous-namespace'::genericToleranceCalc", __FILE__,
                            __LINE__, "fitting element are exclusive alternatives");

        // If the host throws, a fitting element counts as handed over and a comparison does not.
        Gps::ToleranceErrors failures;
        if (fit) {
            _handed_over = true;
            _result.setFitElement(stages, fit, &failures, ProgressWatcher::BEGIN, ProgressWatcher::END);
        } else {
            _result.setComparisonElement(stages, comparison, &failures, ProgressWatcher::BEGIN,
                                         ProgressWatcher::END);
            _handed_over = true;
        }
        return failures;
    }

    void updateComparison()
    {
        CAD::ComparisonUpdateObjectBase* display = _result.getComparisonUpdateObjectForUpdate();
        if (!display)
            return;

        constexpr int all = CAD::ComparisonUpdateObjectBase::ALL_POINTS;
        for (const StageIdentifier& stage : _parameters.getStages()) {
            _result.validateStage(stage);
            display->update(stage, all, all);
        }
    }

    CAD::GpsBaseTolerance& _result;
    const CommandParameters& _parameters;
    const Gps::AbilityChecker& _checker;
    const Gps::Abilities _abilities;
    ErrorContext& _errors;

    Reference _gdat;
    CAD::Element* _element = nullptr;
    const CAD::GpsDatumSystem* _datum_system = nullptr;
    std::optional<CAD::GpsDatumSystemWatcher> _watcher;
    unsigned _direction = 1;
    const char* _missing = nullptr; ///< the first true value that could be neither read nor derived
    bool _handed_over = false;
};

} // namespace

bool calculateTolerance(CAD::GpsBaseTolerance* result, const CommandParameters& parameters, ZoneMode zoneMode,
                        const Gps::AbilityChecker* checker, GdatReader readGdat)
{
    if (MCADTool::PreviewContext(parameters).isCalculateCheck())
        return true;

    ErrorContext errors(parameters);
    Calculation calculation(*result, parameters, *checker, errors);
    const auto valid = recordingArgumentErrors(errors, [&] { return calculation.run(zoneMode, readGdat); });
    return valid.value_or(calculation.handedOver());
}

} // namespace Zel::MCADGps::Tolerance
