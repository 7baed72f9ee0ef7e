/*
 * Checks what loading the plugin leaves in process-wide registries, from commands and settings to
 * value types, element types and error codes, and which names its shared library exports. main
 * loads the plugin before the tests run, so they read state that they share. The first test also
 * writes a setting and loads a second time; in the default order of a run, the later tests
 * therefore see a process that has loaded twice. Registration order counts as much as content.
 */
#include "app/plugin_loader.h"
#include "base/registrations.h"
#include "commands/run.h"
#include "object/value_types.h"
#include "support/catalogue.h"
#include "zel/base/config.h"
#include "zel/base/error_message_container.h"
#include "zel/commands/element_creation_properties.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

using namespace Zel;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

TEST(Library, RegistersItsCommandsOnceAndInOrder)
{
    // main has loaded the plugin already, so the setting exists here. A second load that put a
    // default other than 1 back would show in the last expectation.
    CfgNode::root().find("MCAD/Gps/Standard")->value = 1;
    App::loadPlugin();

    // section with start 1 keeps what follows the separator, so a name that ends in
    // "gdat.create_flatness" becomes "flatness". A command without the separator would give an
    // empty string and still count, which makes ElementsAre fail on it.
    std::vector<std::string> names;
    for (const auto& command : GApp::CommandContainer::getCommands())
        names.push_back(command->getName().section("gdat.create_", 1).toStdString());
    EXPECT_THAT(names, ElementsAre("datum_system", "datum_system_nominal", "flatness", "roundness",
                                   "cylindricity", "straightness", "parallelism", "perpendicularity",
                                   "angularity", "position", "concentricity", "surface_profile",
                                   "line_profile", "symmetry", "change_rate_draft"));
    EXPECT_EQ(CfgNode::root().find("MCAD/Gps/Standard")->value, 1);
}

TEST(Library, KeepsTheKeysUnderWhichSettingsAreStored)
{
    const auto setting = [](const QString& key) { return CfgNode::root().find("MCAD/Gps/" + key); };

    // The last two groups spell the key ZoneMod, the other four ZoneModifier. The uneven spelling
    // has to stay, because a setting is looked up by its exact path.
    for (const char* list : {"Straightness/ZoneModifier", "Perpend/ZoneModifier", "Angular/ZoneModifier",
                             "Parallel/ZoneModifier", "Position/ZoneMod", "Concent/ZoneMod"}) {
        const QString node = QString(list).section('/', 0, 0);
        ASSERT_TRUE(setting(list) && setting(node + "/ZoneType") && setting(node + "/UseRPR")) << list;
        EXPECT_EQ(setting(list)->items,
                  QStringList({"MCADGps_cfg id=17838", "MCADGps_cfg id=17839", "MCADGps_cfg id=17840"}));
        EXPECT_EQ(setting(node + "/ZoneType")->items,
                  QStringList({"MCADGps_cfg id=17835", "MCADGps_cfg id=17836", "MCADGps_cfg id=17837"}));
        EXPECT_EQ(setting(node + "/UseRPR")->value, false);
    }
    EXPECT_TRUE(setting("Symmetry/UseRPR") && setting("NominalDatum"));
    EXPECT_FALSE(setting("Symmetry/ZoneType") || setting("Position/ZoneModifier"));
    // The value is an index into items. QStringList::value gives an empty string for an index out
    // of range, so a wrong default fails the comparison instead of stopping the run.
    EXPECT_EQ(setting("Tolerance/Mode")->items.value(setting("Tolerance/Mode")->value.toInt()),
              "MCADGps_cfg id=37110"); // "Manually"
    EXPECT_EQ(setting("Tolerance/MaxGDat")->value, 0.1);
}

