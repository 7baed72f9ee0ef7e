// The true positions of a position check when the part is mirrored.

#include "mcad_gdat_tolerance.h"
#include "object_casts.h"

namespace Zel::MCADGps::Tolerance {
namespace {

/// Nothing if the argument is missing or is no T.
template <class T>
std::optional<T> storedValue(const TraitMap& arguments, const char* name, const StageIdentifier& stage)
{
    // The end check comes first in the condition, so the iterator is only dereferenced when the
    // argument exists.
    const auto found = arguments.find(name);
    if (Trait value; found != arguments.end() && found->second.convertTo<T>(stage, &value))
        return value.value<T>();
    return std::nullopt;
}

// Flips the sign of each stored true position whose datum direction is reversed by the mirror.
// Without a datum system, or if the changed directions cannot be had, the arguments stay as they
// are.
void mirrorTruePositions(TraitMap& arguments, const StageIdentifier& stage, const Plane3d& mirror)
{
    const auto system = storedValue<Gps::Traits::DatumSystem>(arguments, ARG_DATUM_SYSTEM, stage);
    std::vector<bool> changed;
    if (!system || !system->getChangedDirectionAfterMirror(stage, mirror, &changed))
        return;

    // Bounded by both sizes, as the system may report fewer directions than there are position
    // arguments.
    for (std::size_t index = 0; index < std::min(changed.size(), ARG_TRUE_POSITIONS.size()); ++index) {
        const char* name = ARG_TRUE_POSITIONS[index];
        // Only a stored value is negated, 12.5 becoming -12.5; a missing position stays missing
        // and is not turned into a number.
        if (const auto position = storedValue<double>(arguments, name, stage); position && changed[index])
            arguments[name] = -*position;
    }
}

} // namespace

// For a mirror, the signs are adapted before the base class handles the arguments. If the
// referenced object, its transformation or the mirror plane cannot be found, it returns false with
// the arguments untouched and without calling the base class. Other purposes go straight to the
// base class.
bool CreatePositionTolerance::transformParameter(const TransformationObject& transformations,
                                                 const TransformationStageParamers& stageParameters,
                                                 TransformationPurpose_t purpose, const Reference& element,
                                                 TraitMap* arguments) const
{
    if (purpose == TransformationPurpose_t::Mirror) {
        const StageObject* object = getReferencedStageObject(element);
        StageIdentifier stage;
        Transformation transformation;
        Plane3d mirror;
        if (!object ||
            !findTrafoForParameterTransformation(transformations, object, &stage, &transformation) ||
            !transformation.includesMirror(&mirror))
            return false;
        mirrorTruePositions(*arguments, stage, mirror);
    }
    return CalculationCommand::transformParameter(transformations, stageParameters, purpose, element,
                                                  arguments);
}

} // namespace Zel::MCADGps::Tolerance
