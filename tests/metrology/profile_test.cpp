/*
 * Checks the signed distance from a point to a mesh, and the surface and line profiles. The
 * profile tests take points that lie 0.01 or less off the drawn shape, displace them by a known
 * motion and expect the fit to undo just the part of it that the datums leave free. What the
 * datums hold stays in the reading, which is twice the largest remaining distance. The last test
 * counts the points that such a fit needs.
 */
#include "workpieces.h"

#include "metrology/profile.h"

namespace Metrology::Workpieces {
namespace {

/// Three faces of a block that meet at the origin, with the material towards +x, +y and +z.
Mesh corner()
{
    // The corners of each triangle run counterclockwise seen from outside: 80y × 100x points to
    // −z, away from the material. Swapping two indices would flip the sign of the distances.
    return {{ORIGIN, 100 * X, 80 * Y, 60 * Z}, {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}}};
}

/// Points on those faces, 0.01 outside and inside, so that no motion improves on a zone of 0.02.
Points skin()
{
    Points points;
    // The outside points come first, so the last point of the result is 0.01 inside the face x =
    // 0. A test below relies on that.
    for (const double outside : {0.01, -0.01})
        points = points + grid({5, 5, -outside}, 40 * X, 20 * Y) + grid({5, -outside, 5}, 30 * X, 20 * Z) +
                 grid({-outside, 5, 5}, 20 * Y, 10 * Z);
    return points;
}

// Makes the datum frame of the drawing, one exact plane through the origin for each normal. The
// planes must come in the order of the measured datums; no normals give an empty frame.
DatumFrame drawnFrame(const std::vector<Vector>& normals)
{
    DatumFrame frame;
    for (const Vector& normal : normals)
        frame.add({exactPlane(ORIGIN, normal)});
    return frame;
}

} // namespace

TEST(Mesh, DistancesAreSignedAndToTheNearestFaceEdgeOrCorner)
{
    // Positive is outside the material. In turn, the nearest place is in the face z = 0, in the
    // face y = 0, on the edge along x, at the corner in the origin, and at the corner 100x, from
    // which (3, 0, −4) is 5 away.
    const std::pair<Vector, double> cases[] = {
        {{10, 10, -2}, 2}, {{10, 1, 3}, -1}, {{10, -3, -4}, 5}, {{-1, -2, -2}, 3}, {{103, 0, -4}, 5}};
    for (const auto& [point, distance] : cases)
        EXPECT_NEAR(corner().gapTo(point).distance, distance, EXACT) << point.transpose();

    // Past a knife edge, one of the two faces has the point behind it.
    const Mesh knife({ORIGIN, 9 * Y, {-9, 0, 1}, {-9, 0, -1}}, {{0, 1, 2}, {1, 0, 3}});
    // The nearest place is (0, 1, 0) on the edge, at a distance of 5. The point is in front of one
    // face and behind the other, so the sign cannot be taken from either face alone.
    for (const double side : {3, -3})
        EXPECT_NEAR(knife.gapTo({4, 1, side}).distance, 5, EXACT);

    EXPECT_REFUSED(Mesh({ORIGIN, X, Y}, {{0, 1, 3}}), Degenerate);
    EXPECT_REFUSED(Mesh({ORIGIN, X, 2 * X}, {{0, 1, 2}}), Degenerate);
}

TEST(Mesh, LooksBeyondTheNearestBoxes)
{
    Points vertices = {{-1, -1, 2}, {1, -1, 2}, {0, 1, 2}};
    std::vector<Triangle> triangles = {{0, 2, 1}};
    // The origin is inside these boxes, yet the triangles themselves are at least 11 / √3, about
    // 6.4, away. The near triangle is only 2 away although its box does not hold the origin, so a
    // search that stops at the first boxes misses it.
    for (std::size_t far = 1; far <= 30; ++far) { // Each one's box holds the origin.
        const double size = 10.0 + far;
        vertices = vertices + Points{size * X, size * Y, size * Z};
        triangles.push_back({3 * far, 3 * far + 1, 3 * far + 2});
    }
    EXPECT_NEAR(Mesh(vertices, triangles).gapTo(ORIGIN).distance, 2, EXACT);
}

TEST(SurfaceProfile, PointsMoveOnlyAsFarAsTheFrameLetsThem)
{
    const Points points = moved(PLACE * shift({-0.05, -0.03, 0}), skin());
    const Deviations held =
        surfaceProfile(points, corner(), frameOf({faceA(), faceB(), faceC()}), drawnFrame({Z, Y, X}));
    // All three planes hold the part, so the shift of −0.05 along x stays: the outer points are
    // 0.06 out, which doubles to 0.12. The last point was 0.01 inside and ends 0.04 outside.
    // Without c, x is free and y leaves 2 · (0.03 + 0.01) = 0.08; with a alone, both shifts
    // vanish.
    EXPECT_NEAR(held.value, 0.12, EXACT);
    EXPECT_NEAR(held.ofPoints.back(), 0.04, EXACT);
    EXPECT_NEAR(surfaceProfile(points, corner(), frameOf({faceA(), faceB()}), drawnFrame({Z, Y})).value, 0.08,
                EXACT);
    EXPECT_NEAR(surfaceProfile(points, corner(), frameOf({faceA()}), drawnFrame({Z})).value, 0.02, EXACT);
    EXPECT_REFUSED(surfaceProfile(points, corner(), frameOf({faceA()}), drawnFrame({Z, Y})), Undefined);
    // Reversing one normal mirrors the frame, and no rigid motion carries a frame onto its mirror
    // image.
    EXPECT_REFUSED(
        surfaceProfile(points, corner(), frameOf({faceA(), faceB(), faceC()}), drawnFrame({Z, Y, -X})),
        Undefined);
}

