/*
 * Names the library's error codes, numbered 0001 to 0018 without gaps, and declares the function
 * that registers their default texts.
 */
#pragma once

#include "export.h"

namespace Zel::MCADGps {

// Each module that includes this header compiles the string in, so the same code can have
// different addresses in different modules: compare the text, not the pointer.
inline constexpr const char* ERROR_GPS_NO_DATA = "MCADGps-0001";
// Other source files see only this declaration, so they cannot use the code in a constant
// expression, as they can the others.
extern MCADGPS_EXPORT const char* const ERROR_GPS_INVALID_ELEMENT; // "MCADGps-0002"
inline constexpr const char* ERROR_GPS_INVALID_DATUM_SYSTEM = "MCADGps-0003";
inline constexpr const char* ERROR_GPS_NO_VALID_DATUM_SYSTEM = "MCADGps-0004";
inline constexpr const char* ERROR_GPS_INVALID_SELECTION = "MCADGps-0005";
inline constexpr const char* ERROR_GPS_TOLERANCE_COMPUTATION = "MCADGps-0006";
inline constexpr const char* ERROR_GPS_NOT_ENCLOSING = "MCADGps-0007";
inline constexpr const char* ERROR_GPS_NO_TRIANGLES = "MCADGps-0008";
inline constexpr const char* ERROR_GPS_FITTING_UNDEFINED = "MCADGps-0009";
inline constexpr const char* ERROR_GPS_INVALID_COMBINATION = "MCADGps-0010";
inline constexpr const char* ERROR_GPS_NO_SIZE_DEFINITION = "MCADGps-0011";
inline constexpr const char* ERROR_GPS_MULTIPLE_SECTIONS = "MCADGps-0012";
inline constexpr const char* ERROR_GPS_INVALID_STAGE = "MCADGps-0013";
inline constexpr const char* ERROR_GPS_UNCOMPUTED_ELEMENTS = "MCADGps-0014";
inline constexpr const char* ERROR_GPS_INNER_ELEMENT_POSITION = "MCADGps-0015";
inline constexpr const char* ERROR_GPS_NO_NORMAL = "MCADGps-0016";
inline constexpr const char* ERROR_GPS_REDUNDANT_DATUMS = "MCADGps-0017";
inline constexpr const char* ERROR_GPS_WRONG_ORIENTATION = "MCADGps-0018";

/// Gives the host the text that it shows for each code when an error is recorded with an empty one.
void registerErrorCodes();

} // namespace Zel::MCADGps
