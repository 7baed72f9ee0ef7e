#pragma once

#include "export.h"

namespace Zel::MCADGps {

// The creation keys of the library's result elements.
extern MCADGPS_EXPORT const char* const KEY_DATUM_SYSTEM_CREATE;
extern MCADGPS_EXPORT const char* const KEY_DATUM_SYSTEM_NOMINAL_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_FLATNESS_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_CYLINDRICITY_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_ROUNDNESS_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_STRAIGHTNESS_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_PARALLELISM_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_PERPENDICULARITY_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_ANGULARITY_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_POSITION_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_CONCENTRICITY_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_SURFACE_PROFILE_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_LINE_PROFILE_CREATE;
extern MCADGPS_EXPORT const char* const KEY_TOLERANCE_SYMMETRY_CREATE;

/// Makes the fourteen types of result element known to the host until the library is unloaded.
void createElementProperties();

} // namespace Zel::MCADGps
