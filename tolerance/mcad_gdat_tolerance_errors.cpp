/*
 * Turns the failures of a tolerance evaluation into entries of the run's error context. A constant
 * table pairs each library error with an error code and, where the code alone says too little, a
 * translatable text. reportToleranceErrors walks the failures in the order given and, for each,
 * scans the whole table, so one failure can cause no entry, one or several. A few rows apply only
 * with or only without a datum system, which the caller states by a flag.
 */
#include "mcad_gdat_tolerance_errors.h"

#include "error_codes.h"
#include "text.h"
#include "zel/commands/main_window.h"

namespace Zel::MCADGps::Tolerance {
namespace {

using Error = CAD::Gps::ToleranceError_t;

// Needed because the same failure can call for a different text depending on whether the check has
// a datum system. Always matches in both cases.
enum class When { Always, WithDatumSystem, WithoutDatumSystem };

// The table fills this by position, so the order of the fields matters, and the optional ones must
// stay last for the short rows to compile.
struct ErrorEntry
{
    Error error;
    const char* code;
    // Left out by rows whose code is enough; the default text is then passed on like any other.
    Text text = {};
    When when = When::Always;
};

// Every row that fits is recorded.
// clang-format off
const ErrorEntry ERROR_ENTRIES[] = {
    {Error::InvalidElement, ERROR_GPS_INVALID_ELEMENT},
    {Error::ComputationFailed, ERROR_GPS_TOLERANCE_COMPUTATION},
    {Error::InvalidCombination, ERROR_GPS_INVALID_COMBINATION},
    {Error::NoSizeDefinition, ERROR_GPS_INVALID_ELEMENT,
     {"The fitting elements have no valid size definition.", "id=17812"}},
    {Error::SizeOutOfTolerance, ERROR_GPS_INVALID_ELEMENT,
     {"The actual size of the fitting element is outside the tolerance.", "id=24804"}},
    {Error::InvalidDatumSystem, ERROR_GPS_NO_VALID_DATUM_SYSTEM},
    {Error::InvalidStage, ERROR_GPS_INVALID_STAGE},
    {Error::OutOfMemory, GApp::MainWindow::ERROR_OUT_OF_MEMORY},
    {Error::InnerElementPosition, ERROR_GPS_INNER_ELEMENT_POSITION},
    {Error::SelectionNotRestored, ERROR_GPS_INVALID_ELEMENT,
     {"Cannot restore the selection for the fitting element.", "id=27511"}},
    {Error::InsufficientData, ERROR_GPS_INVALID_ELEMENT},
    {Error::FittingUndefined, ERROR_GPS_FITTING_UNDEFINED},
    {Error::NotEnclosing, ERROR_GPS_NOT_ENCLOSING},
    {Error::NoNormal, ERROR_GPS_NO_NORMAL},
    {Error::DatumsWithoutNominal, ERROR_GPS_NO_VALID_DATUM_SYSTEM,
     {"The chosen tolerance requires a datum system where actual geometries are all linked to nominal data.",
      "id=29193"}},
    {Error::NominalMissing, ERROR_GPS_INVALID_ELEMENT, {"The nominal element is missing.", "id=29576"}},
    {Error::ActualMissing, ERROR_GPS_INVALID_ELEMENT, {"The actual element is missing.", "id=29577"}},
    {Error::NominalUncomputed, ERROR_GPS_UNCOMPUTED_ELEMENTS},
    {Error::ActualUncomputed, ERROR_GPS_UNCOMPUTED_ELEMENTS},
    {Error::NormalsNotOpposite, ERROR_GPS_INVALID_ELEMENT,
     {"Parallel planes must be constructed on planes with opposite normal direction.", "id=33808"}},
    {Error::NormalsNotOpposite, ERROR_GPS_UNCOMPUTED_ELEMENTS},
    {Error::SectionPlanesDiffer, ERROR_GPS_INVALID_ELEMENT,
     {"The nominal and actual section planes must be identical.", "id=34477"},
     When::WithoutDatumSystem},
    {Error::SectionPlanesDiffer, ERROR_GPS_INVALID_ELEMENT,
     {"The nominal and actual section must be identical and parallel to the first datum plane.", "id=34478"},
     When::WithDatumSystem},
    {Error::InvalidCadTolerances, ERROR_GPS_INVALID_ELEMENT,
     {"Invalid tolerances from CAD, e.g. not unique.", "id=35857"}},
    {Error::NoMeasuringPrinciple, ERROR_GPS_INVALID_ELEMENT,
     {"In order to check a fitting element with respect to tolerances, you need to apply a measuring "
      "principle first!", "id=35934"}},
    {Error::NotOnMesh, ERROR_GPS_INVALID_ELEMENT,
     {"The fitting element for the current GD&T tolerance must be constructed on a mesh.", "id=32662"}},
};
// clang-format on

} // namespace

void reportToleranceErrors(const CAD::Gps::ToleranceErrors& failures, bool hasDatumSystem,
                           MCADTool::ErrorContext& errors)
{
    // Never Always, so a row bound to one case cannot match in the other. With a datum system,
    // SectionPlanesDiffer takes the row with id=34478 and skips the one with id=34477.
    const When now = hasDatumSystem ? When::WithDatumSystem : When::WithoutDatumSystem;
    // There is no break after a match: NormalsNotOpposite has two rows and leads to two setError
    // calls for its stage, in table order. An error without a row falls through silently, so a new
    // library error needs a row here to be reported.
    for (const auto& [stage, error] : failures)
        for (const ErrorEntry& entry : ERROR_ENTRIES)
            if (entry.error == error && (entry.when == When::Always || entry.when == now))
                errors.setError(stage, entry.code, entry.text.translated(ERROR_TEXTS));
}

} // namespace Zel::MCADGps::Tolerance
