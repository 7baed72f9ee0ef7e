#include "workpieces.h"

#include "metrology/form.h"
#include "metrology/orientation.h"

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

TEST(Fit, AHintBeyond75DegreesOfEitherSenseIsRefusedUnlessTheElementIsNominal)
{
    // Each element lies along z. A hint within 75° of either sense gives what the exact hint of that
    // sense gives; one further from both is refused, and tells how far.
    const std::pair<Shape, Points> elements[] = {
        {Shape::Plane, grid(ORIGIN, 40 * X, 40 * Y)},
        {Shape::Circle, ring(ORIGIN, 10)},
        {Shape::Line, {ORIGIN, 10 * Z, 20 * Z}},
        {Shape::Cylinder, tube(ORIGIN, 5, 20)},
    };
    const std::pair<double, std::optional<double>> hints[] = {
        {74.9, std::nullopt}, {75.1, 75.1},          {90, 90},
        {104.9, 75.1},        {105.1, std::nullopt}, {150, std::nullopt},
    };
    for (const auto& [shape, points] : elements)
        for (const auto& [degrees, refused] : hints) {
            SCOPED_TRACE(testing::Message() << "shape " << int(shape) << ", " << degrees << "° from z");
            try {
                const Feature hinted = measured(shape, points, turn(degrees * PI / 180, {1, 2, 0}) * Z);
                const Feature exact = measured(shape, points, degrees < 90 ? Z : Vector(-Z));
                EXPECT_FALSE(refused);
                EXPECT_LT((hinted.direction - exact.direction).norm(), EXACT);
                EXPECT_LT((hinted.centre - exact.centre).norm(), EXACT);
                EXPECT_NEAR(hinted.size, exact.size, EXACT);
            } catch (const HintAcrossError& error) {
                EXPECT_EQ(error.reason(), Reason::Degenerate);
                EXPECT_NEAR(error.angle().value_or(NAN) * 180 / PI, refused.value_or(NAN), 1e-9);
            }
        }

    Measurement drawn{Shape::Plane, std::make_shared<const Points>(elements[0].second), X};
    drawn.nominal = true;
    EXPECT_NO_THROW(fit(drawn));
}

TEST(Fit, MinimisesTrueDistancesAndNotAlgebraicOnes)
{
    const Feature circle = measured(Shape::Circle, ring(X, 9) + ring(X, 11), -Z);
    EXPECT_NEAR(circle.size, 20, EXACT);
    EXPECT_LT(offDirection(circle.direction, -Z), EXACT);

    Points shells;
    for (const Vector& direction : {X, Y, Z, Vector(-X), Vector(0, -0.6, 0.8)})
        shells = shells + Points{Y + 9.5 * direction, Y + 10.5 * direction};
    const Feature sphere = measured(Shape::Sphere, shells);
    EXPECT_NEAR(sphere.size, 20, 1e-5);
    EXPECT_LT(offPoint(sphere.centre, Y), 1e-5);
}

TEST(Fit, PartsTheUnequalWallsOfANarrowSlotByARoughNormal)
{
    // Each wall is a plane through its own centroid, of the normal that best fits both, by least squares:
    // for a normal (sin a, 0, cos a), the sum of the squared heights A sin² a + 2 B sin a cos a + C cos² a,
    // least where tan 2a = -2 B / (A - C). The mid-plane lies halfway between the centroids, and the
    // width is their way along the normal.
    const auto expected = [](const Points& low, const Points& high) {
        double a = 0, b = 0, c = 0;
        for (const Points* wall : {&low, &high})
            for (const Vector& point : *wall) {
                const Vector offset = point - centroidOf(*wall);
                a += offset.x() * offset.x();
                b += offset.x() * offset.z();
                c += offset.z() * offset.z();
            }
        const double angle = std::atan2(-2 * b, a - c) / 2;
        const Vector centre = (centroidOf(low) + centroidOf(high)) / 2;
        return std::make_pair(Vector(std::sin(angle), 0, std::cos(angle)), centre);
    };
    const Points few = grid(2 * Z, 150 * X, 20 * Y);
    const Points many = grid(ORIGIN, 200 * X, 20 * Y) + grid(5 * X, 180 * X, 10 * Y);
    const Points manyAbove = moved(shift(2 * Z), many), fewBelow = moved(shift(-2 * Z), few);
    // The many points lie about y = 10, as the few do, so that the normal keeps to x and z.
    const Points centredMany = grid(ORIGIN, 200 * X, 20 * Y) + grid({5, 5, 0}, 180 * X, 10 * Y);
    const Points leaningFew = moved(shift({75, 10, 2}) * turn(0.002, Y) * shift({-75, -10, -2}), few);
    // Scans of 300 and 120 points, wavy along x alone, whose fit a sample of them would not give.
    const auto scan = [](double height, int length, double phase) {
        Points points;
        for (int x = 0; x < length; ++x)
            for (int y = 0; y < 10; ++y)
                points.push_back({x * 5.0, y * 2.0, height + 0.005 * std::sin(x * 0.7 + phase)});
        return points;
    };
    const struct
    {
        const char* name;
        Points low, high;
        Vector rough;
    } cases[] = {
        {"more points below", many, few, {0.2, 0, 1}},
        {"more points below, normal down", many, few, {-0.2, 0, -1}},
        {"more points above, normal 20° off", fewBelow, manyAbove, {std::tan(20 * PI / 180), 0, 1}},
        {"walls 0.002 from parallel", centredMany, leaningFew, {0.2, 0, 1}},
        {"wavy scans", scan(0, 30, 0), scan(2, 12, 1), {0.2, 0, 1}},
    };
    for (const auto& [name, low, high, rough] : cases) {
        SCOPED_TRACE(name);
        const auto [normal, centre] = expected(low, high);
        const Feature pair = measured(Shape::ParallelPlanes, low + high, rough);
        EXPECT_NEAR(pair.size, normal.dot(centroidOf(high) - centroidOf(low)), EXACT);
        EXPECT_LT(offDirection(pair.direction, inSenseOf(rough, normal)), EXACT);
        EXPECT_LT(offPoint(pair.centre, centre), EXACT);
    }
}

