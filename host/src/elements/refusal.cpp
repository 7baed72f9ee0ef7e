/*
 * Runs the work of one stage and turns a refusal or a geometry error into a single error value.
 * Exceptions of other types pass through to the caller.
 */
#include "elements/refusal.h"

#include "metrology/error.h"

namespace Zel::StandIn {
namespace {

StageError errorFor(Metrology::Error::Reason reason)
{
    using Reason = Metrology::Error::Reason;
    switch (reason) {
    case Reason::Degenerate: return StageError::FittingUndefined;
    case Reason::Undefined: return StageError::InvalidCombination;
    case Reason::NoNormal: return StageError::NoNormal;
    case Reason::SizeOutOfLimits: return StageError::SizeOutOfTolerance;
    case Reason::WrongOrientation: return StageError::NormalsNotOpposite;
    case Reason::PlanesDiffer: return StageError::SectionPlanesDiffer;
    // Leaves the switch for the general error below, which also covers a value that no case names.
    case Reason::NoConvergence: break;
    }
    return StageError::ComputationFailed;
}

} // namespace

StageError attempt(const std::function<void()>& work)
{
    try {
        work();
        // Reached only if the work ended without throwing.
        return StageError::None;
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const Metrology::Error& error) {
        return errorFor(error.reason());
    }
}

} // namespace Zel::StandIn