TEST(Library, RegistersEachEnumerationUnderTwoIds)
{
    const std::pair<const char*, const char*> names[] = {
        {"DatumSystemComputationMode", "Zel::MCADGps::DatumSystemComputationType::Trait"},
        {"ToleranceZoneType", "Zel::MCADGps::Tolerance::ToleranceZoneType::Trait"},
        {"ToleranceZoneModifier", "Zel::MCADGps::Tolerance::ToleranceZoneModifier::Trait"},
        {"ToleranceStandard", "Zel::MCADGps::Tolerance::ToleranceStandard::Trait"},
    };
    for (const auto& [script, full] : names) {
        EXPECT_NE(QMetaType::type(script), QMetaType::UnknownType);
        // Were the script name only an alias of the full name, both would give the same id. The
        // handlers checked below are looked up through the full name's.
        EXPECT_NE(QMetaType::type(script), QMetaType::type(full));

        const StandIn::ValueType type = StandIn::valueType(QMetaType::type(full));
        EXPECT_STREQ(type.scriptName, script);
        EXPECT_TRUE(type.convertTrait && type.createParam && type.initSelection && type.convertValue &&
                    type.translate && type.abbreviate && type.save && type.load);
    }

    // The mode's script name comes before its full name; the tolerance enumerations' full names are the
    // commands', and their script names come after them and after the mode's.
    const auto id = [](const char* name) { return QMetaType::type(name); };
    // Qt hands out ids for user types in rising order, so a smaller id means an earlier
    // registration.
    EXPECT_LT(id(names[0].first), id(names[0].second));
    // The mode's full name has the greater of its two ids, so exceeding it also puts a script name
    // after the mode's script name; max adds the enumeration's own full name.
    for (const auto& [script, full] : {names[1], names[2], names[3]})
        EXPECT_LT(std::max(id(full), id(names[0].second)), id(script)) << script;
}

/// The names registered of that kind, in their order.
std::vector<std::string> registered(const char* kind)
{
    std::vector<std::string> names;
    // The kind is wrapped in a QByteArray so that == compares text and not pointers. Repeated
    // names are kept, so a double registration shows up in the lists compared with this.
    for (const auto& registration : StandIn::registrations())
        if (QByteArray(registration.kind) == kind)
            names.push_back(registration.name.toStdString());
    return names;
}

TEST(Library, RegistersInTheOrderOfItsStart)
{
    // Names the stage a registration belongs to. Kinds such as "setting" are a stage by
    // themselves; kinds that start with "register" occur for both the mode and the tolerance
    // enumerations, so there the type's name decides.
    const auto runOf = [](const StandIn::Registration& registration) -> std::string {
        if (!QByteArray(registration.kind).startsWith("register"))
            return registration.kind;
        return registration.name.startsWith("Zel::MCADGps::DatumSystem") ? "computation mode"
                                                                         : "tolerance enumerations";
    };
    std::vector<std::string> runs;
    // Joins neighbours of the same stage: setting, setting, command, setting would give setting,
    // command, setting. A stage that is interrupted and resumed therefore appears twice and fails
    // the expectation.
    for (const StandIn::Registration& registration : StandIn::registrations())
        if (runs.empty() || runs.back() != runOf(registration))
            runs.push_back(runOf(registration));
    EXPECT_THAT(runs, ElementsAre("translator", "setting", "creation properties", "computation mode",
                                  "command", "tolerance enumerations", "error code"));
    EXPECT_THAT(registered("translator"), ElementsAre("ZelMCADGps"));
}

TEST(Library, RegistersItsValueTypesInOrder)
{
    std::vector<std::string> calls;
    for (const auto& [function, name] : StandIn::registrations())
        if (name.startsWith("Zel::MCADGps::"))
            calls.push_back(
                (StandIn::scriptName(QMetaType::type(name.toLatin1())) + ' ' + function).toStdString());

    const char* const mode = "DatumSystemComputationMode";
    const char* const enumerations[] = {"ToleranceZoneType", "ToleranceZoneModifier", "ToleranceStandard"};
    std::vector<std::string> expected;
    const auto expect = [&](const char* type, std::initializer_list<const char*> functions) {
        for (const char* function : functions)
            expected.push_back(std::string(type) + ' ' + function);
    };
    // The mode goes through its seven functions in one stretch. The three enumerations go through
    // theirs in passes of 2, 4 and 1 functions, and a pass finishes for all three before the next
    // starts: 7 + 3 × (2 + 4 + 1) = 28 calls.
    expect(mode, {"registerTrait", "registerCreator", "registerType", "registerConvertTo",
                  "registerTranslate", "registerAbbreviation", "registerIOStream"});
    for (const char* type : enumerations)
        expect(type, {"registerTrait", "registerCreator"});
    for (const char* type : enumerations)
        expect(type, {"registerType", "registerConvertTo", "registerTranslate", "registerAbbreviation"});
    for (const char* type : enumerations)
        expect(type, {"registerIOStream"});
    EXPECT_THAT(calls, ElementsAreArray(expected));
}