TEST(SurfaceProfile, WithoutAFrameThePartMayLieAnywhere)
{
    for (const Motion& motion : {shift({0.1, 0.2, 0}) * turn(0.002, X), PLACE})
        EXPECT_NEAR(surfaceProfile(moved(motion, skin()), corner()).value, 0.02, EXACT);
}

TEST(SurfaceProfile, FacesThatDoNotDecideTheZoneSettleAtTheirFit)
{
    // The bottom is 0.01 in and out, which leaves the two perfect sides free to slide.
    const Points sides = grid({5, 0, 5}, 30 * X, 20 * Z) + grid({0, 5, 5}, 20 * Y, 10 * Z);
    const Points bottom = grid({5, 5, 0.01}, 40 * X, 20 * Y) + grid({5, 5, -0.01}, 40 * X, 20 * Y);
    const Deviations profile = surfaceProfile(moved(shift({0.004, -0.003, 0}), sides + bottom), corner());
    EXPECT_NEAR(profile.value, 0.02, EXACT);
    // The sides are off by 0.004 and 0.003, less than the 0.01 of the bottom, so the zone would be
    // 0.02 even if they stayed there. Only their own distances show that they settled.
    for (std::size_t index = 0; index < sides.size(); ++index)
        EXPECT_NEAR(profile.ofPoints[index], 0, 1e-6);
}

TEST(LineProfile, MovesAndMeasuresWithinTheSectionPlane)
{
    const Points polyline = moved(PLACE, {50 * Y, ORIGIN, 50 * X});
    Points drawn;
    for (const double off : {0.01, -0.01})
        drawn = drawn + Points{{off, 40, 0}, {off, 10, 0}, {10, off, 0}, {40, off, 0}};
    const Points points = moved(PLACE * shift({0, -0.03, 0.1}), drawn);
    // The normal leans from the section's and is not of unit length, and the points lie 0.1 off
    // the plane. Neither may change the reading, whereas a whole unit off the plane is refused
    // below.
    const Vector normal = PLACE.linear() * Vector(0.1, 0, 1);

    EXPECT_NEAR(lineProfile(points, polyline, normal).value, 0.02, EXACT);
    const DatumFrame frame = frameOf({faceA(), faceB()});
    // The polyline already lies at PLACE, as the points do, so one frame serves as both the
    // measured and the drawn one. Plane b holds y, where 0.03 + 0.01 doubles to 0.08.
    const Deviations held = lineProfile(points, polyline, normal, frame, frame);
    EXPECT_NEAR(held.value, 0.08, EXACT);
    EXPECT_NEAR(held.ofPoints.back(), 0.04, EXACT);
    EXPECT_REFUSED(lineProfile(moved(PLACE * shift(Z), drawn), polyline, normal), PlanesDiffer);
}

TEST(Profile, NeedsMorePointsThanTheMotionsThatItsFitMayUse)
{
    const Points skinPoints = moved(PLACE * shift({-0.05, -0.03, 0}), skin());
    const Points polyline = moved(PLACE, {50 * Y, ORIGIN, 50 * X});
    const Points edgePoints =
        moved(PLACE * shift({0, -0.03, 0.1}),
              {{0.01, 40, 0}, {0.01, 10, 0}, {10, 0.01, 0}, {40, 0.01, 0}, {-0.01, 40, 0}, {-0.01, 10, 0}});
    // The count must not exceed the number of points. The sections below ask for at most four of
    // their six.
    const auto first = [](const Points& points, std::size_t count) {
        return Points(points.begin(), points.begin() + count);
    };

    using Profile =
        std::function<Deviations(std::size_t, const std::vector<Feature>&, const std::vector<Vector>&)>;
    const Profile ofSurface = [&](std::size_t count, const std::vector<Feature>& datums,
                                  const std::vector<Vector>& drawn) {
        return surfaceProfile(first(skinPoints, count), corner(), frameOf(datums), drawnFrame(drawn));
    };
    // The drawn normals go unused, because the measured frame also stands for the drawn one.
    const Profile ofSection = [&](std::size_t count, const std::vector<Feature>& datums,
                                  const std::vector<Vector>&) {
        const DatumFrame frame = frameOf(datums);
        return lineProfile(first(edgePoints, count), polyline, PLACE.linear() * Z, frame, frame);
    };

    // The datums, the drawn normals of a surface's, and the motions that they leave free.
    const std::tuple<Profile, std::vector<Feature>, std::vector<Vector>, std::size_t> cases[] = {
        {ofSurface, {}, {}, 6},
        {ofSurface, {faceA()}, {Z}, 3},
        {ofSurface, {faceA(), faceB()}, {Z, Y}, 1},
        {ofSurface, {faceA(), faceB(), faceC()}, {Z, Y, X}, 0},
        {ofSection, {}, {}, 3},
        {ofSection, {faceA()}, {}, 3}, // A fixes only what the section's plane does
        {ofSection, {faceB()}, {}, 1}, // the section may only slide along x
        {ofSection, {faceA(), faceB(), faceC()}, {}, 0},
    };
    // As many points as free motions, or fewer, are refused, and one more is enough. With nothing
    // free, the loop runs once and a single point must be accepted.
    for (const auto& [profile, datums, drawn, motions] : cases)
        for (std::size_t count = 1; count <= motions + 1; ++count)
            EXPECT_EQ(refusalOf([&] { return profile(count, datums, drawn); }),
                      count > motions ? std::nullopt : std::optional(Reason::Degenerate))
                << datums.size() << " datums, " << count << " points";
}

} // namespace Metrology::Workpieces
