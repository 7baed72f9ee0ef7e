/*
 * Describes the library's fourteen result element types to the host, each by its element type, a
 * string key and a translated name. The keys are exported constants, so other modules can refer to
 * a type by the same string. createElementProperties builds each row of its table with
 * properties(), which fills in the settings that all the types share. The names are translated
 * while the table is built, so the translator must be installed before the first call.
 */
#include "element_properties.h"

#include "text.h"
#include "zel/commands/element_creation_properties.h"

namespace Zel::MCADGps {

// Other modules can link to these keys because the included header declares them extern; without
// that declaration a const pointer at namespace scope would be local to this file.
const char* const KEY_DATUM_SYSTEM_CREATE = "createCADGDATDatumSystem";
const char* const KEY_DATUM_SYSTEM_NOMINAL_CREATE = "createCADGDATDatumSystemNominal";
const char* const KEY_TOLERANCE_FLATNESS_CREATE = "createCADGDATToleranceFlatness";
const char* const KEY_TOLERANCE_CYLINDRICITY_CREATE = "createCADGDATToleranceCylindricity";
const char* const KEY_TOLERANCE_ROUNDNESS_CREATE = "createCADGDATToleranceRoundness";
const char* const KEY_TOLERANCE_STRAIGHTNESS_CREATE = "createCADGDATToleranceStraightness";
const char* const KEY_TOLERANCE_PARALLELISM_CREATE = "createCADGDATToleranceParallelism";
const char* const KEY_TOLERANCE_PERPENDICULARITY_CREATE = "createCADGDATTolerancePerpendicularity";
const char* const KEY_TOLERANCE_ANGULARITY_CREATE = "createCADGDATToleranceAngularity";
const char* const KEY_TOLERANCE_POSITION_CREATE = "createCADGDATTolerancePosition";
const char* const KEY_TOLERANCE_CONCENTRICITY_CREATE = "createCADGDATToleranceConcentricity";
const char* const KEY_TOLERANCE_SURFACE_PROFILE_CREATE = "createCADGDATToleranceSurfaceProfile";
const char* const KEY_TOLERANCE_LINE_PROFILE_CREATE = "createCADGDATToleranceLineProfile";
const char* const KEY_TOLERANCE_SYMMETRY_CREATE = "createCADGDATToleranceSymmetry";

namespace {

MCADTool::ElementCreationProperties properties(ElementCreator::Element_t type, const char* key, Text name)
{
    // The name becomes a finished string here, so a translator installed later does not change it.
    return {type, key, name.translated(ELEMENT_TEXTS), GLabel::NameDB::NamePolicy_t::Numbered, true};
}

} // namespace

void createElementProperties()
{
    using namespace ElementCreator;
    // Static, because the entries have to outlive this call: the first call builds them and a
    // later one leaves them alone. If building one entry throws, those before it are destroyed and
    // the next call starts the table afresh. The two datum system rows share an English text but
    // have different ids, so a catalogue can word them differently.
    static const MCADTool::ElementCreationProperties elementProperties[] = {
        properties(GDAT_DATUM_SYSTEM, KEY_DATUM_SYSTEM_CREATE, {"Datum system", "id=17858"}),
        properties(GDAT_NOMINAL_DATUM_SYSTEM, KEY_DATUM_SYSTEM_NOMINAL_CREATE, {"Datum system", "id=35565"}),
        properties(GDAT_FLATNESS, KEY_TOLERANCE_FLATNESS_CREATE, {"Flatness", "id=17859"}),
        properties(GDAT_CYLINDRICITY, KEY_TOLERANCE_CYLINDRICITY_CREATE, {"Cylindricity", "id=17861"}),
        properties(GDAT_ROUNDNESS, KEY_TOLERANCE_ROUNDNESS_CREATE, {"Roundness", "id=17862"}),
        properties(GDAT_STRAIGHTNESS, KEY_TOLERANCE_STRAIGHTNESS_CREATE, {"Straightness", "id=17863"}),
        properties(GDAT_PARALLELISM, KEY_TOLERANCE_PARALLELISM_CREATE, {"Parallelism", "id=17864"}),
        properties(GDAT_PERPENDICULARITY, KEY_TOLERANCE_PERPENDICULARITY_CREATE,
                   {"Perpendicularity", "id=17865"}),
        properties(GDAT_ANGULARITY, KEY_TOLERANCE_ANGULARITY_CREATE, {"Angularity", "id=17866"}),
        properties(GDAT_POSITION, KEY_TOLERANCE_POSITION_CREATE, {"Position", "id=17867"}),
        properties(GDAT_CONCENTRICITY, KEY_TOLERANCE_CONCENTRICITY_CREATE, {"Concentricity", "id=17868"}),
        properties(GDAT_PROFILE_SURFACE, KEY_TOLERANCE_SURFACE_PROFILE_CREATE,
                   {"Surface profile", "id=22318"}),
        properties(GDAT_PROFILE_LINE, KEY_TOLERANCE_LINE_PROFILE_CREATE, {"Line profile", "id=34324"}),
        properties(GDAT_SYMMETRY, KEY_TOLERANCE_SYMMETRY_CREATE, {"Symmetry", "id=33253"}),
    };
}

} // namespace Zel::MCADGps
