/*
 * Makes sure that the data a tolerance check needs exists before the check is evaluated. A run
 * resolves the checked element to something that can fit, prepares and resolves the datum system
 * if the kind uses one, and then goes through the stages. For each stage the ability checker names
 * tasks, each task is turned into a status and a kind of data, and missing data is restored or
 * recomputed. The order is fixed, since the tasks depend on the element and the datum system found
 * before.
 */
#include "mcad_gdat_tolerance_preparation.h"

#include "element_resolution.h"
#include "error_codes.h"
#include "mcad_datum_system_helper.h"
#include "mcad_datum_system_helper_thread.h"
#include "object_casts.h"
#include "point_selection_record_scope.h"

#include <algorithm>

namespace Zel::MCADGps::Tolerance {
namespace {

using namespace ElementCreator;
using Fit = CAD::GpsFitInterface2;
using Status = Fit::ProvidesData_t;

constexpr const char* RECORD_ID = "id=24163";

/// What one task finds, and what is computed if its data is missing.
struct Need
{
    // Available means that nothing is to be done, so a default Need is a harmless answer.
    Status status = Status::Available;
    CAD::SelectionData_t dataKind = {};
    bool reportErrors = true;
};

// Asks the fit for its present status, so the answer is only good until the next computation. A
// task not listed here gives the default Need and is skipped.
Need needOf(Gps::Task_t task, const Fit& fit, const StageIdentifier& stage)
{
    using Data = CAD::SelectionData_t;
    switch (task) {
    case Gps::TASK_POSITION_DATA: return {fit.gpsProvidesPositionData(stage), Data::Position};
    case Gps::TASK_SHELL_DATA: return {fit.gpsProvidesShellData(stage), Data::Shell};
    case Gps::TASK_SECTION_DATA_TRUE: return {fit.gpsProvidesSectionData(stage, true), Data::ClosedSections};
    case Gps::TASK_SECTION_DATA_FALSE: return {fit.gpsProvidesSectionData(stage, false), Data::OpenSections};
    case Gps::TASK_INNER_ELEMENT: return {fit.gpsProvidesIsInnerElement(stage), Data::InnerElement};
    case Gps::TASK_INNER_ELEMENT_SILENT:
        return {fit.gpsProvidesIsInnerElement(stage), Data::InnerElement, /*reportErrors*/ false};
    }
    return {};
}

// Exchanges the inner element task with the last one, so that its status is asked after the other
// tasks have been met. The rest may change order: inner, shell, position becomes position, shell,
// inner. The silent variant is only looked for if the reporting one is absent.
void swapInnerElementTaskToEnd(std::vector<Gps::Task_t>& tasks)
{
    auto inner = std::find(tasks.begin(), tasks.end(), Gps::TASK_INNER_ELEMENT);
    if (inner == tasks.end())
        inner = std::find(tasks.begin(), tasks.end(), Gps::TASK_INNER_ELEMENT_SILENT);
    if (inner != tasks.end())
        std::swap(*inner, tasks.back());
}

/// One run of the preparation.
class Preparation
{
public:
    Preparation(Element_t kind, const CommandParameters& parameters, const Gps::AbilityChecker& checker,
                ErrorContext& errors)
        : _kind(kind), _parameters(parameters), _checker(checker), _abilities(checker.getAbilities()),
          _errors(errors)
    {}

    bool run(ZoneMode zoneMode, GdatReader readGdat)
    {
        _gdat = readGdat(_parameters);
        _element = inspectedElement(_gdat, _errors);
        // No error is set here, as inspectedElement was handed the error context itself.
        if (!_element)
            return false;
        if (!findFittingElement())
            return fail(ERROR_GPS_INVALID_ELEMENT);
        if (_abilities.has(Gps::ABILITY_DATUM_SYSTEM) && !prepareDatumSystem())
            return fail(ERROR_GPS_NO_VALID_DATUM_SYSTEM);

        // A named object, so it lives until run returns and spans the whole stage loop; a
        // temporary would be gone after this statement. The datum system is null where the kind
        // uses none.
        const CAD::GpsDatumSystemWatcher watcher(_datum_system);
        if (_fit)
            prepareStages(zoneMode);
        return true;
    }

private:
    bool fail(const char* code)
    {
        _errors.setError(NO_STAGE, code, {});
        return false;
    }

    /// Finding none is no failure: the free forms behind a profile need no preparation.
    bool findFittingElement()
    {
        // A lambda and not a stored flag, because _element may be replaced by its actual side
        // below and the type is then asked anew.
        const auto isDimension = [this] { return _element->getZObjectType() == COMPARISON_SCALAR_TWO_POINT; };
        const CAD::ComparisonIF* comparison = toComparisonIF(_element);
        if (!toGpsFitInterface2(_element) && !isDimension())
            if (CAD::Element* actual = comparedElement(comparison, Side::Actual))
                _element = actual;

        _fit = toGpsFitInterface2(_element);
        // Only an element that is no comparison gets the adapter. It is kept in a member because
        // _fit points into it for the rest of the run.
        if (!_fit && !comparison)
            _fit = &_adapter.emplace(_element);
        return _fit || !isDimension() || findFittingElementOfDimension(*comparison);
    }

    // Sets _fit to the actual side but leaves _element on the dimension, so tasks and records
    // still refer to the dimension. If the actual side is itself a comparison without a fit, it
    // returns true with _fit null, and the stages are skipped.
    bool findFittingElementOfDimension(const CAD::ComparisonIF& dimension)
    {
        CAD::Element* actual = comparesSize(dimension) ? comparedElement(&dimension, Side::Actual) : nullptr;
        if (!actual || !_checker.isApplicableElement(actual, NO_STAGE))
            return false;

        _fit = toGpsFitInterface2(actual);
        if (!_fit && !actual->getComparisonIF())
            throw ProgError("Zel::MCADGps::Tolerance::`anonymous-namespace'::genericPrepareFittingElements",
                            __FILE__, __LINE__, "actual element must be selection element or comparison");
        return true;
    }

