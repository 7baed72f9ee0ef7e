#include "project/argument_conversions.h"

#include "zel/gps/argument_types.h"
#include "zel/object/trait.h"

namespace Zel::StandIn {
namespace {

template <class From, class To>
bool convertElement(const StageIdentifier&, const Trait& source, Trait* target)
{
    if (source.userType() != qMetaTypeId<From>())
        return false;
    target->setValue(To{source.value<From>()});
    return true;
}

template <class... Types>
bool convertToReference(const StageIdentifier& stage, const Trait& source, Trait* target)
{
    return (convertElement<Types, Reference>(stage, source, target) || ...);
}

template <class... Types>
void registerElementTypes()
{
    Trait::registerTrait(qMetaTypeId<Reference>(), convertToReference<Types...>, "element");
    (Trait::registerTrait(qMetaTypeId<Types>(), convertElement<Reference, Types>, "element"), ...);
}

bool convertToTolerance(const StageIdentifier& stage, const Trait& source, Trait* target)
{
    using CAD::Traits::Tolerance;
    Trait number;
    if (!source.convertTo(stage, QMetaType::Double, &number))
        return false;
    target->setValue(Tolerance{Tolerance::Manually, 0, number.toDouble()});
    return true;
}

} // namespace

void registerArgumentConversions()
{
    using namespace CAD::Gps::Traits;
    registerElementTypes<Flatness, Cylindricity, Roundness, Straightness, Parallel, Perpend, Angular,
                         Position, Concent, SurfaceProfile, LineProfile, Symmetry, Dimension, DatumSystem>();
    Trait::registerTrait(qMetaTypeId<CAD::Traits::Tolerance>(), convertToTolerance, "tolerance");
}

} // namespace Zel::StandIn
