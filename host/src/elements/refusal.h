#pragma once

#include "zel/gps/base_tolerance.h"

#include <functional>

namespace Zel::StandIn {

using StageError = CAD::Gps::ToleranceError_t;

/// Thrown for a stage that the stand-in cannot compute truly.
struct Refusal
{
    StageError error;
};

inline void refuseUnless(bool condition, StageError error)
{
    if (!condition)
        throw Refusal{error};
}

/// Does the work of one stage. Gives None, or the host's value for its refusal or failed geometry.
StageError attempt(const std::function<void()>& work);

} // namespace Zel::StandIn
