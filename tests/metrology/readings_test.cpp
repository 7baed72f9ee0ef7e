#include "workpieces.h"

#include "metrology/location.h"
#include "metrology/orientation.h"

#include <functional>

namespace Metrology::Workpieces {
namespace {

using Kind = ReadingTie::Kind;

std::optional<ReadingTie> tieIn(const std::function<double()>& check)
{
    try {
        check();
    } catch (const TieError& error) {
        EXPECT_EQ(error.reason(), Reason::Undefined);
        return error.tie();
    }
    return std::nullopt;
}

/// A face of 40 × 20, square to the plane of z and `normal`, which lies `angle` from z towards `away`.
Points slope(double angle, const Vector& away)
{
    const Vector normal = std::cos(angle) * Z + std::sin(angle) * away.normalized();
    const Vector u = Z.cross(normal).normalized();
    return grid({60, 60, 40}, 40 * u, 20 * normal.cross(u));
}

/// A hole whose axis lies `angle` from z towards x, probed in one ring about (50, 30, 10).
Points hole(double angle)
{
    return moved(shift({50, 30, 10}) * turn(angle, Y), ring(ORIGIN, 5));
}

/// A line along z that bows 0.05 towards x at its middle.
const Points POST = {{60, 60, 2}, {60, 60, 12}, {60.05, 60, 22}, {60, 60, 32}, {60, 60, 42}};

} // namespace

TEST(Readings, TwoThatLieAsNearTheElementAreRefusedWhateverTheNoiseAndOneThatLiesNearerIsKept)
{
    const DatumFrame three = frameOf({faceA(), faceB(), faceC()}), two = frameOf({faceA(), faceB()});
    const auto degrees = [](double angle) { return angle * PI / 180; };
    const Vector wall = turn(degrees(30), Z) * X;
    const Callout planar{Zone::Planar}, alongB{Zone::Planar, Standard::Iso, 1}, circular{Zone::Circular};
    const Vector truePosition(11, 30, 0); ///< 1 mm off along z, which only a zone along x reads

    const struct
    {
        const char* name;
        std::function<double(unsigned seed)> check;
        std::optional<std::array<std::size_t, 2>> tie; ///< the directions of the two readings, if refused
        Kind kind;
        double value = 0, within = 0; ///< where it is kept
    } cases[] = {
        // Square to b, its own normal, a face lies 90° from the orientations square to a and to c.
        {"a face square to b along b",
         [&](unsigned seed) {
             const Feature side = measured(Shape::Plane, noisy(grid({10, 50, 2}, 90 * X, 6 * Z), seed), Y);
             return perpendicularity(side, three, alongB);
         },
         std::array<std::size_t, 2>{0, 2}, Kind::SquareTo},
        {"a wall 30° from c, square to a",
         [&](unsigned seed) {
             const Points drawn = grid({60, 20, 5}, 40 * Z.cross(wall), 20 * Z);
             return perpendicularity(measured(Shape::Plane, noisy(drawn, seed), wall), three, planar);
         },
         std::nullopt, Kind::SquareTo, 40 * std::sin(degrees(30)), 0.02},
        // Held parallel to a plane, an axis along a lies 90° from both lines of the plane's frame that it
        // could
        // be held to, but its planar zone faces a either way.
        {"a bore along a, parallel to the planes of a",
         [&](unsigned seed) {
             const Feature upright =
                 measured(Shape::Cylinder, noisy(tube({50, 30, 0}, 5, 20), seed), Z, true);
             return parallelism(upright, three, planar);
         },
         std::nullopt, Kind::SquareTo, 20, 0.02},
        // At 30° to a, turned about b towards x or about c towards −y.
        {"a slope midway between the turns about b and c",
         [&](unsigned seed) {
             const Feature midway = measured(Shape::Plane, noisy(slope(degrees(30), X - Y), seed), {});
             return angularity(midway, three, planar, degrees(30));
         },
         std::array<std::size_t, 2>{1, 2}, Kind::SquareTo},
        {"a slope turned about b",
         [&](unsigned seed) {
             const Feature turned = measured(Shape::Plane, noisy(slope(degrees(30), X), seed), {});
             return angularity(turned, three, planar, degrees(30));
         },
         std::nullopt, Kind::SquareTo, 0, 0.02},
        // In a frame of two planes a circular zone runs along a, or along the line where a and b meet.
        {"a hole 45° between a and where a and b meet",
         [&](unsigned seed) {
             const Feature tilted = measured(Shape::Circle, noisy(hole(degrees(45)), seed), {}, true);
             return position(tilted, two, circular, truePosition);
         },
         std::array<std::size_t, 2>{0, 2}, Kind::Along},
        {"a hole 40° from a",
         [&](unsigned seed) {
             const Feature tilted = measured(Shape::Circle, noisy(hole(degrees(40)), seed), {}, true);
             return position(tilted, two, circular, truePosition);
         },
         std::nullopt, Kind::Along, 0, 0.03},
        {"a hole 50° from a",
         [&](unsigned seed) {
             const Feature tilted = measured(Shape::Circle, noisy(hole(degrees(50)), seed), {}, true);
             return position(tilted, two, circular, truePosition);
         },
         std::nullopt, Kind::Along, 2, 0.03},
        // A line along a, in a plane square to a, faces b or c.
        {"a post whose plane lies midway between b and c",
         [&](unsigned seed) { return perpendicularity(edge(noisy(POST, seed), X + Y), three, planar); },
         std::array<std::size_t, 2>{1, 2}, Kind::Facing},
        {"a post that faces c",
         [&](unsigned seed) {
             return perpendicularity(edge(noisy(POST, seed), turn(degrees(70), Z) * X), three, planar);
         },
         std::nullopt, Kind::Facing, 0.05, 0.015},
        {"a post that faces b",
         [&](unsigned seed) {
             return perpendicularity(edge(noisy(POST, seed), turn(degrees(20), Z) * X), three, planar);
         },
         std::nullopt, Kind::Facing, 0, 0.015},
    };
    for (const auto& [name, check, tie, kind, value, within] : cases)
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << name << ", seed " << seed);
            const std::optional<ReadingTie> found = tieIn([&] { return check(seed); });
            if (!tie) {
                ASSERT_FALSE(found);
                EXPECT_NEAR(check(seed), value, within);
                continue;
            }
            ASSERT_TRUE(found);
            EXPECT_EQ(found->kind, kind);
            EXPECT_EQ(found->directions, *tie);
            EXPECT_GT(found->play, 0);
            EXPECT_LE(std::abs(found->angles[0] - found->angles[1]), 2 * found->play);
        }
}

} // namespace Metrology::Workpieces
