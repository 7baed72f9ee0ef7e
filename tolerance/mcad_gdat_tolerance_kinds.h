/*
 * Describes each kind of tolerance check as a compile-time constant, so that shared code can be
 * driven by data instead of by one class per kind. The plain base part holds names, icon, element
 * type, zone mode and the declared argument groups; the template around it adds only types, the
 * result class and the value type of the checked element. Code that needs no types can therefore
 * take any kind by its base, while templates read the types from the constant.
 */
#pragma once

#include "configuration.h"
#include "mcad_gdat_tolerance_arguments.h"
#include "text.h"
#include "zel/commands/command_names.h"
#include "zel/commands/icon_names.h"
#include "zel/gps/tolerance_elements.h"

namespace Zel::MCADGps::Tolerance {

/// The groups of arguments that a kind may declare besides its element, zone type and tolerance.
enum ArgumentGroup : unsigned {
    // The groups are combined as bits, so each value must stay a distinct power of two. Position,
    // for example, has 0x01 | 0x02 | 0x04 | 0x10 = 0x17.
    MATERIAL = 0x01,      ///< material requirement, reciprocity and dimension
    DATUMS = 0x02,        ///< datum system, direction and standard
    // In the kinds below it comes only together with DATUMS, as an alternative source for the
    // datum system.
    NOMINAL_DATUM = 0x04, ///< the checked element's nominal side can be the datum system
    TRUE_ANGLE = 0x08,
    TRUE_POSITIONS = 0x10,
};

/// All that tells one kind of tolerance from another.
struct Kind
{
    // Takes one group at a time: a combination made with | is an unsigned number and does not
    // convert back to ArgumentGroup without a cast.
    bool declares(ArgumentGroup group) const { return (argumentGroups & group) != 0; }

