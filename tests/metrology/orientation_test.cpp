/*
 * Checks orientation readings against zone widths worked out by hand. The tests give features a
 * small known lean or offset from the datums and expect a zone of about the lean times the length.
 * They then vary what else decides a reading: a second datum, the side that a planar zone faces,
 * the standard that picks the points, and callouts that must be refused.
 */
#include "workpieces.h"

#include "metrology/orientation.h"

namespace Metrology::Workpieces {

constexpr Callout PLANAR{Zone::Planar}, CIRCULAR{Zone::Circular};

TEST(Orientation, TheAngleIsToTheDatumPlaneOrAxisForPlanesAndLinesAlike)
{
    const DatumFrame onPlane = frameOf({faceA()}), onAxis = frameOf({bore(ORIGIN)});
    const Feature top = face(30 * Z, X + 0.001 * Z, Y), hole = bore(30 * X, turn(0.001, Y));
    const double lean = 20 * std::sin(0.001);
    EXPECT_NEAR(parallelism(top, onPlane, PLANAR), 0.04, EXACT);
    EXPECT_NEAR(perpendicularity(top, onAxis, PLANAR), 0.04, EXACT);
    EXPECT_NEAR(perpendicularity(hole, onPlane, CIRCULAR), lean, EXACT);
    EXPECT_NEAR(parallelism(hole, onAxis, CIRCULAR), lean, EXACT);

    const Feature slope = face(ORIGIN, turn(-0.501, Y) * X, Y), slant = bore(ORIGIN, turn(0.501, Y));
    EXPECT_NEAR(angularity(slope, onPlane, PLANAR, 0.5), 2 * lean, EXACT);
    EXPECT_NEAR(angularity(slope, onAxis, PLANAR, PI / 2 - 0.5), 2 * lean, EXACT);
    for (const Callout& callout : {PLANAR, CIRCULAR}) {
        EXPECT_NEAR(angularity(slant, onAxis, callout, 0.5), lean, EXACT);
        // The slant is 0.501 from the axis and so π/2 − 0.501 from the plane. Asking for π/2 −
        // 0.502 leaves the same error of 0.001 as asking for 0.5 from the axis.
        EXPECT_NEAR(angularity(slant, onPlane, callout, PI / 2 - 0.502), lean, EXACT);
    }
}

TEST(Orientation, ASecondDatumStopsTheTurnAndSignsTheAngle)
{
    const DatumFrame frame = frameOf({faceA(), faceB()});
    const Feature side = face(ORIGIN, Y + 0.001 * X, Z);
    // The side runs along z, so with a alone the zone turns about z until it fits. With b it must
    // be square to b too, and the lean of 0.001 over 40 shows.
    EXPECT_NEAR(perpendicularity(side, frameOf({faceA()}), PLANAR), 0, EXACT);
    EXPECT_NEAR(perpendicularity(side, frame, PLANAR), 0.04, EXACT);

    // Here b × a is x.
    const Feature slope = face(ORIGIN, turn(0.5, Y) * X, Y);
    EXPECT_NEAR(angularity(slope, frame, PLANAR, 0.5), 0, EXACT);
    // The wrong sign puts the zone a whole radian from the slope.
    EXPECT_NEAR(angularity(slope, frame, PLANAR, -0.5), 40 * std::sin(1), EXACT);
    EXPECT_NEAR(angularity(bore(ORIGIN, turn(PI / 2 + 0.5, Y)), frame, CIRCULAR, 0.5), 0, EXACT);
}

TEST(Orientation, APlanarZoneAlongTheDatumDirectionNeedsASide)
{
    const Points line = {ORIGIN, {0.03, 0.04, 20}};
    const DatumFrame one = frameOf({faceA()}), two = frameOf({faceA(), faceB()});
    // Here the zone faces b and reads the offset of 0.04 along y. The edge below lies in a plane
    // with normal Y, so it is read along x, as 0.03.
    EXPECT_NEAR(perpendicularity(measured(Shape::Line, line), two, PLANAR), 0.04, EXACT);
    EXPECT_NEAR(perpendicularity(edge(line, Y), one, PLANAR), 0.03, 1e-6);
    EXPECT_REFUSED(perpendicularity(measured(Shape::Line, line), one, PLANAR), NoNormal);
    EXPECT_REFUSED(perpendicularity(bore(ORIGIN), one, PLANAR), Undefined);
}

TEST(Orientation, TheStandardChoosesThePoints)
{
    const DatumFrame frame = frameOf({faceA()});
    // The bump is over the middle of the grid, so it lifts a fitted plane without tilting it.
    const Feature bumped = measured(Shape::Plane, grid(9 * Z, 40 * X, 40 * Y) + Points{{20, 20, 9.02}}, Z);
    EXPECT_NEAR(parallelism(bumped, frame, {Zone::Planar, Standard::Asme}), 0.02, EXACT);
    EXPECT_NEAR(parallelism(bumped, frame, {Zone::Planar, Standard::Geometry}), 0, EXACT);

    // The wide top ring is off centre, and the mating cylinder does not reach it.
    const Feature hole =
        measured(Shape::Cylinder, ring(ORIGIN, 5) + ring(10 * Z, 5) + ring({0.03, 0, 20}, 5.05), Z, true);
    // The ring centres lie at x = 0, 0 and 0.03, which a circle of 0.03 just holds.
    EXPECT_NEAR(perpendicularity(hole, frame, {Zone::Circular, Standard::Iso}), 0.03, 1e-6);
    EXPECT_NEAR(perpendicularity(hole, frame, {Zone::Circular, Standard::Asme}), 0, 1e-6);
}

TEST(Orientation, RefusesWhatHasNoMeaning)
{
    EXPECT_REFUSED(parallelism(faceA(), frameOf({faceA()}), CIRCULAR), Undefined);
    EXPECT_REFUSED(parallelism(faceA(), frameOf({spot(X)}), PLANAR), Undefined);
    EXPECT_REFUSED(parallelism(faceA(), frameOf({bore(X)}), (Callout{Zone::Planar, Standard::Iso, 1})),
                   Undefined);
    EXPECT_REFUSED(angularity(faceA(), frameOf({faceA()}), PLANAR, NAN), Degenerate);
}

} // namespace Metrology::Workpieces
