/*
 * Checks how a tolerance gets its true angle and true positions from the element and datum system
 * when no value is given, and when a value that can't be derived is reported as a missing
 * argument. Some cases run a whole command on the block's elements and read the stored values or
 * recorded errors; others call the deriving functions directly with frames, boxes or a checker
 * that the test steers. Elements and datum systems must be in the project before a case names
 * them. Distances carry a sign: Ball lies at -40, -30 and -50 from A, B and C.
 */
#include "elements/free_forms.h"
#include "mcad_gdat_tolerance_calculation.h"
#include "mcad_gdat_tolerance_true_values.h"
#include "support/block.h"
#include "support/steerable_checker.h"

namespace Zel::Test {
namespace {

using Metrology::PI;
using testing::DoubleNear;
using testing::Pointwise;

struct TrueValues : Block
{
    // Runs the command with a planar zone in direction 1 unless `arguments` says otherwise: in
    // `with`, the second map wins over the first.
    const CAD::GpsBaseTolerance& check(const char* kind, const TraitMap& arguments)
    {
        const Step& step = execute(kind, with({{"zone_type", "planar"}, {"datum_direction", 1}}, arguments));
        // Without the throw, a failed command would show up only as wrong numbers; this way the
        // first error's text appears in the test's failure.
        if (!step.errors.empty())
            throw Exception(step.errors.front().text);
        // Casting to a reference throws std::bad_cast if the command produced something other than
        // a tolerance.
        return dynamic_cast<const CAD::GpsBaseTolerance&>(*step.element);
    }

