#pragma once

#include "zel/object/reference.h"
#include "zel/object/stage.h"

namespace Zel {
namespace CAD {

/// Why a selection element could not compute its data. The values between belong to other operations.
enum class SelElementError_t {
    None = 0,
    InvalidStage = 1,
    NotProvided = 3,
    NoElement = 5,
    InsufficientData = 6,
    UserAbort = 8,
    NotEnclosing = 9,
    NotClearlyDefined = 10,
    NoNormal = 12,
};

enum class SelectionData_t {
    Position = 0,
    Shell = 1,
    OpenSections = 2,
    ClosedSections = 3,
    Datum = 5,
    InnerElement = 6,
    PrimaryDatum = 7,
};

/// An element that is made from selected points and computes its data on request.
class SelectionElementInterface
{
public:
    virtual ~SelectionElementInterface() = default;

    /// The element keeps the data. May run on a background thread.
    virtual bool computeAdditionalData(const StageIdentifier& stage, SelectionData_t kind,
                                       SelElementError_t* error) = 0;

    /// Selects the points again from which the element was made.
    virtual bool restoreSelection(const StageIdentifier& stage) = 0;
};

} // namespace CAD

namespace MCADTool {

/// restoreSelection of the referenced element, or of its actual side; false if it has no selection.
bool restoreAndSetSelection(const StageIdentifier& stage, const Reference& element);

} // namespace MCADTool
} // namespace Zel
