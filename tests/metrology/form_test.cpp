/*
 * Checks form deviations against values that follow from how the points were drawn. Most tests
 * draw points in simple coordinates, fit them to a feature and pass that feature to the form
 * function, whose zone need not share the fit's position or tilt. The change-rate tests skip the
 * fit: they pass points and a parallel list of deviations directly, and the last one compares the
 * result with an exhaustive search.
 */
#include "workpieces.h"

#include "metrology/form.h"

#include <set>

namespace Metrology::Workpieces {

TEST(Form, PerfectFeaturesGiveZero)
{
    EXPECT_NEAR(flatness(faceA()).value, 0, EXACT);
    EXPECT_NEAR(roundness(measured(Shape::Circle, ring(ORIGIN, 5))), 0, EXACT);
    EXPECT_NEAR(cylindricity(bore(ORIGIN)), 0, EXACT);
    EXPECT_NEAR(straightness(bore(ORIGIN), Zone::Circular), 0, EXACT);
}

TEST(Form, FlatnessFindsTheFewPointsThatMatterInALargeScan)
{
    std::mt19937 random;
    std::uniform_real_distribution<double> between(0, 1);
    // The point at (20, 20) lies inside the triangle of the other three, so no tilt makes the zone
    // thinner than 0.05.
    Points points = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {20, 20, 0.05}};
    while (points.size() < 10'000) {
        const double x = between(random), y = between(random);
        points.push_back({100 * x, 100 * y, 0.01 + 0.03 * x}); // Tilts the fit away from the zone.
    }
    const Feature plane = measured(Shape::Plane, points, Z);
    const Deviations result = flatness(plane);
    EXPECT_NEAR(result.value, 0.05, EXACT);
    // The expected deviations are signed heights from the middle of the zone, z = 0.025, so the
    // points are first taken back through PLACE; point 0 gives -0.025.
    for (std::size_t index = 0; index < points.size(); index += 999)
        EXPECT_NEAR(result.ofPoints[index], (PLACE.inverse() * (*plane.points)[index]).z() - 0.025, EXACT);
}

TEST(Form, RoundZonesAreNotCentredOnTheFit)
{
    // High and low points alternate, which fixes the zone; the arc between them only pulls at the fit.
    const Points section =
        ring(ORIGIN, 10.02, 2) + moved(turn(PI / 2, Z), ring(ORIGIN, 10, 2)) + ring(ORIGIN, 10.019, 7, 1);
    EXPECT_NEAR(roundness(measured(Shape::Circle, section)), 0.02, EXACT);
    const Points wall = section + moved(shift(30 * Z) * turn(2, Z), section);
    EXPECT_NEAR(cylindricity(measured(Shape::Cylinder, wall, Z)), 0.02, EXACT);
}

TEST(Form, StraightnessOfALineIsInSpaceOrWithinItsPlane)
{
    // The third point is off the line through the ends by 0.03 in y and 0.04 in z: √(0.03² +
    // 0.04²) = 0.05 in space, but 0.03 within the plane whose normal is z.
    const Points bow = {{0, 0, 0}, {10, 0.01, 0.01}, {30, 0.03, 0.04}, {100, 0, 0}};
    EXPECT_NEAR(straightness(measured(Shape::Line, bow), Zone::Circular), 0.05, EXACT);
    EXPECT_NEAR(straightness(edge(bow, Z), Zone::Planar), 0.03, EXACT);
    EXPECT_REFUSED(straightness(measured(Shape::Line, bow), Zone::Planar), NoNormal);
    EXPECT_REFUSED(straightness(bore(ORIGIN), Zone::Planar), Undefined);
}

