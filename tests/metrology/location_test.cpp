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

TEST(Position, OfTwoTurnsThatFitTheOneWithTheSmallerZoneCounts)
{
    // The plane may turn to x = 30, which least squares prefers but which needs 0.04, or to y = 30.
    Points wire;
    for (int index = 0; index < 6; ++index)
        wire.push_back({index == 2 ? 30.04 : 30, index % 2 ? 30.018 : 29.982, 5.0 * index});
    const DatumFrame flange = frameOf({faceA(), bore(ORIGIN)});
    EXPECT_NEAR(position(measured(Shape::Line, wire), flange, zone(Zone::Planar, 1), 30 * Y), 0.036, EXACT);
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
