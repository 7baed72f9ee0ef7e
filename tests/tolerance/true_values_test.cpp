#include "mcad_gdat_tolerance_true_values.h"
#include "support/block.h"

namespace Zel::Test {
namespace {

using Metrology::PI;
using testing::DoubleNear;
using testing::Pointwise;

struct TrueValues : Block
{
    const CAD::GpsBaseTolerance& check(const char* kind, const TraitMap& arguments)
    {
        const Step& step = execute(kind, with({{"zone_type", "planar"}, {"datum_direction", 1}}, arguments));
        if (!step.errors.empty())
            throw Exception(step.errors.front().text);
        return dynamic_cast<const CAD::GpsBaseTolerance&>(*step.element);
    }

    std::vector<double> positions(const TraitMap& arguments)
    {
        const auto& position = check("position", with({{"datum_system", "A|B|C"}}, arguments));
        return {position.tedDistance(0), position.tedDistance(1), position.tedDistance(2)};
    }
};

TEST_F(TrueValues, TheDerivedAngleIsTheOneThatTheElementHas)
{
    const Vector slant(std::sin(0.3), 0, std::cos(0.3));
    const Points along = {{0, 0, 0}, 10 * slant, 20 * slant};
    add("Rod", Shape::Line, along, slant);
    add("Rod reversed", Shape::Line, along, -slant);

    const std::tuple<const char*, const char*, int, double> cases[] = {
        {"Ramp", "A", 1, 0.5},
        {"Ramp", "Pin", 1, PI / 2 - 0.5},
        {"Rod", "A", 1, PI / 2 - 0.3},
        {"Rod reversed", "Pin", 1, 0.3},
        {"Ramp", "A|B", 1, -0.5},
        {"Rod", "A|B", 1, PI / 2 - 0.3},
        {"Rod reversed", "A|B", 1, PI / 2 - 0.3},
        {"C", "A|B", 2, -PI / 2},
    };
    for (const auto& [name, datums, direction, angle] : cases) {
        SCOPED_TRACE(std::string(name) + " to " + datums);
        const char* zone = name[1] == 'o' ? "circular" : "planar";
        const auto& angularity = check("angularity", {{"gdat_element", name},
                                                      {"datum_system", datums},
                                                      {"datum_direction", direction},
                                                      {"zone_type", zone}});
        EXPECT_NEAR(std::remainder(angularity.tedAngle(0) - angle, PI), 0, 1e-7);
        EXPECT_NEAR(readingOf(angularity, FIRST)->value, 0, 1e-6);
    }
}

TEST_F(TrueValues, PositionsAreTheDrawingsAndOnlyThoseThatApply)
{
    const TraitMap bore = {{"gdat_element", "Bore compared"}, {"zone_type", "circular"}};
    const std::pair<TraitMap, std::vector<double>> cases[] = {
        {bore, {0, -20, -30}},
        {with(bore, {{"zone_type", "planar"}, {"datum_direction", 2}}), {0, -20, 0}},
        {with(bore, {{"datum_system", "A|B"}}), {-13, -20, 0}},
        {with(bore, {{"true_position_2", 7}}), {0, 7, 0}},
        {{{"gdat_element", "Ball"}, {"zone_type", "spherical"}}, {-40, -30, -50}},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_THAT(positions(arguments), Pointwise(DoubleNear(1e-6), expected));
}

TEST_F(TrueValues, OneThatTheZoneReadsButThatCannotBeDerivedIsMissing)
{
    struct Boxless : CAD::ComparisonElement
    {
        using ComparisonElement::ComparisonElement;
        bool getBoundingBox(const StageIdentifier&, CAD::BoundingBoxType_t, CAD::ContextCS_t,
                            Box3d*) const override
        {
            return false;
        }
    };
    project.add(std::make_unique<Boxless>(stages, "Boxless", &element("Bore nominal"), &element("Bore")));

    const auto missing = [](const char* name) {
        return Texts{"- argument command argument '" + std::string(name) + "' is missing"};
    };
    const TraitMap bore = {{"gdat_element", "Boxless"},
                           {"zone_type", "circular"},
                           {"datum_system", "A|B|C"},
                           {"datum_direction", 1}};
    const TraitMap ramp = with(bore, {{"gdat_element", "Ramp"}, {"zone_type", "planar"}});
    const std::tuple<const char*, TraitMap, Texts> cases[] = {
        {"position", with(bore, {{"zone_type", "planar"}, {"datum_direction", 3}}),
         missing("true_position_3")},
        {"position", bore, missing("true_position_2")},
        {"position", with(bore, {{"true_position_3", -30}}), {}},
        {"position",
         with(bore, {{"gdat_element", "Ball"}, {"zone_type", "spherical"}, {"datum_system", "Rim"}}),
         missing("true_position_1")},
        {"angularity", ramp, missing("true_angle")},
        {"angularity", with(ramp, {{"true_angle", 0.5}}), {}},
    };
    for (const auto& [kind, arguments, recorded] : cases) {
        const Step& step = execute(kind, arguments);
        EXPECT_EQ(entries(step.errors), recorded) << kind;
        EXPECT_EQ(std::isnan(valueOf(step)), !recorded.empty()) << kind;
    }
}

TEST_F(TrueValues, AStageThatFailsDoesNotSpoilThoseOfTheOthers)
{
    execute("datum_system", {{"name", "In one stage"}, {"inclusion", false}, {"datum_1", "Once"}});
    project.setCurrentStage(SECOND);

    for (const auto& [name, datums] : {std::pair("Ball", "In one stage"), {"Ball", "Once"}, {"Once", "A"}}) {
        const Step& step = execute("position", {{"gdat_element", name},
                                                {"zone_type", "planar"},
                                                {"datum_system", datums},
                                                {"datum_direction", 1}});
        EXPECT_NEAR(valueOf(step, FIRST), 0, 1e-6) << name << " from " << datums;
    }
}

TEST_F(TrueValues, NoDirectionIsReadPastTheEndOfTheList)
{
    struct Short : CAD::GpsDatumSystemActual
    {
        using GpsDatumSystemActual::GpsDatumSystemActual;
        bool getNumberOfDirections(unsigned* count) const override { return (*count = 2) != 0; }
        bool getNumberOfPlanes(unsigned* count) const override { return (*count = 3) != 0; }
    } system(stages, {}, false);
    system.set1stDatumFromElement(stages, &element("A"), false, PI / 4, NominalState_t::Actual, nullptr);

    using namespace MCADGps::Tolerance;
    EXPECT_EQ(computeTrueAngle(FIRST, element("Ramp"), system, 0), std::nullopt);
    EXPECT_THAT(computeTruePositions(FIRST, element("Ball"), system, 1, CAD::Gps::DirectionMode_t::None),
                ElementsAre(testing::Optional(DoubleNear(-40, 1e-6)), std::nullopt, std::nullopt));
}

} // namespace
} // namespace Zel::Test
