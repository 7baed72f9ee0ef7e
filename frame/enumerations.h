#pragma once

#include "export.h"
#include "zel/object/select_one_of.h"

/// The four enumerations that travel as arguments. `Trait` is the value type of each, `init` gives a
/// selection its options, and the enumerators are the options' indices.
namespace Zel::MCADGps {

struct MCADGPS_EXPORT DatumSystemComputationType
{
    enum Option { Fitting, PureGeometry };
    using Trait = Traits::SelectOneOf<DatumSystemComputationType>;
    static void init(Traits::SelectOneOfBase* selection);
};

namespace Tolerance {

struct ToleranceZoneType
{
    enum Option { Planar, Circular, Spherical };
    using Trait = Traits::SelectOneOf<ToleranceZoneType>;
    static void init(Traits::SelectOneOfBase* selection);
};

struct ToleranceZoneModifier
{
    enum Option { None, Mmr, Lmr };
    using Trait = Traits::SelectOneOf<ToleranceZoneModifier>;
    static void init(Traits::SelectOneOfBase* selection);
};

struct ToleranceStandard
{
    enum Option { Iso, Asme, Geometry };
    using Trait = Traits::SelectOneOf<ToleranceStandard>;
    static void init(Traits::SelectOneOfBase* selection);
};

} // namespace Tolerance

/// The argument value with this option of `Enumeration` selected.
template <class Enumeration>
Trait optionValue(int index)
{
    typename Enumeration::Trait selection;
    selection.set(index);
    return Trait::fromValue(selection);
}

/// Both tell the host how to convert, show, store and load the values. The stored form is one block of
/// version 1 that holds the option's key.
void registerComputationMode();
void registerToleranceEnumerations();

} // namespace Zel::MCADGps

Q_DECLARE_METATYPE(Zel::MCADGps::DatumSystemComputationType::Trait)
Q_DECLARE_METATYPE(Zel::MCADGps::Tolerance::ToleranceZoneType::Trait)
Q_DECLARE_METATYPE(Zel::MCADGps::Tolerance::ToleranceZoneModifier::Trait)
Q_DECLARE_METATYPE(Zel::MCADGps::Tolerance::ToleranceStandard::Trait)
