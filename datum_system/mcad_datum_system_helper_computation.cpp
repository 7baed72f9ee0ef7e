// The calculation: the datums go into the host's element one after another.

#include "datum_keys.h"
#include "error_codes.h"
#include "mcad_datum_system_helper_combined.h"
#include "object_casts.h"
#include "text.h"
#include "typed_arguments.h"
#include "zel/base/progress_watcher.h"
#include "zel/commands/project.h"

#include <algorithm>

namespace Zel::MCADGps {
namespace {

using Datum = DatumSystemHelper::Datum;
using DatumElement_t = DatumSystemHelper::DatumElement_t;
using Error = CAD::DatumSystemError_t;

struct ErrorEntry
{
    Error error;
    const char* code;
    Text text = {};
};

const ErrorEntry ERROR_ENTRIES[] = {
    {Error::InvalidDatum, ERROR_GPS_NO_VALID_DATUM_SYSTEM},
    {Error::InvalidSelection, ERROR_GPS_INVALID_SELECTION},
    {Error::InvalidStage, ERROR_GPS_INVALID_STAGE},
    {Error::UncomputedElements, ERROR_GPS_UNCOMPUTED_ELEMENTS},
    {Error::NoNormal, ERROR_GPS_NO_NORMAL},
    {Error::WrongOrientation, ERROR_GPS_WRONG_ORIENTATION},
    {Error::RedundantDatum, ERROR_GPS_REDUNDANT_DATUMS},
    {Error::CombinedInGeometryMode,
     ERROR_GPS_INVALID_ELEMENT,
     {"The computation mode \"Geometry\" cannot be used for datums of combined elements.", "id=39049"}},
};

void reportFailedStages(const CAD::DatumSystemErrors& failures, ErrorContext& errors)
{
    for (const auto& [stage, error] : failures)
        for (const ErrorEntry& entry : ERROR_ENTRIES)
            if (entry.error == error)
                errors.setError(stage, entry.code, entry.text.translated(ERROR_TEXTS));
}

void reportUnequalSides(const CAD::GpsDatumSystem& system, const StageVector& stages, ErrorContext& errors)
{
    constexpr Text text = {
        "The computation of nominal and actual results in different types of datum systems!", "id=36111"};
    for (const StageIdentifier& stage : stages)
        if (!system.equalNominalActualDSCase(stage))
            errors.setError(stage, ERROR_GPS_NO_VALID_DATUM_SYSTEM, text.translated(ERROR_TEXTS));
}

/// Datum 1 and those that follow it without a gap; nothing if one of them cannot be resolved.
std::optional<std::vector<Datum>> readDatums(const DatumSystemHelper& helper,
                                             const CommandParameters& parameters, ErrorContext& errors)
{
    std::vector<Datum> datums;
    const auto read = [&](const char* key, const char* nominalKey, const char* invertKey) {
        return helper.computeDatumFromParams(&datums.back().emplace_back(), &errors, parameters, key,
                                             nominalKey, invertKey);
    };

    for (const DatumKeys& keys : datumKeys()) {
        if (!datums.empty() && !parameters.hasArgument(keys.element))
            break;
        datums.emplace_back();
        if (!read(keys.element, keys.nominal, keys.invert))
            return std::nullopt;
        if (parameters.hasArgument(keys.additional) && !read(keys.additional, nullptr, nullptr))
            return std::nullopt;
    }
    return datums;
}

bool lacksAnElement(const Datum& datum)
{
    return std::any_of(datum.begin(), datum.end(), [](const DatumElement_t& part) { return !part._datum; });
}

bool setSingleDatum(const DatumSlot& slot, const DatumElement_t& datum)
{
    const bool invert = datum._invert_direction;
    if (datum._nominal_datum)
        return slot.setDatumFrom2Elements(datum._nominal_datum, datum._datum, invert, slot.mode);
    if (const CAD::GpsFitInterface2* fit = toGpsFitInterface2(datum._datum))
        return slot.setDatum(fit, invert);
    if (const CAD::ComparisonIF* comparison = datum._datum->getComparisonIF())
        return slot.setDatumFromComparison(comparison, invert);
    return slot.setDatumFromElement(datum._datum, invert);
}

void assertIsPair(const Datum& datum)
{
    constexpr const char* function = "Zel::MCADGps::DatumSystemHelper::computeDSFromElements";
    if (datum.size() != 2)
        zel_assert(function, __FILE__, __LINE__, "datum[i].size () == 2");
    if (!datum[0]._datum || !datum[1]._datum)
        zel_assert(function, __FILE__, __LINE__, "datum[i][0]._datum != 0 && datum[i][1]._datum != 0");
    if (datum[0]._nominal_datum || datum[1]._nominal_datum)
        zel_assert(function, __FILE__, __LINE__,
                   "datum[i][0]._nominal_datum == 0 && datum[i][1]._nominal_datum == 0");
}

/// A datum without an element fails in every stage, as a combined datum that is no pair does.
bool failForWantOfAnElement(const DatumSlot& slot)
{
    slot.failInEveryStage(Error::InvalidDatum);
    return false;
}

bool setAnyDatum(const DatumSlot& slot, const Datum& datum)
{
    if (datum.size() <= 1) {
        if (datum.empty() || !datum[0]._datum)
            return failForWantOfAnElement(slot);
        return setSingleDatum(slot, datum[0]);
    }
    assertIsPair(datum);
    if (!datum[0]._datum || !datum[1]._datum)
        return failForWantOfAnElement(slot);
    return setCombinedDatum(slot, datum[0]._datum, datum[1]._datum);
}

} // namespace

bool DatumSystemHelper::generalCalc(CAD::GpsDatumSystem* system, const CommandParameters& parameters) const
{
    if (!MCADCmd::CommandInterface::getInterface())
        return false;

    ErrorContext errors(parameters);
    const auto calculate = [&] {
        const bool inclusion = parameters.get<bool>(NO_STAGE, PARAM_DATUM_INCLUSION);
        const auto datums = readDatums(*this, parameters, errors);
        if (!datums)
            return false;
        if (std::any_of(datums->begin(), datums->end(), lacksAnElement)) {
            errors.setError(NO_STAGE, ERROR_GPS_INVALID_ELEMENT, {});
            return false;
        }

        CAD::DatumSystemErrors failures;
        if (computeDSFromElements(parameters, system, *datums, inclusion, getComputationMode(parameters),
                                  getLimitAngleParallelToOrthogonal(parameters), &failures))
            reportUnequalSides(*system, parameters, errors);
        reportFailedStages(failures, errors);
        return true;
    };
    return recordingArgumentErrors(errors, calculate).value_or(true);
}

bool DatumSystemHelper::computeDSFromElements(const StageVector& stages, CAD::GpsDatumSystem* system,
                                              const std::vector<Datum>& datums, bool inclusion,
                                              CAD::GpsDatumSystem::Method mode, double limitAngle,
                                              CAD::DatumSystemErrors* errors)
{
    ProgressWatcher progress;
    for (std::size_t index = 0; index < datums.size(); ++index) {
        progress.enableNthSubTask(index, datums.size());

        const DatumSlot slot{stages, system, index, inclusion, mode, limitAngle, errors};
        if (!setAnyDatum(slot, datums[index]))
            return false;

        unsigned count = 0;
        if (!system->getNumberOfDatums(stages, &count)) {
            slot.failInEveryStage(Error::InvalidDatum);
            return false;
        }
        if (count != index + 1) {
            slot.failInEveryStage(Error::RedundantDatum);
            break;
        }
    }
    return true;
}

} // namespace Zel::MCADGps
