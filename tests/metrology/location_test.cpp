#include "workpieces.h"

#include "metrology/location.h"

namespace Metrology::Workpieces {
namespace {

Callout zone(Zone shape, std::size_t direction = 0)
{
    return {shape, Standard::Iso, direction};
}

} // namespace

TEST(Position, EachZoneReadsItsOwnTruePositions)
{
    const DatumFrame frame = frameOf({faceA(), faceB(), faceC()});
    const Vector place(30.03, -20.04, 5.12);
    EXPECT_NEAR(position(bore(place), frame, zone(Zone::Planar, 1), {NAN, -20, NAN}), 0.08, EXACT);
    EXPECT_NEAR(position(bore(place), frame, zone(Zone::Circular), {NAN, -20, 30}), 0.1, EXACT);
    EXPECT_NEAR(position(spot(place), frame, zone(Zone::Spherical), {5, -20, 30}), 0.26, EXACT);
    EXPECT_REFUSED(position(spot(place), frame, zone(Zone::Spherical), {5, NAN, 30}), Degenerate);
}

TEST(Position, TwoPlanesLeaveAShiftUnlessTheAxisRunsAlongBoth)
{
    const DatumFrame frame = frameOf({faceA(), faceB()});
    EXPECT_NEAR(position(bore({77, 20.04, 0}), frame, zone(Zone::Circular), {0, 20, 0}), 0.08, EXACT);
    EXPECT_NEAR(position(bore({77, 20.04, 9.03}, turn(PI / 2, Y)), frame, zone(Zone::Circular), {9, 20, 0}),
                0.1, EXACT);
    EXPECT_REFUSED(position(spot(X), frame, zone(Zone::Spherical), ORIGIN), Undefined);
}

TEST(Position, AZoneIsTakenOnlyWithThePlanesThatLocateIt)
{
    // A centre needs two planes for a circular zone and three for a spherical one; an axis needs one. Each
    // zone is twice the distance from the true place (50, 20, 7) of the centre, or of the bore's farthest
    // section, as the bore leans by 0.001 over its length of 20; along a free shift the zone follows.
    const Feature ball = spot({50, 20.03, 7.04}), leaning = bore({50, 20, 0}, turn(0.001, Y));
    const DatumFrame none, one = frameOf({faceA()}), two = frameOf({faceA(), faceB()}),
                           three = frameOf({faceA(), faceB(), faceC()});
    const Vector place(7, 20, 50);
    const struct
    {
        const char* name;
        const Feature& feature;
        Zone zone;
        const DatumFrame& frame;
        double value; ///< NAN where the zone is refused.
    } cases[] = {
        {"centre, circular, one plane", ball, Zone::Circular, one, NAN},
        {"centre, circular, two planes", ball, Zone::Circular, two, 0.06},
        {"centre, circular, three planes", ball, Zone::Circular, three, 0.06},
        {"centre, spherical, two planes", ball, Zone::Spherical, two, NAN},
        {"centre, spherical, three planes", ball, Zone::Spherical, three, 2 * std::hypot(0.03, 0.04)},
        {"axis, circular, no plane", leaning, Zone::Circular, none, NAN},
        {"axis, circular, one plane", leaning, Zone::Circular, one, 20 * std::sin(0.001)},
        {"axis, circular, three planes", leaning, Zone::Circular, three, 2 * 20 * std::sin(0.001)},
    };
    for (const auto& [name, feature, zoneShape, frame, value] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isDefined(Check::Position, zoneShape, feature.shape, &frame), !std::isnan(value));
        if (std::isnan(value))
            EXPECT_REFUSED(position(feature, frame, zone(zoneShape), place), Undefined);
        else
            EXPECT_NEAR(position(feature, frame, zone(zoneShape), place), value, EXACT);
    }
}

TEST(Position, AFreeTurnIsUsedWhereverTheFeatureLies)
{
    const DatumFrame flange = frameOf({faceA(), bore(ORIGIN)}), ball = frameOf({spot(ORIGIN)});
    for (int eighth = 0; eighth < 8; ++eighth) {
        const Vector place = turn(eighth * PI / 4, Z) * (50.02 * X);
        EXPECT_NEAR(position(bore(place), flange, zone(Zone::Circular), {0, 30, 40}), 0.04, EXACT);
        EXPECT_NEAR(position(spot(place), ball, zone(Zone::Spherical), {30, 0, 40}), 0.04, EXACT);
    }
    EXPECT_REFUSED(position(spot(X), frameOf({bore(ORIGIN)}), zone(Zone::Planar), ORIGIN), Undefined);
}