    // Returns true with _datum_system null when no datum system is in use. Otherwise the datum
    // element is prepared before the system is resolved from the same argument.
    bool prepareDatumSystem()
    {
        const bool fromNominal = usesNominalAsDatumSystem(_parameters);
        if (!usesDatumSystem(_kind, _parameters))
            return true;

        const auto argument =
            fromNominal ? nominalAsDatumSystem(_gdat) : readDatumSystem(_parameters, "id=32876");
        CAD::Element* datum = nullptr;
        if (!argument.getReferencedCADElementForUpdate(&datum) || !datum)
            return false;

        prepareDatumElement(datum);
        _datum_system = resolveDatumSystem(argument, _parameters);
        return _datum_system != nullptr;
    }

    // For a comparison the actual side is prepared in place of the comparison itself. An element
    // without a project interface is passed over without an error.
    void prepareDatumElement(CAD::Element* datum)
    {
        const CAD::ComparisonIF* comparison =
            datum->getNominalState() == NominalState_t::Comparison ? toComparisonIF(datum) : nullptr;
        if (CAD::Element* actual = comparedElement(comparison, Side::Actual))
            datum = actual;

        // For angularity and position, the true values are measured in the nominal frame where
        // there is one, so the nominal side has to be prepared besides the actual one.
        const bool usesNominalFrame = isProfile(_kind) || _kind == GDAT_ANGULARITY || _kind == GDAT_POSITION;
        if (comparison && usesNominalFrame && comparedElement(comparison, Side::Nominal)) {
            const CAD::Element* carrier = comparison->getComparisonElement();
            if (const ProjectElementInterface* project = carrier->getProjectElementInterface())
                prepareAsOnlyDatum(project->getNominalElementReference(carrier));
        }
        if (const ProjectElementInterface* project = datum->getProjectElementInterface())
            prepareAsOnlyDatum(project->getElementReference(datum));
    }

    void prepareAsOnlyDatum(const SharedReference& element)
    {
        DatumSystemHelper::prepareElementForDatumSystemCalculation(_parameters, Reference(element),
                                                                   /*onlyPrimary*/ true, &_errors);
    }

    // Zone, modifier and standard are read once and hold for all stages. A stage for which the
    // checker gives no tasks is skipped, and the others go on.
    void prepareStages(ZoneMode zoneMode)
    {
        const auto zone = readZoneType(_parameters, zoneMode);
        const auto modifier = readZoneModifier(_parameters, _abilities);
        const auto standard = readStandard(_parameters, _abilities);

        std::vector<Gps::Task_t> tasks;
        for (const StageIdentifier& stage : _parameters.getStages()) {
            if (!_checker.getTasks(stage, _element, _datum_system, zone, modifier, standard, &tasks))
                continue;
            swapInnerElementTaskToEnd(tasks);
            // The status is asked directly before each task is met, so data computed by an earlier
            // task of the stage is already taken into account.
            for (const Gps::Task_t task : tasks)
                meet(needOf(task, *_fit, stage), stage);
        }
    }

    // Restoring comes before recomputing, and if it fails nothing is computed for this task. Any
    // other status is left alone.
    void meet(const Need& need, const StageIdentifier& stage)
    {
        if (need.status == Status::AfterRecomputing ||
            (need.status == Status::AfterRestoring &&
             restoreSelection(stage, _gdat, _errors, RECORD_ID, "id=24164")))
            recompute(need, stage);
    }

    void recompute(const Need& need, const StageIdentifier& stage)
    {
        const PointSelectionRecordScope record(RECORD_ID);
        // A cast across to another interface of the same object, which can fail; the error then
        // concerns this stage only.
        auto* selection = dynamic_cast<CAD::SelectionElementInterface*>(_fit);
        if (!selection) {
            _errors.setError(stage, ERROR_GPS_INVALID_ELEMENT, {});
            return;
        }
        CAD::RecordManager::_manager->add(_element, stage);
        // The call waits for the thread, so the pointers to the selection and the error context
        // stay valid and the next task sees the result.
        ComputeAdditionalDataThread(stage, need.dataKind, need.reportErrors, selection,
                                    _element->getZObjectType(), &_errors)
            .executeAndWait();
    }

    const Element_t _kind;
    const CommandParameters& _parameters;
    const Gps::AbilityChecker& _checker;
    const Gps::Abilities _abilities;
    ErrorContext& _errors;

    Reference _gdat;
    CAD::Element* _element = nullptr; ///< for a comparison other than a dimension, its actual side
    std::optional<CAD::FitPrimitivePoint> _adapter;
    Fit* _fit = nullptr;
    const CAD::GpsDatumSystem* _datum_system = nullptr;
};

} // namespace

// The checker is dereferenced at once and must not be null. If an argument error cuts the run
// short, there is no result and true is returned; the context is declared first because the
// preparation keeps a reference to it.
bool prepareFittingElements(Element_t kind, const CommandParameters& parameters, ZoneMode zoneMode,
                            const Gps::AbilityChecker* checker, GdatReader readGdat)
{
    ErrorContext errors(parameters);
    Preparation preparation(kind, parameters, *checker, errors);
    return recordingArgumentErrors(errors, [&] { return preparation.run(zoneMode, readGdat); })
        .value_or(true);
}

} // namespace Zel::MCADGps::Tolerance