    // Gives the three distances that the tolerance ends up with, whether they were derived, given
    // or left at 0.
    std::vector<double> positions(const TraitMap& arguments)
    {
        const auto& position = check("position", with({{"datum_system", "A|B|C"}}, arguments));
        return {position.tedDistance(0), position.tedDistance(1), position.tedDistance(2)};
    }
};

TEST_F(TrueValues, TheDerivedAngleIsTheOneThatTheElementHas)
{
    // The rod leans 0.3 from z towards x, so it makes 0.3 with an axis along z and PI / 2 - 0.3
    // with a plane across z. The reversed rod has the same points and differs only in its
    // direction.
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
        // Both rods have 'o' as their second letter and take a circular zone. For the one-letter
        // name C, index 1 is the terminating zero, so it takes a planar one like Ramp.
        const char* zone = name[1] == 'o' ? "circular" : "planar";
        const auto& angularity = check("angularity", {{"gdat_element", name},
                                                      {"datum_system", datums},
                                                      {"datum_direction", direction},
                                                      {"zone_type", zone}});
        // Turning a line or plane by PI leaves it as it was, so angles are compared modulo PI. For
        // C, a result of PI / 2 would pass too, as it differs from -PI / 2 by exactly PI.
        EXPECT_NEAR(std::remainder(angularity.tedAngle(0) - angle, PI), 0, 1e-7);
        EXPECT_NEAR(readingOf(angularity, FIRST)->value, 0, 1e-6);
    }
}

TEST_F(TrueValues, PositionsAreTheDrawingsAndOnlyThoseThatApply)
{
    // Which distances apply depends on the zone: a circular one in direction 1 takes the second
    // and third, a planar one in direction 2 only the second, a spherical one all three. A single
    // given distance also ends the deriving of the others: with true_position_2 at 7, the third is
    // 0 instead of -30.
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

/// A datum system of the elements given, whose freedom can be made unknown.
struct SteerableFrame : CAD::GpsDatumSystemActual
{
    // The datums are set in order, as many as the list holds. An empty list leaves a frame without
    // any datum, which the test below uses as a system with no planes.
    SteerableFrame(const StageVector& stages, const std::vector<const CAD::Element*>& datums)
        : GpsDatumSystemActual(stages, {}, false)
    {
        const auto actual = NominalState_t::Actual;
        CAD::DatumSystemErrors failed;
        if (datums.size() > 0)
            set1stDatumFromElement(stages, datums[0], false, PI / 4, actual, &failed);
        if (datums.size() > 1)
            set2ndDatumFromElement(stages, datums[1], false, false, actual, &failed);
        if (datums.size() > 2)
            set3rdDatumFromElement(stages, datums[2], false, actual, &failed);
    }

    bool getDoF(DegreesOfFreedom_t* freedom) const override
    {
        // With `hasFreedom` off, the call fails before the base class is asked, and `freedom` is
        // left unwritten.
        return hasFreedom && GpsDatumSystemActual::getDoF(freedom);
    }

    bool hasFreedom = true;
};

struct Boxless : CAD::ComparisonElement
{
    using ComparisonElement::ComparisonElement;
    bool getBoundingBox(const StageIdentifier&, CAD::BoundingBoxType_t, CAD::ContextCS_t,
                        Box3d*) const override
    {
        // The failure leaves the caller's box untouched, so an element of this type has no place
        // that could be measured from the datum planes.
        return false;
    }
};

/// Gives a box, but one that holds nothing.
struct EmptyBox : CAD::ComparisonElement
{
    using ComparisonElement::ComparisonElement;
    bool getBoundingBox(const StageIdentifier&, CAD::BoundingBoxType_t, CAD::ContextCS_t,
                        Box3d* box) const override
    {
        *box = Box3d();
        // Success with a default-constructed box: a caller that looks only at the return value
        // would compute with a box that has no extent. The test below expects the same missing
        // values as for Boxless.
        return true;
    }
};

// Tells 0 from missing. 0 is the answer when the frame has no planes, can't tell its freedom or
// leaves every turn free; the box is then not needed, as the Rim case with Boxless shows. Missing
// means that the frame fixes the direction but the distance could not be found.
TEST_F(TrueValues, AFrameThatFixesNoDirectionPlacesTheElementOnItsOrigin)
{
    project.add(std::make_unique<Boxless>(stages, "Boxless", &element("Ramp nominal"), &element("Ramp")));
    project.add(std::make_unique<EmptyBox>(stages, "Empty box", &element("Ramp nominal"), &element("Ramp")));
    SteerableFrame planes(stages, {&element("A"), &element("B"), &element("C")});
    SteerableFrame freedomUnknown(stages, {&element("A"), &element("B"), &element("C")});
    freedomUnknown.hasFreedom = false;
    const SteerableFrame none(stages, {});
    const SteerableFrame rim(stages, {&element("Rim")});
    const SteerableFrame once(stages, {&element("Once")});

    const std::optional<double> missing;
    // The tuples hold references to the frames, which lets the table mix SteerableFrame with the
    // system declared above; the frames must therefore outlive it.
    const std::tuple<const char*, const CAD::GpsDatumSystem&, const char*, StageIdentifier,
                     std::array<std::optional<double>, 3>>
        cases[] = {
            {"three planes", planes, "Ball", FIRST, {-40, -30, -50}},
            {"no planes to count", none, "Ball", FIRST, {0, 0, 0}},
            {"no freedom to tell", freedomUnknown, "Ball", FIRST, {0, 0, 0}},
            {"every turn free", rim, "Ball", FIRST, {0, 0, 0}},
            {"every turn free, no box", rim, "Boxless", FIRST, {0, 0, 0}},
            {"no box", planes, "Boxless", FIRST, {missing, missing, missing}},
            {"an empty box", planes, "Empty box", FIRST, {missing, missing, missing}},
            {"no frame in the stage", once, "Ball", SECOND, {missing, 0, 0}},
        };
    for (const auto& [frame, system, name, stage, expected] : cases) {
        const auto derived = MCADGps::Tolerance::computeTruePositions(stage, element(name), system, 1,
                                                                      CAD::Gps::DirectionMode_t::None);
        for (std::size_t index = 0; index < derived.size(); ++index) {
            EXPECT_EQ(derived[index].has_value(), expected[index].has_value()) << frame << ", " << index;
            // EXPECT_EQ lets the test go on after a mismatch, so both optionals are checked before
            // they are dereferenced.
            if (derived[index] && expected[index]) {
                EXPECT_NEAR(*derived[index], *expected[index], 1e-6) << frame << ", " << index;
            }
        }
    }
}

TEST_F(TrueValues, OneIsMissingOnlyWhereTheFrameFixesDirectionsAndTheUserCanGiveIt)
{
    // Made from the bore but without a box, so that its distances can't be derived and have to be
    // asked for.
    project.add(std::make_unique<Boxless>(stages, "Boxless", &element("Bore nominal"), &element("Bore")));
    CAD::Element& drawnBall = add("Ball nominal", Shape::Sphere, ballPoints());
    drawnBall.setNominalState(NominalState_t::Nominal);
    compare("Ball compared", &drawnBall, &element("Ball"));
    const Points top = grid({0, 0, 20}, {100, 0, 0}, {0, 60, 0});
    project.add(std::make_unique<Surface>(
        stages, "Skin",
        MeasuredPoints{{FIRST, std::make_shared<Points>(top)}, {SECOND, std::make_shared<Points>(top)}},
        std::vector<Metrology::Triangle>()));
    // Measured in the second stage only, the counterpart to Once.
    project.add(makeFittingElement(
        stages, "Later",
        {{Shape::Plane, nullptr, Vector(0, 0, 1)}, {{SECOND, std::make_shared<Points>(top)}}}));
    execute("datum_system",
            {{"name", "First only"}, {"inclusion", false}, {"datum_1", "A"}, {"stages", QStringList{"1"}}});

    // An entry starts with its stage number, or with "-" when it belongs to the command as a
    // whole, as a missing argument does.
    const auto missing = [](const char* name) {
        return Texts{"- argument command argument '" + std::string(name) + "' is missing"};
    };
    const Texts invalidCombination = {"1 0010", "2 0010"};
    const TraitMap bore = {{"gdat_element", "Boxless"},
                           {"zone_type", "circular"},
                           {"datum_system", "A|B|C"},
                           {"datum_direction", 1}};
    const TraitMap ball = with(bore, {{"gdat_element", "Ball"}, {"zone_type", "spherical"}});
    const TraitMap ramp = with(bore, {{"gdat_element", "Ramp"}, {"zone_type", "planar"}});
    // The empty value replaces the A|B|C inherited from `bore`, so the nominal side of the
    // comparison serves as the datum system.
    const auto nominalBall = with(
        ball,
        {{"gdat_element", "Ball compared"}, {"datum_system", {}}, {"use_nominal_for_datum_system", true}});
    const auto rim = with(bore, {{"gdat_element", "Bore"}, {"datum_system", "Rim"}});
    // Later and Once are measured in no stage together: each is blamed where it is missing, as it is
    // prepared and again as it is checked, and Once's frame in the second stage.
    const auto later = with(ramp, {{"gdat_element", "Later"}});
    const Texts apart = {"2 0013", "1 0013", "1 0013", "2 0004"};
    // Leaves the value of a case unchecked; whether there is a value at all is still tested in the
    // loop.
    const std::optional<double> any;
    // Where every stage fails on a cause of its own, that is what is reported, and nothing is missing.
    const std::tuple<const char*, TraitMap, Texts, std::optional<double>> cases[] = {
        {"position", with(bore, {{"zone_type", "planar"}, {"datum_direction", 3}}),
         missing("true_position_3"), any},
        {"position", bore, missing("true_position_2"), any},
        {"position", with(bore, {{"true_position_2", -20}, {"true_position_3", -30}}), {}, 0.1},
        {"position", with(ball, {{"datum_system", "Rim"}}), {}, 60},
        {"position", rim, {}, valueOf(execute("position", with(rim, {{"true_position_2", 0}})))},
        {"position", with(rim, {{"zone_type", "spherical"}}), invalidCombination, any},
        // About Pin, which turns the frame about its axis at (70, 20), the bore lies 39.97 from it.
        {"position",
         with(rim, {{"datum_system", "Pin"}, {"true_position_2", 40}, {"true_position_3", 0}}),
         {},
         2 * (40 - std::hypot(39.97, 0.04))},
        {"position", nominalBall, {}, 0},
        {"position", with(bore, {{"datum_system", {}}, {"use_nominal_for_datum_system", true}}), {}, any},
        {"angularity", ramp, missing("true_angle"), any},
        {"angularity", with(ramp, {{"true_angle", 0.5}}), {}, any},
        {"angularity", with(ramp, {{"datum_system", "Ball"}}), invalidCombination, any},
        {"position", with(bore, {{"gdat_element", "Skin"}}), {"1 0002", "2 0002"}, any},
        {"position", with(bore, {{"zone_type", "spherical"}}), invalidCombination, any},
        {"angularity", with(ramp, {{"zone_type", "circular"}}), invalidCombination, any},
        {"position", with(later, {{"datum_system", "Once"}}), apart, any},
        {"angularity", with(later, {{"datum_system", "Once"}}), apart, any},
        {"position", with(later, {{"datum_system", "First only"}}), {"1 0013", "1 0013", "2 0014"}, any},
    };
    // Of several missing positions only the first is reported: the circular bore lacks the second
    // and third, but the error names true_position_2. With -20 and -30 given, the bore is off by
    // 0.03 and 0.04, that is by 0.05, and the position value is twice that, 0.1.
    for (const auto& [kind, arguments, recorded, value] : cases) {
        const Step& step = execute(kind, arguments);
        EXPECT_EQ(entries(step.errors), recorded) << kind;
        // The value is NaN exactly when errors are expected, so a failed step can't pass with a
        // leftover number.
        EXPECT_EQ(std::isnan(valueOf(step)), !recorded.empty()) << kind;
        if (value) {
            EXPECT_NEAR(valueOf(step), *value, 1e-6) << kind;
        }
    }
}

TEST_F(TrueValues, ACheckWithoutADatumSystemTakes0)
{
    using namespace MCADGps::Tolerance;
    SteerableChecker checker;
    checker.abilities = {CAD::Gps::ABILITY_ZONE_PLANAR | CAD::Gps::ABILITY_TRUE_POSITIONS, 1};
    CAD::GpsPosition result(stages, "Without datums");
    // Starts the angle at 1, so that the 0 expected below proves that the calculation overwrote
    // it.
    result.setTedAngle(0, 1);
    const CommandParameters run = recalculation(&result, {{"gdat_element", "Ramp"}});

    EXPECT_TRUE(calculateTolerance(&result, run, ZoneMode::Planar, &checker,
                                   readGdatElement<CAD::Gps::Traits::Position>));
    EXPECT_THAT(entries(run), testing::Each(testing::Not(testing::StartsWith("-")))); // the stages' own
    EXPECT_THAT(
        (std::array{result.tedAngle(0), result.tedDistance(0), result.tedDistance(1), result.tedDistance(2)}),
        ElementsAre(0, 0, 0, 0));
}

TEST_F(TrueValues, AStageThatFailsDoesNotSpoilThoseOfTheOthers)
{
    // Once lacks a measurement in the second stage, which is made current here. The cases put the
    // failure in the datum system, in the element used as datum and in the checked element itself;
    // the first stage must still give 0.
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

// The frame claims three planes but only two directions, and only A is set. Directions count from
// 1, so 0 gives no angle, and of the positions only the first, -40, is found.
TEST_F(TrueValues, NoDirectionIsReadPastTheEndOfTheList)
{
    struct Short : CAD::GpsDatumSystemActual
    {
        using GpsDatumSystemActual::GpsDatumSystemActual;
        // Assigns the count and returns true, as 2 is not 0.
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