TEST(Position, AZoneThatTheFreeMotionsCarryOntoAnyPlaceIsRefused)
{
    // A turn about a lone centre carries a plane or a line through it onto any other centre, and a plane
    // onto any axis; a turn about an axis and a shift along it carry a plane through the axis, or a line
    // across it, onto any centre. Such a zone would read 0 wherever the element lay. The zones that remain
    // read its distance from the datums: the centre (3, 0, 4) is 5 from the origin, 3 from z and 4 from x.
    // The bore along z at x = 3 is centred at the origin's height, and so are the face and the slot at 5.
    const DatumFrame ball = frameOf({spot(ORIGIN)}),
                     seat = frameOf({measured(Shape::Circle, ring(ORIGIN, 5))}),
                     cup = frameOf({measured(Shape::Sphere, ring(ORIGIN, 5) + Points{5 * Z, -5 * Z})}),
                     shaft = frameOf({bore(ORIGIN)}), pair = frameOf({spot(ORIGIN), spot(50 * X)}),
                     flange = frameOf({faceA(), bore(ORIGIN)}), one = frameOf({faceA()});
    const Vector place(3, 0, 4);
    const Feature centre = spot(place), circle = measured(Shape::Circle, ring(place, 5)),
                  sphere = measured(Shape::Sphere, ring(place, 5) + Points{place + 5 * Z, place - 5 * Z}),
                  axis = bore({3, 0, -10}), plane = face({-20, -20, 5}, X, Y), walls = slot({-20, 5, -10});
    const struct
    {
        const char* name;
        const DatumFrame& frame;
        const Feature& feature;
        Zone zone;
        std::size_t direction;
        bool offered; ///< In some direction of the frame.
        double value; ///< NAN where the zone is refused.
    } cases[] = {
        {"lone centre, centre, planar", ball, centre, Zone::Planar, 0, false, NAN},
        {"lone centre, centre, planar, 3rd", ball, centre, Zone::Planar, 2, false, NAN},
        {"lone centre, centre, circular", ball, centre, Zone::Circular, 0, false, NAN},
        {"lone centre, axis, planar", ball, axis, Zone::Planar, 1, false, NAN},
        {"lone centre, centre, spherical", ball, centre, Zone::Spherical, 0, true, 10},
        {"lone centre, axis, circular", ball, axis, Zone::Circular, 0, true, 6},
        {"lone centre, plane, planar", ball, plane, Zone::Planar, 0, true, 10},
        {"lone centre, walls, planar", ball, walls, Zone::Planar, 0, true, 10},
        {"lone circle, circle, planar", seat, circle, Zone::Planar, 0, false, NAN},
        {"lone circle, sphere, circular", seat, sphere, Zone::Circular, 1, false, NAN},
        {"lone circle, circle, spherical", seat, circle, Zone::Spherical, 0, true, 10},
        {"lone circle, axis, circular", seat, axis, Zone::Circular, 0, true, 6},
        {"lone sphere, axis, planar", cup, axis, Zone::Planar, 0, false, NAN},
        {"lone sphere, sphere, spherical", cup, sphere, Zone::Spherical, 0, true, 10},
        {"lone axis, centre, planar along it", shaft, centre, Zone::Planar, 0, false, NAN},
        {"lone axis, centre, planar through it", shaft, centre, Zone::Planar, 1, false, NAN},
        {"lone axis, centre, circular along it", shaft, centre, Zone::Circular, 0, true, 6},
        {"lone axis, centre, circular across it", shaft, centre, Zone::Circular, 1, true, NAN},
        {"lone axis, centre, spherical", shaft, centre, Zone::Spherical, 0, true, 6},
        {"two centres, centre, planar along them", pair, centre, Zone::Planar, 0, true, 6},
        {"two centres, centre, planar through them", pair, centre, Zone::Planar, 1, true, NAN},
        {"two centres, centre, circular along them", pair, centre, Zone::Circular, 0, true, 8},
        {"two centres, centre, circular across them", pair, centre, Zone::Circular, 1, true, 6},
        {"two centres, centre, spherical", pair, centre, Zone::Spherical, 0, true, 10},
        {"plane and axis, centre, planar along the axis", flange, centre, Zone::Planar, 0, true, 8},
        {"plane and axis, circle, planar through it", flange, circle, Zone::Planar, 2, true, NAN},
        {"plane and axis, circle, circular along it", flange, circle, Zone::Circular, 0, true, 6},
        {"plane and axis, axis, circular along it", flange, axis, Zone::Circular, 0, true, 6},
        {"one plane, centre, planar", one, centre, Zone::Planar, 0, true, 8},
    };
    for (const auto& [name, frame, feature, zoneShape, direction, offered, value] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isDefined(Check::Position, zoneShape, feature.shape, &frame), offered);
        if (std::isnan(value))
            EXPECT_REFUSED(position(feature, frame, zone(zoneShape, direction), ORIGIN), Undefined);
        else
            EXPECT_NO_THROW(
                EXPECT_NEAR(position(feature, frame, zone(zoneShape, direction), ORIGIN), value, 1e-6));
    }
}