TEST(Library, RegistersItsElementTypesInOrder)
{
    // In order of registration, which follows neither the numbers (106, 105, 104) nor the
    // commands, where roundness comes before cylindricity. There are 14 rows for 15 commands:
    // change_rate_draft has none.
    const std::tuple<ElementCreator::Element_t, const char*, const char*> rows[] = {
        {ElementCreator::Element_t(88), "createCADGDATDatumSystem", "id=17858"},
        {ElementCreator::Element_t(89), "createCADGDATDatumSystemNominal", "id=35565"},
        {ElementCreator::Element_t(90), "createCADGDATToleranceFlatness", "id=17859"},
        {ElementCreator::Element_t(106), "createCADGDATToleranceCylindricity", "id=17861"},
        {ElementCreator::Element_t(105), "createCADGDATToleranceRoundness", "id=17862"},
        {ElementCreator::Element_t(104), "createCADGDATToleranceStraightness", "id=17863"},
        {ElementCreator::Element_t(111), "createCADGDATToleranceParallelism", "id=17864"},
        {ElementCreator::Element_t(110), "createCADGDATTolerancePerpendicularity", "id=17865"},
        {ElementCreator::Element_t(109), "createCADGDATToleranceAngularity", "id=17866"},
        {ElementCreator::Element_t(91), "createCADGDATTolerancePosition", "id=17867"},
        {ElementCreator::Element_t(112), "createCADGDATToleranceConcentricity", "id=17868"},
        {ElementCreator::Element_t(108), "createCADGDATToleranceSurfaceProfile", "id=22318"},
        {ElementCreator::Element_t(107), "createCADGDATToleranceLineProfile", "id=34324"},
        {ElementCreator::Element_t(113), "createCADGDATToleranceSymmetry", "id=33253"},
    };
    std::vector<std::string> keys;
    for (const auto& [type, key, id] : rows) {
        keys.push_back(key);
        const auto* properties = MCADTool::ElementCreationProperties::find(type);
        ASSERT_TRUE(properties) << key;
        EXPECT_STREQ(properties->getKey(), key);
        EXPECT_EQ(properties->getDisplayName(), QString("MCADGps_other ") + id) << key;
    }
    // Collecting the keys from the rows makes this equality work both ways: a type registered
    // beyond the table fails it as well as one that is missing or out of place.
    EXPECT_EQ(registered("creation properties"), keys);
}

TEST(Library, RegistersItsErrorCodesInOrder)
{
    std::vector<std::string> rows;
    for (const std::string& code : registered("error code"))
        rows.push_back(code + ' ' + ErrorMessageContainer::getText(code.c_str()).toStdString());
    // The codes come in order of registration, not of number: 0010 and 0011 stand before 0007, and
    // 0009 before 0008. Sorting this list would break the match.
    EXPECT_THAT(rows, ElementsAre("MCADGps-0001 MCADGps_err id=17869", "MCADGps-0002 MCADGps_err id=17871",
                                  "MCADGps-0003 MCADGps_err id=17873", "MCADGps-0004 MCADGps_err id=17875",
                                  "MCADGps-0005 MCADGps_err id=17877", "MCADGps-0006 MCADGps_err id=17879",
                                  "MCADGps-0010 MCADGps_err id=17881", "MCADGps-0011 MCADGps_err id=17883",
                                  "MCADGps-0007 MCADGps_err id=17885", "MCADGps-0009 MCADGps_err id=17887",
                                  "MCADGps-0008 MCADGps_err id=17889", "MCADGps-0012 MCADGps_err id=17891",
                                  "MCADGps-0013 MCADGps_err id=17893", "MCADGps-0014 MCADGps_err id=22499",
                                  "MCADGps-0015 MCADGps_err id=25112", "MCADGps-0016 MCADGps_err id=27516",
                                  "MCADGps-0017 MCADGps_err id=30037", "MCADGps-0018 MCADGps_err id=38372"));
}