TEST(Fit, TheNormalOfParallelPlanesPicksTheNearestWallsWithin45DegreesWhateverTheNoise)
{
    // Walls x = 0 and x = `width` along y, probed in rows of `count` points 10 apart at each depth z, with
    // Gaussian noise of 2 µm. A row may sink by `sink` from the first wall to the second: the rows are walls
    // too, of the normal (sink, 0, width).
    struct Layout
    {
        double width;
        int count;
        std::vector<double> depths;
        double sink = 0;
    };
    const auto probed = [](const Layout& layout, unsigned seed) {
        std::mt19937 random(seed);
        std::normal_distribution<double> noise(0, 0.002);
        Points points;
        for (const double x : {0.0, layout.width})
            for (int y = 0; y < layout.count; ++y)
                for (const double z : layout.depths)
                    points.push_back(Vector(x, 10 * y, z - x / layout.width * layout.sink) +
                                     Vector(noise(random), noise(random), noise(random)));
        return points;
    };
    const Layout slot{12, 4, {3, 9}}, longAndNarrow{5, 21, {3, 9}}, thinInThreeRows{1, 21, {0, 4, 8}};
    const Layout slantedRows{12, 4, {3, 9}, 12 / std::sqrt(3)};
    const Vector slantedRowsNormal = Vector(slantedRows.sink, 0, slantedRows.width).normalized(); // 60° off x
    const struct
    {
        const char* name;
        Layout layout;
        Vector along; ///< the way that the normal is turned from x
        double degrees;
        std::optional<Vector> walls; ///< the exact normal of the walls that it picks; none if it is refused
    } cases[] = {
        {"slot 12 × 30 in two rows", slot, Y, 25, X},
        {"slot 12 × 30 in two rows", slot, Y, 35, X},
        {"slot 12 × 30 in two rows", slot, Y, 44, X},
        {"slot 12 × 30 in two rows", slot, Y, 46, std::nullopt},
        {"slot 12 × 30 in two rows, turned toward its rows", slot, Z, 44, X},
        {"slot 12 × 30 in two rows, turned toward its rows", slot, Z, 46, Z},
        {"slot 5 × 200 in two rows", longAndNarrow, Y, 44, X},
        {"slot 5 × 200 in two rows", longAndNarrow, Y, 46, std::nullopt},
        {"slot 1 × 200 in three rows", thinInThreeRows, Y, 44, X},
        {"slot 1 × 200 in three rows", thinInThreeRows, Z, 44, X},
        {"slot 1 × 200 in three rows", thinInThreeRows, Z, 46, std::nullopt},
        {"rows 60° off the walls", slantedRows, Z, 25, X},
        {"rows 60° off the walls", slantedRows, Z, 35, slantedRowsNormal},
        {"rows 60° off the walls", slantedRows, Z, 75, slantedRowsNormal},
        {"rows 60° off the walls", slantedRows, Z, 106, std::nullopt},
    };
    for (const auto& [name, layout, along, degrees, walls] : cases)
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << name << ", " << degrees << "° off, seed " << seed);
            const Points points = probed(layout, seed);
            const Vector hint = turn(degrees * PI / 180, X.cross(along)) * X;
            std::optional<Feature> hinted;
            try {
                hinted = measured(Shape::ParallelPlanes, points, hint);
            } catch (const HintAcrossError& error) {
                EXPECT_EQ(error.reason(), Reason::Degenerate);
                EXPECT_EQ(error.angle(), std::nullopt);
            }
            EXPECT_EQ(hinted.has_value(), walls.has_value());
            if (!hinted || !walls)
                continue;
            const Feature exact = measured(Shape::ParallelPlanes, points, inSenseOf(hint, *walls));
            EXPECT_EQ(hinted->size, exact.size);
            EXPECT_EQ(hinted->centre, exact.centre);
            EXPECT_EQ(hinted->direction, exact.direction);
            EXPECT_NEAR(hinted->size, *walls == X ? layout.width : 6 * walls->z(), 0.01);
        }

    // A scan of one wall with three points of the other among it: few seeds of the search, if any, lie on
    // the other.
    std::mt19937 random;
    std::normal_distribution<double> noise(0, 0.002);
    Points scan;
    for (int index = 0; index < 2000; ++index) {
        scan.push_back({noise(random), index / 10 * 1.0, index % 10 * 1.0});
        if (index % 700 == 0)
            scan.push_back({5 + noise(random), index / 10 + 0.5, 4.5});
    }
    const Feature hinted = measured(Shape::ParallelPlanes, scan, turn(44 * PI / 180, Z) * X);
    EXPECT_EQ(hinted.size, measured(Shape::ParallelPlanes, scan, X).size);
    EXPECT_NEAR(hinted.size, 5, 0.01);
}

