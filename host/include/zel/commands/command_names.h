/*
 * Gives the text names of the commands that create datum systems and geometric checks, all
 * starting with gdat.create_, so that their users share one spelling.
 */
#pragma once

namespace Zel::MCADCmd {

// These are plain character pointers, so == between two of them compares addresses; convert one
// side to QString to compare the text.
inline constexpr const char* CMD_CREATE_GDAT_DATUM_SYSTEM = "gdat.create_datum_system";
// This name contains the whole of the previous one, so a prefix match on that would also hit this;
// only an exact match separates them.
inline constexpr const char* CMD_CREATE_GDAT_DATUM_SYSTEM_NOMINAL = "gdat.create_datum_system_nominal";
inline constexpr const char* CMD_CREATE_GDAT_FLATNESS = "gdat.create_flatness";
inline constexpr const char* CMD_CREATE_GDAT_CYLINDRICITY = "gdat.create_cylindricity";
inline constexpr const char* CMD_CREATE_GDAT_ROUNDNESS = "gdat.create_roundness";
inline constexpr const char* CMD_CREATE_GDAT_STRAIGHTNESS = "gdat.create_straightness";
inline constexpr const char* CMD_CREATE_GDAT_PARALLELISM = "gdat.create_parallelism";
inline constexpr const char* CMD_CREATE_GDAT_PERPENDICULARITY = "gdat.create_perpendicularity";
inline constexpr const char* CMD_CREATE_GDAT_ANGULARITY = "gdat.create_angularity";
inline constexpr const char* CMD_CREATE_GDAT_POSITION = "gdat.create_position";
inline constexpr const char* CMD_CREATE_GDAT_CONCENTRICITY = "gdat.create_concentricity";
inline constexpr const char* CMD_CREATE_GDAT_SURFACE_PROFILE = "gdat.create_surface_profile";
inline constexpr const char* CMD_CREATE_GDAT_LINE_PROFILE = "gdat.create_line_profile";
inline constexpr const char* CMD_CREATE_GDAT_SYMMETRY = "gdat.create_symmetry";

} // namespace Zel::MCADCmd
