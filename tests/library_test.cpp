#include "app/plugin_loader.h"
#include "commands/run.h"
#include "object/value_types.h"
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
using testing::UnorderedElementsAre;

TEST(Library, RegistersItsCommandsOnceAndInOrder)
{
    CfgNode::root().find("MCAD/Gps/Standard")->value = 1;
    App::loadPlugin();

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

    for (const char* list : {"Straightness/ZoneModifier", "Perpend/ZoneModifier", "Angular/ZoneModifier",
                             "Parallel/ZoneModifier", "Position/ZoneMod", "Concent/ZoneMod"}) {
        const QString node = QString(list).section('/', 0, 0);
        ASSERT_TRUE(setting(list) && setting(node + "/ZoneType") && setting(node + "/UseRPR")) << list;
        EXPECT_EQ(setting(list)->items, QStringList({"None", "MMR", "LMR"}));
        EXPECT_EQ(setting(node + "/ZoneType")->items, QStringList({"Planar", "Circular", "Spherical"}));
        EXPECT_EQ(setting(node + "/UseRPR")->value, false);
    }
    EXPECT_TRUE(setting("Symmetry/UseRPR") && setting("NominalDatum"));
    EXPECT_FALSE(setting("Symmetry/ZoneType") || setting("Position/ZoneModifier"));
    EXPECT_EQ(setting("Tolerance/Mode")->items.value(setting("Tolerance/Mode")->value.toInt()), "Manually");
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
        EXPECT_NE(QMetaType::type(script), QMetaType::type(full));

        const StandIn::ValueType type = StandIn::valueType(QMetaType::type(full));
        EXPECT_STREQ(type.scriptName, script);
        EXPECT_TRUE(type.convertTrait && type.createParam && type.initSelection && type.convertValue &&
                    type.translate && type.abbreviate && type.save && type.load);
    }
}

TEST(Library, RegistersItsErrorCodesAndElementTypes)
{
    QSet<QString> texts;
    for (int code = 1; code <= 18; ++code)
        texts << ErrorMessageContainer::getText(QString::asprintf("MCADGps-%04d", code));
    EXPECT_EQ(texts.size(), 18);
    EXPECT_FALSE(texts.contains(QString()));
    EXPECT_EQ(ErrorMessageContainer::getText("MCADGps-0013"), "The stage is invalid for chosen element.");

    QSet<QString> keys;
    for (const int type : {88, 89, 90, 91, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113})
        if (const auto* properties =
                MCADTool::ElementCreationProperties::find(ElementCreator::Element_t(type)))
            keys << properties->getKey();
    EXPECT_EQ(keys.size(), 14);
    EXPECT_STREQ(MCADTool::ElementCreationProperties::find(ElementCreator::GDAT_ANGULARITY)->getKey(),
                 "createCADGDATToleranceAngularity");
}

TEST(Library, ExportsItsInterfaceAndNoMore)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--demangle",
                    QCoreApplication::applicationDirPath() + "/../lib/libZelMCADGps.so"});
    ASSERT_TRUE(nm.waitForFinished());

    std::set<std::string> exported;
    const QRegularExpression symbol(R"(^\w+ \w (?:[a-z ]+ for )?(?:Zel::MCADGps::)?(\w+))",
                                    QRegularExpression::MultilineOption);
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
    App::loadPlugin();
    return RUN_ALL_TESTS();
}
