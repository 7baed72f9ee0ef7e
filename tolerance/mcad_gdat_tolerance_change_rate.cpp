/*
 * Registers a command that measures the change rate of a tolerance check stage by stage and
 * delivers it in two ways: as a keyword on the check, and through a Result that a dialog can
 * share. The calc method fetches and clears that Result, then computeRates validates the check
 * once and asks largestRate for a value per stage. A stage without a rate is recorded as an error,
 * and the loop goes on to the next.
 */
#include "mcad_gdat_tolerance_change_rate.h"

#include "argument_declarations.h"
#include "element_resolution.h"
#include "error_codes.h"
#include "mcad_gdat_tolerance_change_rate_result.h"
#include "text.h"
#include "typed_arguments.h"
#include "zel/commands/preview_context.h"
#include "zel/gps/base_tolerance.h"

#include <cmath>

namespace Zel::MCADGps::Tolerance {
namespace {

void initChangeRateCommandMetaInfo(GApp::CommandMetaInfo& info, GApp::Command* command)
{
    info.menuName = translate(MENU_TEXTS, "change rate", "id=39997#draft");
    info.description = translate(COMMAND_TEXTS, "compute change rate", "id=39998#draft");
    info.createsElement = false;
    info.usesActualData = true;
    declareArguments(info, [](ArgumentDeclarations& arguments) {
        arguments.add<Reference>(ARG_GDAT_TOLERANCE, "gdat tolerance to evaluate range change rate",
                                 REQUIRED);
        arguments.add<double>(ARG_RANGE_SIZE, "size to evaluate change rate", REQUIRED);
    });
    GApp::CommandContainer::registerCommand(command);
}

/// Nothing if none of the stage's meshes has a rate.
std::optional<double> largestRate(const CAD::Element& check, const StageIdentifier& stage, double size)
{
    std::vector<const GeoMesh::Mesh*> meshes;
    if (!check.getGeoMeshes(stage, CAD::NominalCategoryType_t::Own, CAD::TaskCategoryType_t::Deviations,
                            &meshes))
        return std::nullopt;

    std::optional<double> largest;
    for (const GeoMesh::Mesh* mesh : meshes) {
        double rate = 0;
        // A mesh whose computation fails or yields NaN is skipped. The first usable rate seeds the
        // maximum, so rates of 0.2, NaN and 0.5 give 0.5.
        if (GeoMesh::MeshAlgos::computeChangeRate(*mesh, size / 2, &rate) && !std::isnan(rate))
            largest = std::max(largest.value_or(rate), rate);
    }
    return largest;
}

bool computeRates(const CommandParameters& parameters, Result& result, ErrorContext& errors)
{
    CAD::Element* check = inspectedElement(parameters.get<Reference>(NO_STAGE, ARG_GDAT_TOLERANCE), errors);
    if (!check)
        return false;
    // An element that resolves may still be of another kind, so the cast ensures that keywords go
    // only to a tolerance check.
    if (!dynamic_cast<CAD::GpsBaseTolerance*>(check)) {
        errors.setError(NO_STAGE, ERROR_GPS_INVALID_ELEMENT, {});
        return false;
    }

    const auto size = parameters.get<double>(NO_STAGE, ARG_RANGE_SIZE);
    const bool isPreview = MCADTool::PreviewContext(parameters).isPreview();
    ElementKeywordHelper keywords(check, nullptr);
    // The size is part of the name, so a run with 2.5 writes GDAT_CHANGE_RATE_2.5 and leaves the
    // keyword of another size alone.
    const QString name = QString("GDAT_CHANGE_RATE_%1").arg(size);
    const QString description = QString("gdat change rate (size: %1)").arg(size);

    for (const StageIdentifier& stage : parameters.getStages()) {
        const auto rate = largestRate(*check, stage, size);
        if (!rate) {
            errors.setError(stage, ERROR_GPS_INVALID_STAGE, {});
            continue;
        }
        if (!isPreview)
            keywords.addKeyword(stage, name, description, Value(QString::number(*rate)));
        result.changeRate = rate;
    }
    return true;
}

} // namespace

CreateChangeRate::CreateChangeRate() : CommandWithDialog("gdat.create_change_rate_draft")
{
    initChangeRateCommandMetaInfo(getMetaInfo(), this);
}

bool CreateChangeRate::calc(const CommandParameters* parameters, ProgressWatcher*) const
{
    // Without a dialog this pointer is empty and getOrCreateChangeRateResult fills it, so it must
    // live as long as the reference taken from it.
    boost::shared_ptr<Result> shared = getChangeRateResult(*parameters);
    Result& result = getOrCreateChangeRateResult(shared);
    // Clearing first keeps the rate of an earlier run from being shown when no stage yields one
    // now.
    result.changeRate.reset();

    ErrorContext errors(*parameters);
    // There is no value when reading an argument threw; the error is then already recorded, and
    // the run counts as true.
    return recordingArgumentErrors(errors, [&] { return computeRates(*parameters, result, errors); })
        .value_or(true);
}

} // namespace Zel::MCADGps::Tolerance