TEST(Fit, ALineFollowsItsPointsAndLiesSquareToItsRoughNormal)
{
    // Along x, bowed by 0.03 within z = 0 and less across it, alike at both ends: its least-squares
    // direction is x. Within its plane, the zone of straightness holds the bow between the line through
    // the ends and (50, 0.03); a zone facing y, square to a datum plane x = 0, holds it too.
    const Points bow = {ORIGIN, {25, 0.01, 0.004}, {50, 0.03, -0.008}, {75, 0.01, 0.004}, 100 * X};
    const DatumFrame side = frameOf({faceC()});
    for (const double degrees : {0, 10, -20, 40, 165, 180}) {
        SCOPED_TRACE(degrees);
        const Vector rough = turn(degrees * PI / 180, Y) * Z;
        const Feature line = edge(bow, rough);
        EXPECT_LT(offDirection(inSenseOf(PLACE.linear() * X, line.direction), X), EXACT);
        EXPECT_LT(offDirection(line.sectionNormal, inSenseOf(rough, Z)), EXACT);
        EXPECT_NEAR(straightness(line, Zone::Planar), 0.03, EXACT);
        EXPECT_NEAR(perpendicularity(line, side, {Zone::Planar}), 0.03, EXACT);
    }
    EXPECT_REFUSED(edge(bow, turn(50 * PI / 180, Y) * Z), Degenerate);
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

TEST(Fit, PointsThatCouldNotFixTheirElementAreRefusedWhateverTheNoise)
{
    // Each layout is measured with Gaussian noise of 2 µm on each coordinate, in several draws. One that
    // exact points could not fix is refused in each, for how its points lie; one that fixes its element is
    // fitted. A layout that is judged against its fit's own scatter is refused with noise of 20 µm too, where
    // no floor would hold it. Three points or a fit that does not settle show no scatter, and walls are as
    // far apart as the noise of one, so those are tried at 2 µm alone.
    using Layout = LayoutError::Layout;
    const auto along = [](const Vector& from, const Vector& step, int count) {
        Points points;
        for (int index = 0; index < count; ++index)
            points.push_back(from + index * step);
        return points;
    };
    const auto generators = [&](double radius, std::vector<double> angles) {
        Points points;
        for (const double angle : angles)
            points = points + along(turn(angle, Z) * (radius * X), 2.5 * Z, 8);
        return points;
    };
    Points cap = {10 * Z};
    for (const double height : {9.0, 9.5})
        cap = cap + ring(height * Z, std::sqrt(100 - height * height), 8);
    const Points rowsOnEachWall = along(5 * Z, 5 * Y, 6) + along({10, 0, 5}, 5 * Y, 6);
    const Points rowsOnOneWall = along(2 * Z, 5 * Y, 6) + along(8 * Z, 5 * Y, 6);
    const struct
    {
        const char* name;
        Shape shape;
        Points drawn;
        Vector hint;
        std::optional<Layout> refused;
        double size = 0; ///< of one that is kept
        bool rough = false;
    } cases[] = {
        {"a cylinder on one generator", Shape::Cylinder, generators(10, {0}), Z, Layout::Line, 0, true},
        {"a cylinder on two opposite generators", Shape::Cylinder, generators(10, {0, PI}), Z, Layout::Plane},
        {"a cylinder in one ring", Shape::Cylinder, ring(ORIGIN, 10), Z, Layout::Ring, 0, true},
        {"a circle of three collinear points", Shape::Circle, along(ORIGIN, 5 * X, 3), Z, Layout::Line},
        {"a circle of eight points along 5 mm", Shape::Circle, along(ORIGIN, 5.0 / 7 * X, 8), Z, Layout::Line,
         0, true},
        {"a sphere of eight points at one spot", Shape::Sphere, Points(8, 10 * Z), Z, Layout::Spot},
        {"a sphere on its equator", Shape::Sphere, ring(ORIGIN, 10), Z, Layout::Plane},
        {"a line at one spot", Shape::Line, Points(8, ORIGIN), X, Layout::Spot, 0, true},
        {"a plane along one line", Shape::Plane, along(ORIGIN, 5 * X, 8), Z, Layout::Line, 0, true},
        {"a plane at one spot", Shape::Plane, Points(8, ORIGIN), Z, Layout::Spot, 0, true},
        {"parallel planes, one row on each wall", Shape::ParallelPlanes, rowsOnEachWall, X, Layout::Plane},
        {"parallel planes, one wall in two rows", Shape::ParallelPlanes, rowsOnOneWall, X, Layout::Plane},
        {"a plane in a strip 0.5 × 50", Shape::Plane, along(ORIGIN, 5 * X, 11) + along(0.5 * Y, 5 * X, 11), Z,
         std::nullopt},
        {"a plane of three points", Shape::Plane, {ORIGIN, 30 * X, 20 * Y}, Z, std::nullopt},
        {"a circle over 30°", Shape::Circle, ring(ORIGIN, 10, 8, PI / 6), Z, std::nullopt, 20},
        {"a sphere cap 1 mm high", Shape::Sphere, cap, Z, std::nullopt, 20},
        {"a cylinder on three generators", Shape::Cylinder, generators(10, {0, 2 * PI / 3, 4 * PI / 3}), Z,
         std::nullopt, 20},
        {"a cylinder in two rings", Shape::Cylinder, ring(ORIGIN, 10) + ring(10 * Z, 10), Z, std::nullopt,
         20},
        {"parallel planes in two rows on each wall", Shape::ParallelPlanes,
         rowsOnOneWall + moved(shift(10 * X), rowsOnOneWall), X, std::nullopt, 10},
    };
    for (const auto& [name, shape, drawn, hint, refused, size, rough] : cases)
        for (unsigned draw = 0; draw < (rough ? 16 : 8); ++draw) {
            const double noise = draw < 8 ? 0.002 : 0.02;
            SCOPED_TRACE(testing::Message() << name << ", noise " << noise << ", draw " << draw % 8);
            std::mt19937 random(draw);
            std::normal_distribution<double> scatter(0, noise);
            Points points = drawn;
            for (Vector& point : points)
                point += Vector(scatter(random), scatter(random), scatter(random));
            try {
                const Feature fitted = measured(shape, points, hint);
                EXPECT_FALSE(refused);
                // A narrow arc knows its size and plane least, but it knows them.
                EXPECT_NEAR(fitted.size, size, 0.05 * size);
                if (shape != Shape::Sphere) {
                    EXPECT_LT(offDirection(inSenseOf(PLACE.linear() * hint, fitted.direction), hint), 0.05);
                }
            } catch (const LayoutError& error) {
                EXPECT_EQ(error.reason(), Reason::Degenerate);
                EXPECT_EQ(error.layout(), refused.value_or(Layout(-1)));
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
        }

    // Rough enough to look thick, two rows are still two parallel lines, and one wall is still one: no walls,
    // whatever normal they settle to and however the noise splits them.
    for (const auto& [name, rows] :
         {std::pair("a row on each wall", rowsOnEachWall), std::pair("one wall in two rows", rowsOnOneWall)})
        for (const double noise : {0.01, 0.02})
            for (unsigned draw = 0; draw < 16; ++draw) {
                SCOPED_TRACE(testing::Message() << name << ", noise " << noise << ", draw " << draw);
                std::mt19937 random(draw);
                std::normal_distribution<double> scatter(0, noise);
                Points points = rows;
                for (Vector& point : points)
                    point += Vector(scatter(random), scatter(random), scatter(random));
                EXPECT_REFUSED(measured(Shape::ParallelPlanes, points, X), Degenerate);
            }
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
