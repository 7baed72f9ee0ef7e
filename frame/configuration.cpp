#include "configuration.h"

#include "text.h"
#include "zel/cad/tolerance.h"

#include <limits>

namespace Zel::MCADGps {

const char* const CFG_GPS_DATUM_SYSTEM_FROM_NOMINAL = "MCAD/Gps/NominalDatum";
const char* const CFG_GPS_TOLERANCE_MODE = "MCAD/Gps/Tolerance/Mode";
const char* const CFG_GPS_TOLERANCE_MAX_GDAT = "MCAD/Gps/Tolerance/MaxGDat";

QStringList zoneTypeTexts;
QStringList zoneModifierTexts;
QStringList standardTexts;

namespace {

constexpr auto FLAGS = CfgItem::Flag::UserSetting;

/// The settings of a kind that can have a material requirement.
struct KindSettings
{
    const char* node;
    const char* text;
    const char* modifierKey; ///< below `node`; null for a kind that has neither zone list
    const char* rprKey;
    const char* rprId;
};

constexpr KindSettings KIND_SETTINGS[] = {
    {"MCAD/Gps/Straightness", "straightness", "ZoneModifier", CFG_GPS_STRAIGHTNESS_RPR, "id=17844"},
    {"MCAD/Gps/Perpend", "perpendicularity", "ZoneModifier", CFG_GPS_PERPENDICULARITY_RPR, "id=17845"},
    {"MCAD/Gps/Angular", "angularity", "ZoneModifier", CFG_GPS_ANGULARITY_RPR, "id=17846"},
    {"MCAD/Gps/Parallel", "parallelism", "ZoneModifier", CFG_GPS_PARALLELISM_RPR, "id=17847"},
    {"MCAD/Gps/Position", "position", "ZoneMod", CFG_GPS_POSITION_RPR, "id=17848"},
    {"MCAD/Gps/Concent", "concentricity", "ZoneMod", CFG_GPS_CONCENTRICITY_RPR, "id=17849"},
    {"MCAD/Gps/Symmetry", "symmetry", nullptr, CFG_GPS_SYMMETRY_RPR, "id=33252"},
};

QStringList translated(std::initializer_list<Text> texts)
{
    QStringList list;
    for (const Text& text : texts)
        list << text.translated(CONFIG_TEXTS);
    return list;
}

void fillTextTables()
{
    zoneTypeTexts = translated({{"Planar", "id=17835"}, {"Circular", "id=17836"}, {"Spherical", "id=17837"}});
    zoneModifierTexts = translated({{"None", "id=17838"}, {"MMR", "id=17839"}, {"LMR", "id=17840"}});
    standardTexts =
        translated({{"ISO 1101", "id=17841"}, {"ASME Y14.5", "id=17842"}, {"Geometry", "id=39035"}});
}

void addGeneralSettings(CfgNode* config)
{
    config->addNode("MCAD/Gps", "gps", FLAGS);
    config->addList(CFG_GPS_STANDARD, translate(CONFIG_TEXTS, "Standard", "id=17843"), standardTexts, 0,
                    FLAGS);
    config->addBool(CFG_GPS_DATUM_SYSTEM_FROM_NOMINAL,
                    translate(CONFIG_TEXTS, "Use nominal element as datum system", "id=32878"), false, FLAGS);
}

void addKindSettings(CfgNode* config, const KindSettings& kind)
{
    const QString node = kind.node;
    config->addNode(node, kind.text, FLAGS);
    if (kind.modifierKey) {
        config->addList(node + "/ZoneType", "zone type", zoneTypeTexts, 0, FLAGS);
        config->addList(node + '/' + kind.modifierKey, "zone modifier", zoneModifierTexts, 0, FLAGS);
    }
    config->addBool(kind.rprKey, translate(CONFIG_TEXTS, "RPR", kind.rprId), false, FLAGS);
}

void addToleranceSettings(CfgNode* config)
{
    config->addNode("MCAD/Gps/Tolerance", "gps tolerance node", FLAGS);

    const QStringList toleranceModeTexts = translated({{"No tolerances", "id=37108"},
                                                       {"via tolerance table"},
                                                       {"From CAD", "id=37109"},
                                                       {"Manually", "id=37110"}});
    config->addList(CFG_GPS_TOLERANCE_MODE, "gps tolerance mode", toleranceModeTexts,
                    CAD::Traits::Tolerance::Manually, FLAGS);
    config->addUnit(CFG_GPS_TOLERANCE_MAX_GDAT, "gps tolerance max gdat", uLength, /*minimum*/ 0.0,
                    std::numeric_limits<double>::max(), /*default*/ 0.1, /*step*/ 0.1, /*digits*/ 3, FLAGS);
}

} // namespace

void initConfig(CfgNode* config)
{
    fillTextTables();
    addGeneralSettings(config);
    for (const KindSettings& kind : KIND_SETTINGS)
        addKindSettings(config, kind);
    addToleranceSettings(config);
}

} // namespace Zel::MCADGps
