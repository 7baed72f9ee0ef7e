#pragma once

#include "export.h"
#include "typed_arguments.h"
#include "zel/gps/ability_checker.h"
#include "zel/gps/argument_types.h"

namespace Zel::MCADGps {

extern MCADGPS_EXPORT const char* const ARG_USE_NOMINAL_FOR_DATUM_SYSTEM;

} // namespace Zel::MCADGps

/// The arguments of a check, and what its preparation and its calculation both make of them.
/// Each function throws the errors of the arguments that it reads.
namespace Zel::MCADGps::Tolerance {

namespace Gps = CAD::Gps;

inline constexpr const char* ARG_GDAT_ELEMENT = "gdat_element";
inline constexpr const char* ARG_ZONE_TYPE = "zone_type";
inline constexpr const char* ARG_MATERIAL_REQUIREMENT = "material_requirement";
inline constexpr const char* ARG_USE_RPR = "use_rpr";
inline constexpr const char* ARG_DIMENSION_ELEMENT = "dimension_element";
inline constexpr const char* ARG_DATUM_SYSTEM = "datum_system";
inline constexpr const char* ARG_DATUM_DIRECTION = "datum_direction";
inline constexpr const char* ARG_STANDARD = "standard";
inline constexpr const char* ARG_TRUE_ANGLE = "true_angle";
inline constexpr std::array ARG_TRUE_POSITIONS = {"true_position_1", "true_position_2", "true_position_3"};

/// Where a kind's zone type comes from.
enum class ZoneMode { Planar = 0, Circular = 1, Spherical = 2, FromArgument = 3 };

/// Reads "gdat_element", whose value type is all that the code of two kinds differs in.
using GdatReader = Reference (*)(const CommandParameters&);

template <class GdatTrait>
Reference readGdatElement(const CommandParameters& parameters)
{
    return parameters.get<GdatTrait>(NO_STAGE, ARG_GDAT_ELEMENT);
}

Gps::ToleranceZoneType_t readZoneType(const CommandParameters& parameters, ZoneMode zoneMode);

/// None and ISO for a kind that offers no choice, and where the argument is left out.
Gps::ToleranceZoneModifier_t readZoneModifier(const CommandParameters& parameters,
                                              const Gps::Abilities& abilities);
Gps::ToleranceStandard_t readStandard(const CommandParameters& parameters, const Gps::Abilities& abilities);

bool isProfile(ElementCreator::Element_t kind);

/// For a kind that can have a datum system: only a profile goes without, if it is given none.
bool usesDatumSystem(ElementCreator::Element_t kind, const CommandParameters& parameters);

bool usesNominalAsDatumSystem(const CommandParameters& parameters, const StageIdentifier& stage = NO_STAGE);

/// The nominal side of the checked comparison as a datum system; empty if there is none.
Gps::Traits::DatumSystem nominalAsDatumSystem(const Reference& gdat);

/// Reads "datum_system". Its absence is a ParamError, whose text has the id `translationId`.
Gps::Traits::DatumSystem readDatumSystem(const CommandParameters& parameters, const char* translationId);

/// The system behind the argument, or null. The caller must give it to a GpsDatumSystemWatcher.
const CAD::GpsDatumSystem* resolveDatumSystem(const Gps::Traits::DatumSystem& argument,
                                              const StageVector& stages);

} // namespace Zel::MCADGps::Tolerance
