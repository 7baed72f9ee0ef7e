#pragma once

#include "export.h"
#include "zel/base/config.h"

namespace Zel::MCADGps {

extern MCADGPS_EXPORT const char* const CFG_GPS_DATUM_SYSTEM_FROM_NOMINAL;
extern MCADGPS_EXPORT const char* const CFG_GPS_TOLERANCE_MODE;
extern MCADGPS_EXPORT const char* const CFG_GPS_TOLERANCE_MAX_GDAT;

inline constexpr const char* CFG_GPS_STANDARD = "MCAD/Gps/Standard";
inline constexpr const char* CFG_GPS_STRAIGHTNESS_RPR = "MCAD/Gps/Straightness/UseRPR";
inline constexpr const char* CFG_GPS_PERPENDICULARITY_RPR = "MCAD/Gps/Perpend/UseRPR";
inline constexpr const char* CFG_GPS_ANGULARITY_RPR = "MCAD/Gps/Angular/UseRPR";
inline constexpr const char* CFG_GPS_PARALLELISM_RPR = "MCAD/Gps/Parallel/UseRPR";
inline constexpr const char* CFG_GPS_POSITION_RPR = "MCAD/Gps/Position/UseRPR";
inline constexpr const char* CFG_GPS_CONCENTRICITY_RPR = "MCAD/Gps/Concent/UseRPR";
inline constexpr const char* CFG_GPS_SYMMETRY_RPR = "MCAD/Gps/Symmetry/UseRPR";

/// The translated texts of the tolerance enumerations, by option index. Empty until initConfig.
extern QStringList zoneTypeTexts;
extern QStringList zoneModifierTexts;
extern QStringList standardTexts;

/// Fills the text tables and adds the settings below "MCAD/Gps".
void initConfig(CfgNode* config);

} // namespace Zel::MCADGps
