/*
 * Turns the error of a failed selection element recomputation into an error code and text, and
 * records both in the caller's error context. setErrorFromErrorCode picks the code; where the
 * wording depends on the element type, one of the two text helpers supplies it. Combinations that
 * should not occur end in a ProgError instead of a record.
 */
#include "mcad_gdat_tolerance_selection_error.h"

#include "error_codes.h"
#include "text.h"
#include "zel/base/exceptions.h"
#include "zel/commands/main_window.h"

namespace Zel::MCADGps {
namespace {

using namespace ElementCreator;

// The helpers pass this name too, so their errors name the public function, while file and line
// point to the throwing statement.
constexpr const char* FUNCTION = "Zel::MCADGps::setErrorFromErrorCode";

Text noElementText(Element_t type)
{
    switch (type) {
    case SELECTION_PLANE: return {"The stored data does not result in a plane.", "id=24365"};
    case SELECTION_CYLINDER: return {"The stored data does not result in a cylinder.", "id=24362"};
    case SELECTION_CONE: return {"The stored data does not result in a cone.", "id=24361"};
    case SELECTION_POINT: return {"The stored data does not result in a point.", "id=24366"};
    case SELECTION_SPHERE: return {"The stored data does not result in a sphere.", "id=24367"};
    case SELECTION_LINE: return {"The stored data does not result in a line.", "id=24364"};
    case SELECTION_CIRCLE: return {"The stored data does not result in a circle.", "id=24360"};
    case SELECTION_POLYNOM_SURFACE:
        return {"The stored data does not result in a polynom surface.", "id=24363"};
    case SELECTION_PARALLEL_PLANES:
        return {"The stored data do not result in two parallel planes.", "id=33249"};
    // Holes have no text of their own, so NoElement for one of them throws.
    case SELECTION_SLOTTED_HOLE:
    case SELECTION_RECTANGULAR_HOLE:
        throw ProgError(FUNCTION, __FILE__, __LINE__, "holes provides no gd&t information");
    default: throw ProgError(FUNCTION, __FILE__, __LINE__, "missing error text for selection element");
    }
}

Text notEnclosingText(Element_t type)
{
    switch (type) {
    // A cone shares the cylinder's wording.
    case SELECTION_CYLINDER:
    case SELECTION_CONE: return {"The selection does not enclose the cylinder axis.", "id=24369"};
    case SELECTION_CIRCLE: return {"The selection does not enclose the center of the circle.", "id=24370"};
    default: throw ProgError(FUNCTION, __FILE__, __LINE__, "unexpected error for given element type");
    }
}

} // namespace

void setErrorFromErrorCode(const StageIdentifier& stage, MCADTool::ErrorContext* errorContext,
                           CAD::SelElementError_t error, Element_t type)
{
    // With the default Text both pointers are null, so translated() gives an empty string and the
    // host shows the text registered for the code.
    const auto record = [&](const char* code, Text text = {}) {
        errorContext->setError(stage, code, text.translated(ERROR_TEXTS));
    };

    using Error = CAD::SelElementError_t;
    switch (error) {
    case Error::InvalidStage: return record(ERROR_GPS_INVALID_STAGE);
    // The text is chosen before record runs, so if noElementText throws, the error context is left
    // unchanged.
    case Error::NoElement: return record(ERROR_GPS_INVALID_SELECTION, noElementText(type));
    case Error::InsufficientData:
        return record(ERROR_GPS_INVALID_ELEMENT,
                      {"The data is not sufficient to compute the tolerance.", "id=24368"});
    // This code belongs to the host, and registerErrorCodes has no row for it.
    case Error::UserAbort: return record(GApp::MainWindow::ERROR_USER_ABORT);
    case Error::NotEnclosing: return record(ERROR_GPS_NOT_ENCLOSING, notEnclosingText(type));
    case Error::NotClearlyDefined: return record(ERROR_GPS_FITTING_UNDEFINED);
    case Error::NoNormal: return record(ERROR_GPS_NO_NORMAL);
    case Error::None: throw ProgError(FUNCTION, __FILE__, __LINE__, "trying to get error from no error");
    case Error::NotProvided:
        throw ProgError(FUNCTION, __FILE__, __LINE__,
                        "selection element doesn't provides the choosen information");
    }
    // Each case above returns or throws, so only a value without a case gets here. Below NoNormal
    // it throws; above NoNormal the function returns with nothing recorded, and the caller cannot
    // tell this from the call itself.
    if (error < Error::NoNormal)
        throw ProgError(FUNCTION, __FILE__, __LINE__, "unexpected error-code for recomputing data");
}

} // namespace Zel::MCADGps
