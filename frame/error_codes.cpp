/*
 * Pairs each of the library's eighteen error codes with an English text and a catalogue id, and
 * registers the translated texts with the host. The table is needed only during the call, since
 * the host is handed finished strings.
 */
#include "error_codes.h"

#include "text.h"
#include "zel/base/error_message_container.h"

namespace Zel::MCADGps {

// Defined here and exported, while the header defines the other codes inline, so a module that
// uses this one must link with the library.
const char* const ERROR_GPS_INVALID_ELEMENT = "MCADGps-0002";

void registerErrorCodes()
{
    // Each row carries its own code, so the order is free and does not follow the numbers. A code
    // without a row has no default text: ErrorMessageContainer::getText returns an empty string
    // for it.
    const std::pair<const char*, Text> errors[] = {
        {ERROR_GPS_NO_DATA, {"No data exists for GD&T elements.", "id=17869"}},
        {ERROR_GPS_INVALID_ELEMENT, {"The element definition is invalid.", "id=17871"}},
        {ERROR_GPS_INVALID_DATUM_SYSTEM, {"The datum system is invalid.", "id=17873"}},
        {ERROR_GPS_NO_VALID_DATUM_SYSTEM,
         {"The element definitions do not create a valid datum system.", "id=17875"}},
        {ERROR_GPS_INVALID_SELECTION, {"The selected data does not create a valid element.", "id=17877"}},
        {ERROR_GPS_TOLERANCE_COMPUTATION, {"Cannot compute the tolerances.", "id=17879"}},
        {ERROR_GPS_INVALID_COMBINATION,
         {"The combination of tolerance, datum system and/or material requirement is invalid.", "id=17881"}},
        {ERROR_GPS_NO_SIZE_DEFINITION, {"The fitting elements have no valid size definition.", "id=17883"}},
        {ERROR_GPS_NOT_ENCLOSING,
         {"The fitting element does not enclose the cylinder axis or the center of the circle.", "id=17885"}},
        {ERROR_GPS_FITTING_UNDEFINED, {"The fitting element is not clearly defined.", "id=17887"}},
        {ERROR_GPS_NO_TRIANGLES, {"The selection does not contain triangles.", "id=17889"}},
        {ERROR_GPS_MULTIPLE_SECTIONS, {"The selection must consist of one section only.", "id=17891"}},
        {ERROR_GPS_INVALID_STAGE, {"The stage is invalid for chosen element.", "id=17893"}},
        {ERROR_GPS_UNCOMPUTED_ELEMENTS, {"Some of the used elements are uncomputed.", "id=22499"}},
        {ERROR_GPS_INNER_ELEMENT_POSITION,
         {"Cannot compute the inner element at the current nominal (true) position. The nominal (true) "
          "position must be within the actual element.",
          "id=25112"}},
        {ERROR_GPS_NO_NORMAL, {"You have not defined a normal for the fitting element.", "id=27516"}},
        {ERROR_GPS_REDUNDANT_DATUMS, {"One or more redundant datums/elements were found.", "id=30037"}},
        {ERROR_GPS_WRONG_ORIENTATION,
         {"The computation cannot be carried out due to a wrong orientation and/or location of the used "
          "elements.",
          "id=38372"}},
    };
    // The texts are translated once, at this point, so the translator has to be installed earlier.
    // A text that the catalogues lack is registered in English.
    for (const auto& [code, text] : errors)
        ErrorMessageContainer::registerError(code, text.translated(ERROR_TEXTS));
}

} // namespace Zel::MCADGps
