/*
 * Checks that a datum system refuses a datum whose direction disagrees with its nominal, and where
 * the limit lies. The fixture adds elements that point the opposite way to the block's own, and
 * the first test pairs them with nominals. The second test turns a plane and an axis step by step
 * about the Y axis and runs a datum system for each angle. Both compare the entries of the
 * executed step, where one entry per stage means a refusal.
 */
#include "support/block.h"

namespace Zel::Test {
namespace {

struct NominalSense : Block
{
    NominalSense()
    {
        // These points lie in the plane of A, but the normal is +Z where the nominal side of A is
        // -Z. Only the sense differs, so a refusal cannot come from the position of the points.
        add("A into the material", Shape::Plane, grid({0, 0, 0}, {100, 0, 0}, {0, 60, 0}), {0, 0, 1});
        compare("A compared against its sense", &element("A nominal"), &element("A into the material"));
        add("Bore from below", Shape::Cylinder, rings(30.03, 20.04, 10.04, {8, 13, 18}), {0, 0, -1}, true);
        add("Rim from below", Shape::Circle, rings(30, 20, 12, {20}), {0, 0, -1});
    }
};

TEST_F(NominalSense, ADatumFacingAwayFromItsNominalSideIsRefusedInEveryStage)
{
    const Texts refused = {"1 0004", "2 0004"};
    // The nominal can come from a datum_n_nominal argument or from a comparison element, and both
    // routes must refuse. The last two rows mark what is still accepted: a circle, which serves as
    // a centre and so ignores its direction, and a plane that is tilted by 29 degrees.
    const std::tuple<const char*, TraitMap, Texts> cases[] = {
        {"a plane against its nominal counterpart",
         {{"datum_1", "A into the material"}, {"datum_1_nominal", "A nominal"}},
         refused},
        {"a plane against its comparison's nominal side",
         {{"datum_1", "A compared against its sense"}},
         refused},
        {"a second datum, an axis",
         {{"datum_1", "A compared"}, {"datum_2", "Bore from below"}, {"datum_2_nominal", "Bore nominal"}},
         refused},
        {"a centre, which has no sense",
         {{"datum_1", "A compared"}, {"datum_2", "Rim from below"}, {"datum_2_nominal", "Rim nominal"}},
         {}},
        {"a plane 29 degrees from its nominal counterpart",
         {{"datum_1", "Top"}, {"datum_1_nominal", "Ramp nominal"}},
         {}},
    };
    for (const auto& [what, datums, errors] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(entries(execute("datum_system", with({{"inclusion", false}}, datums)).errors), errors);
    }
}

/// Which sense of a datum lying nearly across its nominal side is nearer is the noise's to decide; so from
/// 75° off, in either sense, the datum is refused as one that faces away. An axis without a `direction`
/// takes its nominal's sense, and is refused alike.
TEST_F(NominalSense, ADatumLyingNearlyAcrossItsNominalSideIsRefusedInEveryStage)
{
    // Turns about the Y axis through the origin, so the points and the normal computed below stay
    // consistent for the same angle.
    const auto turned = [](const Points& points, double degrees) {
        const Eigen::AngleAxisd turn(degrees * Metrology::PI / 180, Vector::UnitY());
        Points result;
        for (const Vector& point : points)
            result.push_back(turn * point);
        return result;
    };
    const Points face = grid({0, 0, 0}, {100, 0, 0}, {0, 60, 0});
    const Points axis = rings(0, 0, 10, {8, 13, 18});
    const Texts refused = {"1 0004", "2 0004"};
    // The errors listed here are those of the plane, whose normal gives it a sense: from 75.1
    // degrees onwards it is refused, up to 150. The axis has its own expectation at the end of the
    // loop.
    const std::tuple<double, Texts> cases[] = {
        {0, {}},          {74.9, {}},       {75.1, refused}, {90, refused},
        {104.9, refused}, {105.1, refused}, {150, refused},
    };
    for (const auto& [degrees, errors] : cases) {
        SCOPED_TRACE(degrees);
        // The angle goes into the element names, because each round adds a new plane and a new
        // axis to the same project and names must not clash.
        const QString name = QString::number(degrees);
        const Vector normal =
            Eigen::AngleAxisd(degrees * Metrology::PI / 180, Vector::UnitY()) * Vector(0, 0, -1);
        add("Face " + name, Shape::Plane, turned(face, degrees), normal);
        EXPECT_EQ(entries(execute("datum_system", {{"inclusion", false},
                                                   {"datum_1", "Face " + name},
                                                   {"datum_1_nominal", "A nominal"}})
                              .errors),
                  errors);

        // Built without a direction, unlike the plane above, so the nominal decides the sense.
        // Both stages get the same points and must therefore give the same entries.
        project.add(makeFittingElement(stages, "Axis " + name,
                                       {{Shape::Cylinder, nullptr, std::nullopt, std::nullopt, true},
                                        {{FIRST, std::make_shared<Points>(turned(axis, degrees))},
                                         {SECOND, std::make_shared<Points>(turned(axis, degrees))}}}));
        // An axis with no sense of its own is never more than 90 degrees from its nominal. At
        // 105.1 degrees it is 74.9 degrees off the other way round and accepted, while the plane
        // is refused; at 104.9 it is 75.1 off and refused.
        EXPECT_EQ(entries(execute("datum_system", {{"inclusion", false},
                                                   {"datum_1", "Axis " + name},
                                                   {"datum_1_nominal", "Bore nominal"}})
                              .errors),
                  degrees > 75 && degrees < 105 ? refused : Texts{});
    }
}

} // namespace
} // namespace Zel::Test
