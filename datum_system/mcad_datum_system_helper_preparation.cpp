// Before the calculation: the datum elements compute the data that they lack.

#include "datum_keys.h"
#include "element_resolution.h"
#include "mcad_datum_system_helper_thread.h"
#include "object_casts.h"
#include "point_selection_record_scope.h"
#include "typed_arguments.h"
#include "zel/commands/preview_context.h"

namespace Zel::MCADGps {
namespace {

using Fit = CAD::GpsFitInterface2;

bool hasDatumData(const Fit& fit, const StageIdentifier& stage)
{
    constexpr auto available = Fit::ProvidesData_t::Available;
    return fit.gpsProvidesDatumPlane(stage) == available && fit.gpsProvidesDatumLine(stage) == available &&
           fit.gpsProvidesDatumPoint(stage) == available;
}

bool needsItsSelection(const Fit& fit, const StageIdentifier& stage)
{
    constexpr auto restore = Fit::ProvidesData_t::AfterRestoring;
    return fit.gpsProvidesDatumPlane(stage) == restore || fit.gpsProvidesDatumLine(stage) == restore ||
           fit.gpsProvidesDatumPoint(stage) == restore;
}

using Resolution = decltype(&DatumSystemHelper::testAndResolveReferenceDefault);

void prepareDatums(const DatumSystemHelper& helper, const CommandParameters& parameters, ErrorContext* errors)
{
    const bool fitting = helper.getComputationMode(parameters) == CAD::GpsDatumSystem::Method::Fitting;

    // Pure geometry needs no data, but its references are resolved all the same, to report bad ones.
    const auto prepare = [&](const char* key, Resolution resolve, bool onlyPrimary) {
        const auto reference = optionalArgument<Reference>(parameters, key);
        std::vector<CAD::Element*> elements;
        std::vector<Reference> references;
        const bool resolved =
            reference && (helper.*resolve)(*reference, DatumSystemHelper::Test_Task_t::Preparation,
                                           /*reject*/ false, &elements, &references, errors);
        if (resolved && fitting)
            for (const Reference& found : references)
                helper.prepareElementForDatumSystemCalculation(parameters, found, onlyPrimary, errors);
    };
    const auto isAlone = [&](const DatumKeys& keys) {
        return keys.element == DatumSystemHelper::PARAM_DATUM_1 && hasOnlyPrimaryDatum(parameters);
    };

    for (const DatumKeys& keys : datumKeys()) {
        prepare(keys.element, &DatumSystemHelper::testAndResolveReferenceDefault, isAlone(keys));
        prepare(keys.additional, &DatumSystemHelper::testAndResolveReferenceDefault, false);
    }
    for (const DatumKeys& keys : datumKeys())
        prepare(keys.nominal, &DatumSystemHelper::testAndResolveReferenceNominal, isAlone(keys));
}

} // namespace

bool DatumSystemHelper::prepareElementsFromPrecalc(const CommandParameters* parameters) const
{
    if (MCADTool::PreviewContext(*parameters).isCalculateCheck())
        return true;

    ErrorContext errors(*parameters);
    recordingArgumentErrors(errors, [&] {
        prepareDatums(*this, *parameters, &errors);
        return true;
    });
    return true;
}

void DatumSystemHelper::prepareElementForDatumSystemCalculation(const StageVector& stages,
                                                                const Reference& reference, bool onlyPrimary,
                                                                ErrorContext* errors)
{
    CAD::Element* element =
        singleElement(reference, CADElementInterface::Task_t::Recomputation).value_or(nullptr);
    CAD::SelectionElementInterface* selection = toSelectionElementInterface(element);
    const Fit* fit = toGpsFitInterface2(element);
    if (!selection || !fit)
        return;

    const auto dataKind = onlyPrimary ? CAD::SelectionData_t::PrimaryDatum : CAD::SelectionData_t::Datum;
    for (const StageIdentifier& stage : stages) {
        if (hasDatumData(*fit, stage))
            continue;
        if (needsItsSelection(*fit, stage) &&
            !restoreSelection(stage, reference, *errors, "id=24154", "id=24155"))
            continue;
        ComputeAdditionalDataThread(stage, dataKind, /*reportErrors*/ true, selection,
                                    element->getZObjectType(), errors)
            .executeAndWait();
    }
}

} // namespace Zel::MCADGps
