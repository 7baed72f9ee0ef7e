#pragma once

#include "ZelMCADToolContext.h"
#include "error_codes.h"

namespace Zel::MCADGps {

/// The `calc` of a command with a result element: has `compute` fill the run's T, reports the outcome to
/// the host and returns it. A recalculation that has lost its element is recorded and fails.
template <class T, class Compute>
bool calculateResult(const CommandParameters& parameters, Compute compute)
{
    MCADTool::CalculationContext<T> context(parameters);
    T* element = context.getElement();
    if (!element)
        ErrorContext(parameters).setError(NO_STAGE, ERROR_GPS_INVALID_ELEMENT, {});

    const bool valid = element && compute(element);
    context.setValid(valid);
    return valid;
}

} // namespace Zel::MCADGps
