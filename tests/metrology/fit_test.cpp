#include "workpieces.h"

namespace Metrology::Workpieces {

TEST(Fit, FindsAwkwardCylindersWithoutAStart)
{
    Points helix;
    for (int index = 0; index < 40; ++index)
        helix.push_back(turn(0.3 * index, Z) * Vector(10, 0, 0.6 * index));
    const struct
    {
        const char* name;
        double radius;
        Points points;
    } cases[] = {
        {"short and wide", 100, tube(ORIGIN, 100, 2)},
        {"long and thin", 0.4, tube(ORIGIN, 0.4, 400)},
        {"quarter arc", 20, tube(ORIGIN, 20, 30, 6, PI / 2)},
        {"nine points", 10, tube(ORIGIN, 10, 17, 3)},
        {"helix", 10, helix},
    };
    for (const auto& [name, radius, points] : cases) {
        SCOPED_TRACE(name);
        const Feature cylinder = measured(Shape::Cylinder, points);
        EXPECT_NEAR(cylinder.size, 2 * radius, EXACT);
        EXPECT_LT(offDirection(inSenseOf(PLACE.linear() * Z, cylinder.direction), Z), EXACT);
        EXPECT_LT(offPoint(boundingBox(cylinder).center(), centroidOf(points).z() * Z), EXACT);
    }
}

TEST(Fit, TheGivenDirectionGivesTheSenseAndSettlesATie)
{
    const Points corners = ring(ORIGIN, 10, 4) + ring(9 * Z, 10, 4); // A box lies on three cylinders.
    for (const Vector& axis : {Z, Vector(-Z), Vector((X + Y).normalized())})
        EXPECT_LT(
            offDirection(measured(Shape::Cylinder, corners, axis + Vector(0.1, 0, 0.1)).direction, axis),
            EXACT);
}

TEST(Fit, MinimisesTrueDistancesAndNotAlgebraicOnes)
{
    const Feature circle = measured(Shape::Circle, ring(X, 9) + ring(X, 11), -Z);
    EXPECT_NEAR(circle.size, 20, EXACT);
    EXPECT_LT(offDirection(circle.direction, -Z), EXACT);

    Points shells;
    for (const Vector& direction : {X, Y, Z, Vector(-X), Vector(0, -0.6, 0.8)})
        shells = shells + Points{Y + 9 * direction, Y + 11 * direction};
    const Feature sphere = measured(Shape::Sphere, shells);
    EXPECT_NEAR(sphere.size, 20, 1e-5);
    EXPECT_LT(offPoint(sphere.centre, Y), 1e-5);
}

TEST(Fit, PartsTheUnequalWallsOfANarrowSlotByARoughNormal)
{
    const Points walls =
        grid(ORIGIN, 200 * X, 20 * Y) + grid(5 * X, 180 * X, 10 * Y) + grid(2 * Z, 150 * X, 20 * Y);
    const Feature pair = measured(Shape::ParallelPlanes, walls, Vector(0.2, 0, 1));
    EXPECT_NEAR(pair.size, 2, EXACT);
    EXPECT_LT(offDirection(pair.direction, Z), EXACT);
    EXPECT_NEAR((PLACE.inverse() * boundingBox(pair).center()).z(), 1, EXACT);
}

TEST(Fit, RefusesPointsThatDoNotDetermineTheElement)
{
    const Points flat = grid(ORIGIN, 40 * X, 40 * Y);
    Points rough = flat;
    for (std::size_t index = 0; index < rough.size(); ++index)
        rough[index].z() = 0.01 * std::sin(index * index);
    const std::pair<Shape, Points> cases[] = {
        {Shape::Point, {}},
        {Shape::Line, {X, X, X}},
        {Shape::Plane, {X, 2 * X, 3 * X, 4 * X}},
        {Shape::Plane, flat + Points{Vector::Constant(NAN)}},
        {Shape::Plane, flat + Points{1e200 * Z}},
        {Shape::Circle, {X, 2 * X, 3 * X}},
        {Shape::Sphere, ring(ORIGIN, 5)},
        {Shape::Cylinder, {ORIGIN, X, Y, Z}},
        {Shape::Cylinder, ring(ORIGIN, 5)},
        {Shape::ParallelPlanes, rough},
    };
    for (const auto& bad : cases)
        EXPECT_REFUSED(measured(bad.first, bad.second, Z), Degenerate) << "case " << &bad - cases;
    EXPECT_REFUSED(measured(Shape::Plane, flat, ORIGIN), Degenerate);
    EXPECT_REFUSED(exactLine(X, X), Degenerate);
}

TEST(Fit, JoinsTwoFeaturesThatAreInLine)
{
    const Feature axis = commonAxis(bore(0.1 * X), bore(100 * Z - 0.1 * X));
    EXPECT_LT(offPoint(axis.centre, 60 * Z), EXACT);
    EXPECT_LT(offDirection(axis.direction, Vector(-0.2 * 25 / (2500 + 200.0 / 3), 0, 1).normalized()), 1e-6);
    EXPECT_REFUSED(commonAxis(bore(ORIGIN), bore(30 * X)), WrongOrientation);

    const Feature plane = commonMidPlane(slot(0.1 * Y), slot(-0.1 * Y));
    EXPECT_LT(offPoint(frameOf({plane}).origin(), {20, 0, 10}), EXACT);
    EXPECT_LT(offDirection(plane.direction, Y), EXACT);
    EXPECT_REFUSED(commonMidPlane(slot(ORIGIN), slot(ORIGIN, turn(0.5, X))), WrongOrientation);
}

} // namespace Metrology::Workpieces
