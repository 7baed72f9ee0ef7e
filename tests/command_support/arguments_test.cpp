#include "argument_declarations.h"
#include "support/block.h"
#include "typed_arguments.h"

namespace Zel::Test {
namespace {

using GApp::CommandError;

TEST(TypedArguments, NameWhatIsMissingOrCannotBeConverted)
{
    const CommandParameters given({{"count", 2.0}, {"half", 2.5}, {"below", -1}, {"%2", "text"}});

    EXPECT_EQ(given.get<unsigned>({}, "count"), 2U);
    EXPECT_THAT([&] { given.get<double>({}, "Count"); },
                ThrowsMessage<CommandError>("command argument 'Count' is missing"));
    EXPECT_THAT(
        [&] { given.get<bool>({}, "%2"); },
        ThrowsMessage<CommandError>(
            "command argument '%2' of type 'text' cannot be converted to required type 'true/false'"));
    EXPECT_THROW(given.get<unsigned>({}, "half"), CommandError);
    EXPECT_THROW(given.get<unsigned>({}, "below"), CommandError);
}

/// Each name, with "?" if it is optional and ":n" if it has a nominal restriction.
std::string declared(const GApp::CommandMetaInfo& info)
{
    QStringList words;
    for (const auto& [name, argument] : info.argumentTypes.at(700)) {
        const int restriction = int(argument.nominalRestriction);
        words << name + (argument.optional ? "?" : "") + (restriction ? QString(":%1").arg(restriction) : "");
    }
    return words.join(' ').toStdString();
}

TEST(ArgumentDeclarations, AreWhatScriptsRelyOn)
{
    const std::string material = "material_requirement? use_rpr? dimension_element?:4 ";
    const std::string zone = "gdat_element:3 zone_type " + material;
    const std::string datums = "datum_system datum_direction standard? ";
    const std::string nominal = "use_nominal_for_datum_system? datum_system? datum_direction standard? ";

    const std::pair<const char*, std::string> commands[] = {
        {"datum_system",
         "computation_mode? inclusion datum_1:4 datum_1a?:4 datum_2?:4 datum_2a?:4 datum_3?:4 datum_3a?:4"},
        {"datum_system_nominal",
         "computation_mode? inclusion datum_1:2 datum_1a?:2 datum_2?:2 datum_2a?:2 datum_3?:2 datum_3a?:2"},
        {"flatness", "gdat_element:3 tolerances?"},
        {"roundness", "gdat_element:3 tolerances?"},
        {"cylindricity", "gdat_element:3 tolerances?"},
        {"straightness", zone + "tolerances?"},
        {"parallelism", zone + nominal + "tolerances?"},
        {"perpendicularity", zone + datums + "tolerances?"},
        {"angularity", zone + datums + "true_angle? tolerances?"},
        {"position", zone + nominal + "true_position_1? true_position_2? true_position_3? tolerances?"},
        {"concentricity", "gdat_element:3 " + material + nominal + "tolerances?"},
        {"symmetry", "gdat_element:3 " + material + nominal + "tolerances?"},
        {"surface_profile", "gdat_element datum_system? tolerances?"},
        {"line_profile", "gdat_element datum_system? tolerances?"},
        {"change_rate_draft", "gdat_tolerance_draft range_size_draft"},
    };
    for (const auto& [name, own] : commands)
        EXPECT_EQ(declared(findCommand(QString("gdat.create_") + name)->getMetaInfo()),
                  "name? name_expression? properties? definition_stage? stages? " + own);
}

TEST(ArgumentDeclarations, AreFiledOnlyOnce)
{
    GApp::CommandMetaInfo info;
    info.argumentTypes[700]["earlier"] = {};
    MCADGps::declareArguments(
        info, [](auto& arguments) { arguments.template add<bool>("later", "", MCADGps::OPTIONAL); });
    EXPECT_EQ(declared(info), "earlier");
}

} // namespace
} // namespace Zel::Test