TEST(Form, AnAxisIsTheCentresOfItsRingsOrElseOfTenSlices)
{
    // Ten equal slices of this length would be 5 high and blend the first three rings, hiding the
    // offset of the second.
    const Points rings = ring(ORIGIN, 5) + ring({0.02, 0, 1}, 5) + ring(2 * Z, 5) + ring(50 * Z, 5);
    EXPECT_NEAR(straightness(measured(Shape::Cylinder, rings, Z), Zone::Circular), 0.02, 1e-6);

    Points scan; // Twelve points a slice, each at a height of its own; the fifth slice is set off.
    for (int index = 0; index < 120; ++index)
        scan.push_back(turn(index * 5 * PI / 6, Z) * Vector(5, 0, index * 0.5) +
                       (index / 12 == 4 ? 0.02 : 0) * X);
    EXPECT_NEAR(straightness(measured(Shape::Cylinder, scan, Z), Zone::Circular), 0.02, 1e-4);
}

TEST(ChangeRate, IsTheLargestRangeAroundAnyPointOverTheDiameter)
{
    const Points points = moved(PLACE, grid(ORIGIN, 40 * X, 40 * Y));
    std::vector<double> deviations(points.size());
    deviations[0] = 0.03;   // At (0, 0).
    deviations[12] = -0.02; // At (20, 20): 14.1 from the point between the two.
    // At radius 14 no point reaches both deviations, so the range is 0.03 - 0; at 15 the point at
    // (10, 10) reaches both, giving 0.03 + 0.02.
    EXPECT_NEAR(changeRate(points, deviations, 14), 0.03 / 28, 1e-12);
    EXPECT_NEAR(changeRate(points, deviations, 15), 0.05 / 30, 1e-12);
    EXPECT_REFUSED(changeRate(points, deviations, 0), Undefined);
}

TEST(ChangeRate, NeedsAPointWithAnotherWithinTheRadius)
{
    // Not moved by PLACE, since rounding could push neighbours past the radius of exactly 10,
    // which must still count as within.
    const Points points = grid(ORIGIN, 40 * X, 40 * Y); // exactly 10 apart
    std::vector<double> deviations(points.size());
    deviations[0] = 0.03;
    EXPECT_NEAR(changeRate(points, deviations, 10), 0.03 / 20, 1e-15);
    EXPECT_REFUSED(changeRate(points, deviations, 9.999), Degenerate);
    EXPECT_EQ(changeRate(points, std::vector<double>(points.size()), 10), 0);

    // One point is enough that has another, even where it lies on it.
    EXPECT_NEAR(changeRate({ORIGIN, 100 * X, 100 * X}, {0.5, 0, 0.01}, 1e-6), 0.01 / 2e-6, 1e-6);
    // The radius is taken from a measured point, so 50 does not join points 100 apart, though a
    // ball centred halfway would touch both.
    EXPECT_REFUSED(changeRate({ORIGIN, 100 * X}, {0.5, 0}, 50), Degenerate);
    EXPECT_REFUSED(changeRate({ORIGIN}, {0.5}, 1e6), Degenerate);
}

TEST(ChangeRate, SkipsNoPointThatMatters)
{
    std::mt19937 random;
    std::uniform_real_distribution<double> any(0, 1);
    Points points;
    std::vector<double> deviations;
    for (int count = 0; count < 600; ++count) {
        points.push_back({100 * any(random), 50 * any(random), 5 * any(random)});
        deviations.push_back(0.001 * points.back().x() + 0.02 * any(random));
    }
    // The points fill a box of 100 × 50 × 5, so radius 200 takes in all of them from anywhere.
    for (const double radius : {2, 5, 12, 30, 200}) {
        double range = 0;
        for (const Vector& centre : points) {
            std::set<double> around;
            for (std::size_t index = 0; index < points.size(); ++index)
                if ((points[index] - centre).norm() <= radius)
                    around.insert(deviations[index]);
            range = std::max(range, *around.rbegin() - *around.begin());
        }
        EXPECT_EQ(changeRate(points, deviations, radius), range / (2 * radius)) << radius;
    }
}

} // namespace Metrology::Workpieces