    // The constants below fill the fields by position, the inner braces standing for this base
    // part, so a new field belongs at the end and with a default.
    const char* commandName;
    const char* icon;
    ElementCreator::Element_t elementType;
    Text menuName;
    Text description;
    // Fixed to planar or circular for some kinds; FromArgument leaves the choice to the zone type
    // argument of the command.
    ZoneMode zoneMode;
    // Zero for a kind that stops after its zone mode, so declares() is then false for every group.
    unsigned argumentGroups = 0;
    // Configuration key, given below by exactly those kinds that declare MATERIAL.
    const char* useRprKey = "";
};

/// A kind with the host's class for its result and the value type of its "gdat_element".
template <class ResultClass, class GdatTraitClass>
struct KindOf : Kind
{
    using Result = ResultClass;
    using GdatTrait = GdatTraitClass;
};

// clang-format off
inline constexpr KindOf<CAD::GpsFlatness, Gps::Traits::Flatness> FLATNESS = {{
    MCADCmd::CMD_CREATE_GDAT_FLATNESS, GIcon::ELEM_GDAT_FLATNESS, ElementCreator::GDAT_FLATNESS,
    {"Flatness", "id=17815"}, {"Check Flatness", "id=23610"},
    ZoneMode::Planar}};

// The zone is fixed as circular, and no optional group is declared.
inline constexpr KindOf<CAD::GpsCylindricity, Gps::Traits::Cylindricity> CYLINDRICITY = {{
    MCADCmd::CMD_CREATE_GDAT_CYLINDRICITY, GIcon::ELEM_GDAT_CYLINDRICITY, ElementCreator::GDAT_CYLINDRICITY,
    {"Cylindricity", "id=17817"}, {"Check Cylindricity", "id=23611"},
    ZoneMode::Circular}};

inline constexpr KindOf<CAD::GpsRoundness, Gps::Traits::Roundness> ROUNDNESS = {{
    MCADCmd::CMD_CREATE_GDAT_ROUNDNESS, GIcon::ELEM_GDAT_ROUNDNESS, ElementCreator::GDAT_ROUNDNESS,
    {"Roundness", "id=17821"}, {"Check Roundness", "id=23613"},
    ZoneMode::Circular}};

// The only kind here that declares MATERIAL without DATUMS: it is checked without reference to
// other elements.
inline constexpr KindOf<CAD::GpsStraightness, Gps::Traits::Straightness> STRAIGHTNESS = {{
    MCADCmd::CMD_CREATE_GDAT_STRAIGHTNESS, GIcon::ELEM_GDAT_STRAIGHTNESS, ElementCreator::GDAT_STRAIGHTNESS,
    {"Straightness", "id=17823"}, {"Check Straightness", "id=23614"},
    ZoneMode::FromArgument, MATERIAL, CFG_GPS_STRAIGHTNESS_RPR}};

// Can take the nominal side of the checked element as its datum system, unlike perpendicularity
// and angularity.
inline constexpr KindOf<CAD::GpsParallel, Gps::Traits::Parallel> PARALLELISM = {{
    MCADCmd::CMD_CREATE_GDAT_PARALLELISM, GIcon::ELEM_GDAT_PARALLELISM, ElementCreator::GDAT_PARALLELISM,
    {"Parallelism", "id=17825"}, {"Check Parallelism", "id=23615"},
    ZoneMode::FromArgument, MATERIAL | DATUMS | NOMINAL_DATUM, CFG_GPS_PARALLELISM_RPR}};

inline constexpr KindOf<CAD::GpsPerpend, Gps::Traits::Perpend> PERPENDICULARITY = {{
    MCADCmd::CMD_CREATE_GDAT_PERPENDICULARITY, GIcon::ELEM_GDAT_PERPENDICULARITY, ElementCreator::GDAT_PERPENDICULARITY,
    {"Perpendicularity", "id=17827"}, {"Check Perpendicularity", "id=23616"},
    ZoneMode::FromArgument, MATERIAL | DATUMS, CFG_GPS_PERPENDICULARITY_RPR}};

// The groups add up to 0x01 | 0x02 | 0x08 = 0x0B; TRUE_ANGLE occurs in no other kind.
inline constexpr KindOf<CAD::GpsAngular, Gps::Traits::Angular> ANGULARITY = {{
    MCADCmd::CMD_CREATE_GDAT_ANGULARITY, GIcon::ELEM_GDAT_ANGULARITY, ElementCreator::GDAT_ANGULARITY,
    {"Angularity", "id=17829"}, {"Check Angularity", "id=23617"},
    ZoneMode::FromArgument, MATERIAL | DATUMS | TRUE_ANGLE, CFG_GPS_ANGULARITY_RPR}};

// The only kind with TRUE_POSITIONS. These are signed distances, so mirroring the part has to
// adapt them as well.
inline constexpr KindOf<CAD::GpsPosition, Gps::Traits::Position> POSITION = {{
    MCADCmd::CMD_CREATE_GDAT_POSITION, GIcon::ELEM_GDAT_POSITION, ElementCreator::GDAT_POSITION,
    {"Position", "id=17831"}, {"Check Position", "id=23618"},
    ZoneMode::FromArgument, MATERIAL | DATUMS | NOMINAL_DATUM | TRUE_POSITIONS, CFG_GPS_POSITION_RPR}};

// Takes datums, yet its zone is always circular and not read from an argument.
inline constexpr KindOf<CAD::GpsConcent, Gps::Traits::Concent> CONCENTRICITY = {{
    MCADCmd::CMD_CREATE_GDAT_CONCENTRICITY, GIcon::ELEM_GDAT_CONCENTRICITY, ElementCreator::GDAT_CONCENTRICITY,
    {"Concentricity", "id=17833"}, {"Check Concentricity", "id=23619"},
    ZoneMode::Circular, MATERIAL | DATUMS | NOMINAL_DATUM, CFG_GPS_CONCENTRICITY_RPR}};

inline constexpr KindOf<CAD::GpsSurfaceProfile, Gps::Traits::SurfaceProfile> SURFACE_PROFILE = {{
    MCADCmd::CMD_CREATE_GDAT_SURFACE_PROFILE, GIcon::ELEM_GDAT_PROFILE_SURFACE, ElementCreator::GDAT_PROFILE_SURFACE,
    {"Surface Profile", "id=22316"}, {"Check Surface Profile", "id=23620"},
    ZoneMode::Planar}};

inline constexpr KindOf<CAD::GpsLineProfile, Gps::Traits::LineProfile> LINE_PROFILE = {{
    MCADCmd::CMD_CREATE_GDAT_LINE_PROFILE, GIcon::ELEM_GDAT_PROFILE_LINE, ElementCreator::GDAT_PROFILE_LINE,
    {"Line Profile", "id=34322"}, {"Check Line Profile", "id=34323"},
    ZoneMode::Planar}};

// Has the same groups as concentricity, but a planar zone.
inline constexpr KindOf<CAD::GpsSymmetry, Gps::Traits::Symmetry> SYMMETRY = {{
    MCADCmd::CMD_CREATE_GDAT_SYMMETRY, GIcon::ELEM_GDAT_SYMMETRY, ElementCreator::GDAT_SYMMETRY,
    {"Symmetry", "id=33250"}, {"Check Symmetry", "id=33251"},
    ZoneMode::Planar, MATERIAL | DATUMS | NOMINAL_DATUM, CFG_GPS_SYMMETRY_RPR}};
// clang-format on

} // namespace Zel::MCADGps::Tolerance