TEST(Library, NamesAndDescribesEachCommand)
{
    std::vector<std::string> rows;
    for (const auto& command : GApp::CommandContainer::getCommands()) {
        const GApp::CommandMetaInfo& info = command->getMetaInfo();
        rows.push_back(
            QString("%1: %2 / %3")
                .arg(command->getName().section("gdat.create_", 1), info.menuName, info.description)
                .toStdString());
    }
    EXPECT_THAT(rows,
                ElementsAre("datum_system: MCADGps_menu id=17771 / MCADGps_cmd id=23609",
                            "datum_system_nominal: MCADGps_menu id=35563 / MCADGps_cmd id=35564",
                            "flatness: MCADGps_menu id=17815 / MCADGps_cmd id=23610",
                            "roundness: MCADGps_menu id=17821 / MCADGps_cmd id=23613",
                            "cylindricity: MCADGps_menu id=17817 / MCADGps_cmd id=23611",
                            "straightness: MCADGps_menu id=17823 / MCADGps_cmd id=23614",
                            "parallelism: MCADGps_menu id=17825 / MCADGps_cmd id=23615",
                            "perpendicularity: MCADGps_menu id=17827 / MCADGps_cmd id=23616",
                            "angularity: MCADGps_menu id=17829 / MCADGps_cmd id=23617",
                            "position: MCADGps_menu id=17831 / MCADGps_cmd id=23618",
                            "concentricity: MCADGps_menu id=17833 / MCADGps_cmd id=23619",
                            "surface_profile: MCADGps_menu id=22316 / MCADGps_cmd id=23620",
                            "line_profile: MCADGps_menu id=34322 / MCADGps_cmd id=34323",
                            "symmetry: MCADGps_menu id=33250 / MCADGps_cmd id=33251",
                            "change_rate_draft: MCADGps_menu id=39997#draft / MCADGps_cmd id=39998#draft"));
}

TEST(Library, ExportsItsInterfaceAndNoMore)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--demangle",
                    QCoreApplication::applicationDirPath() + "/../lib/libZelMCADGps.so"});
    ASSERT_TRUE(nm.waitForFinished());

    std::set<std::string> exported;
    // Reads address, type letter and an optional lead such as "vtable for", drops the namespace
    // and captures the first identifier. "vtable for Zel::MCADGps::DatumSystemHelper" and a method
    // of that class both give DatumSystemHelper, so a class counts once however many symbols it
    // has.
    const QRegularExpression symbol(R"(^\w+ \w (?:[a-z ]+ for )?(?:Zel::MCADGps::)?(\w+))",
                                    QRegularExpression::MultilineOption);
    // Names that start with KEY_ or CFG_ shrink to the prefix, and the set keeps one of each.
    // Further constants of these two kinds therefore pass, while another new name fails the
    // expectation.
    for (auto matches = symbol.globalMatch(nm.readAll()); matches.hasNext();)
        exported.insert(
            matches.next().captured(1).replace(QRegularExpression("^(KEY|CFG)_.*"), "\\1_").toStdString());
    EXPECT_THAT(exported, UnorderedElementsAre(
                              "InitLibrary", "KEY_", "CFG_", "ARG_USE_NOMINAL_FOR_DATUM_SYSTEM",
                              "ERROR_GPS_INVALID_ELEMENT", "setErrorFromErrorCode", "DatumSystemHelper",
                              "NominalDatumSystemHelper", "DatumSystemComputationType"));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    const Zel::Test::IdCatalogue catalogue; // so that each registered text shows its id
    // Loaded here and not in a test, so that a test run alone through a filter also finds the
    // registries filled.
    App::loadPlugin();
    return RUN_ALL_TESTS();
}