TEST(Position, OfTwoTurnsThatFitTheOneWithTheSmallerZoneCounts)
{
    // A wire along z near (30, 30), and a plane 30 from the axis, which may turn to x = 30 or to y = 30.
    // Where the wire's offsets from the plane are centred on it, as all are but the first wire's from
    // x = 30, the zone is twice the largest of them: turning the plane tips one end further out. Least
    // squares turns first to the plane from which the offsets have the smaller root mean square.
    const auto wire = [](const std::vector<double>& x, const std::vector<double>& y) {
        Points points;
        for (std::size_t index = 0; index < x.size(); ++index)
            points.push_back({30 + x[index], 30 + y[index], 5.0 * index});
        return measured(Shape::Line, points);
    };
    const struct
    {
        const char* name;
        Feature wire;
        double value;
    } cases[] = {
        // x = 30 needs 0.04 at a root mean square of 0.015, y = 30 needs 0.036 at 0.018.
        {"the first tried is worse",
         wire({0, 0, 0.04, 0, 0, 0}, {-0.018, 0.018, -0.018, 0.018, -0.018, 0.018}), 0.036},
        // x = 30 needs 0.04 at 0.01, y = 30 needs 0.06 at 0.0156, which could still have been less.
        {"the first tried is better",
         wire({0.02, -0.02, 0, 0, 0, 0, 0, 0}, {0.03, -0.03, 0.005, -0.005, 0.005, -0.005, 0.005, -0.005}),
         0.04},
    };
    const DatumFrame flange = frameOf({faceA(), bore(ORIGIN)});
    for (const auto& [name, wire, value] : cases)
        EXPECT_NEAR(position(wire, flange, zone(Zone::Planar, 1), 30 * Y), value, EXACT) << name;
}

TEST(Position, SettlesInTheCurvedValleyAboutALoneBall)
{
    const Feature wire = measured(Shape::Line, {X, X + 10 * Z}, Z);
    EXPECT_NEAR(position(wire, frameOf({spot(ORIGIN)}), zone(Zone::Circular), -3 * Y), 4, 1e-5);
}

TEST(Concentricity, IsAboutTheDatumItselfAndNotTheOrigin)
{
    const Feature collar = measured(Shape::Circle, ring({10.03, 20.04, 60}, 8));
    const Feature shaft = bore({10, 20, 0});
    for (const DatumFrame& frame : {frameOf({shaft}), frameOf({faceA(), faceB(), shaft}),
                                    frameOf({measured(Shape::Circle, ring({10, 20, 0}, 5))})})
        EXPECT_NEAR(concentricity(collar, frame, zone(Zone::Circular)), 0.1, EXACT);
    EXPECT_REFUSED(concentricity(collar, frameOf({faceA()}), zone(Zone::Circular)), Undefined);
    EXPECT_REFUSED(concentricity(collar, frameOf({shaft}), zone(Zone::Circular, 1)), Undefined);
}

TEST(Symmetry, IsAboutAMidPlaneOrAPlaneThroughAnAxis)
{
    EXPECT_NEAR(symmetry(slot({50, 0.02, 0}), frameOf({slot(ORIGIN)}), zone(Zone::Planar)), 0.04, EXACT);

    // The plane through the axis turns until the near end, at 10, and the far end, at 50, are equally off.
    const Feature keyway = slot({10, 0.03, 0}, turn(1, Z));
    EXPECT_NEAR(symmetry(keyway, frameOf({bore(ORIGIN)}), zone(Zone::Planar)), 0.04, EXACT);
}

} // namespace Metrology::Workpieces
