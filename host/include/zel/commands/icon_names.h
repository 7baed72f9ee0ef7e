/*
 * Gives one icon name for each command in command_names.h, as plain text without a path or file
 * extension.
 */
#pragma once

namespace Zel::GIcon {

inline constexpr const char* ELEM_GDAT_DATUM_SYSTEM = "gdat_datum_system";
// Here nominal comes before datum_system, whereas the command's name ends with it, so exchanging
// the prefix does not turn one into the other.
inline constexpr const char* ELEM_GDAT_NOMINAL_DATUM_SYSTEM = "gdat_nominal_datum_system";
inline constexpr const char* ELEM_GDAT_FLATNESS = "gdat_flatness";
inline constexpr const char* ELEM_GDAT_CYLINDRICITY = "gdat_cylindricity";
inline constexpr const char* ELEM_GDAT_ROUNDNESS = "gdat_roundness";
inline constexpr const char* ELEM_GDAT_STRAIGHTNESS = "gdat_straightness";
inline constexpr const char* ELEM_GDAT_PARALLELISM = "gdat_parallelism";
inline constexpr const char* ELEM_GDAT_PERPENDICULARITY = "gdat_perpendicularity";
inline constexpr const char* ELEM_GDAT_ANGULARITY = "gdat_angularity";
inline constexpr const char* ELEM_GDAT_POSITION = "gdat_position";
inline constexpr const char* ELEM_GDAT_CONCENTRICITY = "gdat_concentricity";
// The word order is again reversed for both profiles: gdat_profile_surface belongs with
// gdat.create_surface_profile.
inline constexpr const char* ELEM_GDAT_PROFILE_SURFACE = "gdat_profile_surface";
inline constexpr const char* ELEM_GDAT_PROFILE_LINE = "gdat_profile_line";
inline constexpr const char* ELEM_GDAT_SYMMETRY = "gdat_symmetry";

} // namespace Zel::GIcon
