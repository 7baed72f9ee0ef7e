/*
 * Builds datum frames from made-up workpieces and checks what they fix: directions with their
 * sources, planes, the origin, and the shifts and turns that stay free. Datums are added one by
 * one, and their order matters, because an earlier datum limits what a later one can still stop.
 * Features made with measured lie moved by PLACE, so a plane or origin has to be compared with
 * that placement in mind. The tests go on from exact shapes to redundant, inverted, noisy and
 * ambiguous datums.
 */
#include "workpieces.h"

#include "metrology/orientation.h"
#include "metrology/target.h"

namespace Metrology::Workpieces {

TEST(DatumFrame, DatumsGiveDirectionsPlanesAndFreeMotions)
{
    const Feature rim = measured(Shape::Line, {{0, 3, 0}, {40, 3, 0}}, X);
    const struct
    {
        // The rows with 0.4 and 0.6 lie on either side of the distance from which an offset
        // counts: at 0.4 the point is taken as on the axis, and the turn stays free.
        const char* name;
        // An offset runs from the earlier datum to the later one: an axis at the origin and then
        // one at 30 x fix x, while a point at 30 x and then that axis fix -x. A third direction
        // that no datum gives is the cross product of the first two, as in z × y = -x.
        std::vector<Feature> datums;
        std::vector<Vector> directions;
        std::size_t planes;
        // Motions left of the six of a free part. A plane stops one shift and two turns and leaves
        // 2 and 1; a point stops the three shifts alone and leaves 0 and 3.
        int shifts, turns;
    } cases[] = {
        {"plane", {faceA()}, {Z}, 1, 2, 1},
        {"axis", {bore(ORIGIN)}, {Z}, 3, 1, 1},
        {"point", {spot(X)}, {}, 3, 0, 3},
        {"two planes", {faceA(), faceB()}, {Z, Y}, 2, 1, 0},
        {"three planes", {faceA(), faceB(), faceC()}, {Z, Y, X}, 3, 0, 0},
        {"two planes, point", {faceA(), faceB(), spot(X)}, {Z, Y, -X}, 3, 0, 0},
        {"plane, line", {faceA(), rim}, {Z, X, Y}, 3, 1, 0},
        {"plane, bore", {faceA(), bore(X)}, {Z}, 3, 0, 1},
        {"plane, two bores", {faceA(), bore(X), bore({1, 30, 7})}, {Z, Y, -X}, 3, 0, 0},
        {"axis, point on it", {bore(ORIGIN), spot({0.1, 0, 50})}, {Z}, 3, 0, 1},
        {"axis, point 0.4 off it", {bore(ORIGIN), spot({0.4, 0, 50})}, {Z}, 3, 0, 1},
        {"axis, point 0.6 off it", {bore(ORIGIN), spot({0.6, 0, 50})}, {Z, X, Y}, 3, 0, 0},
        {"point, axis", {spot(30 * X), bore(ORIGIN)}, {Z, -X, -Y}, 3, 0, 0},
        {"two parallel axes", {bore(ORIGIN), bore(30 * X)}, {Z, X, Y}, 3, 1, 0},
        {"two points 0.6 apart", {spot(ORIGIN), spot(0.6 * X)}, {X}, 3, 0, 1},
        {"axis, side", {bore(9 * Y), faceB()}, {Z, Y, -X}, 3, 1, 0},
        {"three points", {spot(ORIGIN), spot(9 * X), spot({4, 9, 0})}, {X, Y, Z}, 3, 0, 0},
    };
    for (const auto& [name, datums, directions, planes, shifts, turns] : cases) {
        SCOPED_TRACE(name);
        const DatumFrame frame = frameOf(datums);
        EXPECT_EQ(frame.planeCount(), planes);
        EXPECT_EQ(frame.freedom().shiftCount(), shifts);
        EXPECT_EQ(frame.freedom().turnCount(), turns);
        ASSERT_EQ(frame.fixedDirectionCount(), directions.size());
        for (std::size_t index = 0; index < directions.size(); ++index)
            EXPECT_LT(offDirection(frame.direction(index).vector, directions[index]), EXACT);
    }
}

TEST(DatumFrame, TheWayBetweenTwoCentresIsAnAxisAndTheWayFromAnAxisIsAnOffset)
{
    // The way between two centres is an axis. The way from an earlier axis or centre to a later one is an
    // offset, which an orientation takes as the normal of a plane.
    using Source = DatumFrame::Source;
    const struct
    {
        const char* name;
        std::vector<Feature> datums;
        std::vector<Source> sources;
    } cases[] = {
        {"two points", {spot(ORIGIN), spot(9 * X)}, {Source::Axis}},
        {"three points",
         {spot(ORIGIN), spot(9 * X), spot({4, 9, 0})},
         {Source::Axis, Source::Offset, Source::CrossProduct}},
        {"axis, point",
         {bore(ORIGIN), spot({30, 0, 4})},
         {Source::Axis, Source::Offset, Source::CrossProduct}},
        {"point, axis", {spot(30 * X), bore(ORIGIN)}, {Source::Axis, Source::Offset, Source::CrossProduct}},
        {"plane, two bores",
         {faceA(), bore(X), bore({1, 30, 7})},
         {Source::Plane, Source::Offset, Source::CrossProduct}},
    };
    for (const auto& [name, datums, sources] : cases) {
        SCOPED_TRACE(name);
        const DatumFrame frame = frameOf(datums);
        ASSERT_EQ(frame.fixedDirectionCount(), sources.size());
        for (std::size_t index = 0; index < sources.size(); ++index)
            EXPECT_EQ(frame.direction(index).source, sources[index]) << index;
    }

    // Both bores lean by 0.001 over their length of 20. Along the way between two points, a planar zone
    // has no side.
    const DatumFrame points = frameOf({spot(ORIGIN), spot(40 * Z)});
    const double lean = 20 * std::sin(0.001);
    EXPECT_NEAR(parallelism(bore(9 * X, turn(0.001, Y)), points, {Zone::Circular}), lean, EXACT);
    EXPECT_REFUSED(parallelism(bore(9 * X), points, {Zone::Planar}), Undefined);
    EXPECT_NEAR(perpendicularity(bore(9 * Z, turn(PI / 2 + 0.001, Y)), points, {Zone::Planar}), lean, EXACT);
}

TEST(DatumFrame, ADatumThatStopsNoMotionIsNotTaken)
{
    DatumFrame planes = frameOf({faceA()});
    // Tilted by 0.1 rad, the face still counts as parallel to faceA, so it would stop only what
    // that one has stopped: add returns false and the frame keeps its one datum.
    EXPECT_FALSE(planes.add({face(9 * Z, turn(0.1, X) * Y, X)}));
    EXPECT_EQ(planes.datumCount(), 1u);
    EXPECT_FALSE(frameOf({bore(ORIGIN)}).add({bore({0.1, 0, 50})}));
    EXPECT_FALSE(frameOf({bore(ORIGIN)}).add({bore(0.4 * X)}));
    EXPECT_FALSE(frameOf({spot(ORIGIN)}).add({spot(0.4 * X)}));
    EXPECT_FALSE(frameOf({faceB(), faceC()}).add({bore({9, 9, 0})}));

    // With the limit lowered to 0.05, the same tilt of 0.1 is a direction of its own, and the face
    // is taken.
    DatumFrame strict(0.05);
    strict.add({faceA()});
    EXPECT_TRUE(strict.add({face(9 * Z, turn(0.1, X) * Y, X), DatumMode::Geometry}));
}

TEST(DatumFrame, FittingTouchesTheMaterialAndGeometryAveragesIt)
{
    // The bump lies over the middle, so it lifts the average plane without tilting it: 0.026 over
    // 26 points is 0.001. A plane that touches the material rests on the bump, at 0.026.
    const Feature bumped = measured(Shape::Plane, grid(ORIGIN, 40 * X, 40 * Y) + Points{{20, 20, 0.026}}, Z);
    // Over its height of 40 the face drifts by 0.04 in y. Touching gives the outermost 0.04,
    // averaging the middle 0.02.
    const Feature leaning = face(ORIGIN, Z + 0.001 * Y, X);
    // Two rings about x = 0 and one about 0.03. The average weighs them 2 to 1 and gives 0.01; the
    // fitted cylinder, held upright by faceA, lies midway between the outermost rings at 0.015,
    // however many rings share a place.
    const Feature hole =
        measured(Shape::Cylinder, ring(ORIGIN, 5) + ring(ORIGIN, 5) + ring({0.03, 0, 20}, 5), Z, true);

    EXPECT_LT(offPoint(frameOf({bumped, leaning, faceC()}).origin(), {0, 0.04, 0.026}), EXACT);
    EXPECT_LT(offPoint(frameOf({bumped, leaning, faceC()}, DatumMode::Geometry).origin(), {0, 0.02, 0.001}),
              EXACT);
    EXPECT_NEAR((PLACE.inverse() * frameOf({faceA(), hole}).origin()).x(), 0.015, EXACT);
    EXPECT_NEAR((PLACE.inverse() * frameOf({faceA(), hole}, DatumMode::Geometry).origin()).x(), 0.01, 1e-5);
}

TEST(DatumFrame, ADatumPlaneOnAnExactGridLiesAlikeHoweverThePartLies)
{
    // Where only the heights of an exact grid scatter, planes that tilt apart can differ in width by less
    // than rounding: moved, the part could take another.
    std::mt19937 random(1);
    // The standard fixes the sequence of mt19937 but not the results of the library's
    // distributions, so dividing the 32-bit draw by 2^32 gives the same part with every library: a
    // number from 0 to just below 1.
    const auto unit = [&] { return random() / 4294967296.0; };
    const double width = 20 + 80 * unit(), depth = 20 + 80 * unit(), scatter = 0.001 + 0.01 * unit();
    Points face, wall;
    for (const Vector& point : grid(ORIGIN, width * X, depth * Y))
        face.push_back(point + scatter * (2 * unit() - 1) * Z);
    for (const Vector& point : grid(5 * Z, width * X, depth * Z))
        wall.push_back(point + scatter * (2 * unit() - 1) * Y);

    const auto datumsOf = [](const Feature& face, const Feature& wall) {
        return frameOf({face, wall}).datums();
    };
    const auto drawn = [](const Points& points, const Vector& normal) {
        return fit({Shape::Plane, std::make_shared<const Points>(points), normal});
    };
    const std::vector<Feature> unmoved = datumsOf(drawn(face, Z), drawn(wall, -Y));
    const std::vector<Feature> placed =
        datumsOf(measured(Shape::Plane, face, Z), measured(Shape::Plane, wall, -Y));
    for (std::size_t index = 0; index < 2; ++index)
        for (const Vector& corner : grid(ORIGIN, width * X, depth * Y) + grid(5 * Z, width * X, depth * Z))
            EXPECT_NEAR(Flat(unmoved[index]).gapTo(corner).distance,
                        Flat(placed[index]).gapTo(PLACE * corner).distance, EXACT);
}

TEST(DatumFrame, OfZonesAsNarrowADatumPlaneTakesTheOneNearestTheFit)
{
    // Heights in whole micrometres: the fit does not lean along the rows, and zones that lean either way
    // along them by up to 1.4e-5 rad are as narrow, to a part in 1e10.
    const int heights[5][5] = {
        {4, -1, -5, 5, -2}, {3, 3, 4, 1, -2}, {-1, 3, -2, 2, 0}, {3, -3, -4, 2, 3}, {2, -4, 3, 3, 1},
    };
    Points face;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            face.push_back({95.0 * row / 4, 90.0 * column / 4, heights[row][column] / 1000.0});

    const Feature unmoved =
        frameOf({fit({Shape::Plane, std::make_shared<const Points>(face), Z})}).datums()[0];
    const Feature placed = frameOf({measured(Shape::Plane, face, Z)}).datums()[0];
    // The row sums 1, 9, 2, 1 and 5, weighted from -2 to 2, add up to 0, so a least-squares plane
    // has no slope along x. The datum plane has to share that, although zones that lean are as
    // narrow.
    EXPECT_NEAR(unmoved.direction.x(), 0, 1e-12);
    for (const Vector& corner : grid(ORIGIN, 95 * X, 90 * Y))
        EXPECT_NEAR(Flat(unmoved).gapTo(corner).distance, Flat(placed).gapTo(PLACE * corner).distance, EXACT);
}

TEST(DatumFrame, InvertReversesTheDirectionThatTheDatumFixes)
{
    DatumFrame frame = frameOf({faceA()});
    // After a plane square to z, a bore along z fixes only a position. It has no direction to
    // reverse, so inverting is refused, and the frame stays usable for the plain add that follows.
    EXPECT_REFUSED(frame.add({bore(ORIGIN), DatumMode::Fitting, true}), Undefined);
    frame.add({bore(ORIGIN)});
    frame.add({bore(30 * X), DatumMode::Fitting, true});
    EXPECT_LT(offDirection(frame.direction(1).vector, -X), EXACT);
    EXPECT_LT(offDirection(frame.direction(2).vector, -Y), EXACT);
    EXPECT_EQ(frame.direction(2).source, DatumFrame::Source::CrossProduct);
}

TEST(DatumFrame, InclusionLeavesTheTurnThatOnlyAnOffsetWouldStop)
{
    // Inclusion needs an axis and a point beside it, in either order. A point on the axis has no
    // offset to it, and it does not apply to the pairs with a plane.
    EXPECT_TRUE(inclusionApplies(bore(ORIGIN), spot(30 * X)));
    EXPECT_TRUE(inclusionApplies(spot(30 * X), bore(ORIGIN)));
    EXPECT_FALSE(inclusionApplies(bore(ORIGIN), spot(30 * Z)));
    EXPECT_FALSE(inclusionApplies(bore(9 * Y), faceB()));
    EXPECT_FALSE(inclusionApplies(faceA(), bore(ORIGIN)));

    DatumFrame frame = frameOf({bore(ORIGIN)});
    frame.add({spot({30, 0, 4}), DatumMode::Fitting, false, true});
    // The bore leaves a shift and a turn. The point stops the shift and sets the origin to its
    // height of 4, but its offset of 30 does not stop the turn, as it would without the last flag.
    EXPECT_EQ(frame.freedom().count(), 1);
    EXPECT_LT(offPoint(frame.origin(), 4 * Z), EXACT);
}

/// A face of 40 × 40 whose normal lies `angle` from z, towards y, with 2 µm of noise on each coordinate.
Feature noisyFace(double angle, unsigned seed)
{
    std::mt19937 draw(seed);
    std::normal_distribution<double> noise(0, 0.002);
    const Vector v = std::cos(angle) * Y - std::sin(angle) * Z;
    Points points = grid({0, 0, 10}, 40 * X, 40 * v);
    for (Vector& point : points)
        point += Vector(noise(draw), noise(draw), noise(draw));
    return measured(Shape::Plane, points, X.cross(v));
}

TEST(DatumFrame, ADatumAsNearParallelAsSquareToAnEarlierOneIsRefusedWhateverTheNoise)
{
    enum class Taken { Square, Redundant, Refused };
    const struct
    {
        double degrees;
        Taken taken;
    } cases[] = {{30, Taken::Redundant},
                 {44, Taken::Redundant},
                 {45, Taken::Refused},
                 {46, Taken::Square},
                 {60, Taken::Square}};
    for (const auto& [degrees, taken] : cases)
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << degrees << "° seed " << seed);
            DatumFrame frame = frameOf({faceA()});
            const Feature face = noisyFace(degrees * PI / 180, seed);
            ASSERT_GT(face.play, 0);
            // The play that the noise causes stays below half a degree, so the faces at 44° and
            // 46°, a whole degree from the tie, are decided, and only 45° is open.
            ASSERT_LT(face.play, 0.5 * PI / 180);
            if (taken == Taken::Refused) {
                EXPECT_TRUE(frame.tieOf(face));
                EXPECT_THROW(frame.add({face}), Error);
                EXPECT_EQ(frame.datumCount(), 1);
                continue;
            }
            EXPECT_FALSE(frame.tieOf(face));
            EXPECT_EQ(frame.add({face}), taken == Taken::Square);
            if (taken == Taken::Square) {
                const Vector square = frame.direction(1).vector;
                // The frame keeps the part of the normal that lies across z, so faces at 46° and
                // at 60° both give y, up to noise; the sign is left open.
                EXPECT_LT(std::min(offDirection(square, Y), offDirection(square, -Y)), 1e-3);
            }
        }
}

} // namespace Metrology::Workpieces
