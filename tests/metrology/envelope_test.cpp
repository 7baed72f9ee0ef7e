#include "workpieces.h"

#include "metrology/envelope.h"

namespace Metrology::Workpieces {
namespace {

/// Three lobes: 10.02 fits in, 10.08 fits around.
Points lobes(double height)
{
    return ring(height * Z, 5.01, 3) + moved(turn(PI, Z), ring(height * Z, 5.04, 3)) +
           ring(height * Z, 5.03, 5, 1);
}

} // namespace

TEST(Envelope, BonusIsTheWayFromTheEnvelopeToItsMaterialLimit)
{
    const Points caps = {5.01 * Z, -5.01 * Z};
    const Points walls = grid(ORIGIN, 40 * X, 40 * Y) + grid(10.02 * Z, 40 * X, 40 * Y) +
                         grid({-5, -5, 10.08}, 50 * X, 50 * Y);
    const std::pair<Shape, Points> parts[] = {{Shape::Circle, lobes(0)},
                                              {Shape::Sphere, lobes(0) + caps},
                                              {Shape::Cylinder, lobes(0) + lobes(30)},
                                              {Shape::ParallelPlanes, walls}};
    const SizeLimits limits{10, 10.15};
    for (const auto& [shape, points] : parts) {
        SCOPED_TRACE(static_cast<int>(shape));
        const Feature inner = measured(shape, points, Z, true), outer = measured(shape, points, Z);
        EXPECT_NEAR(materialBonus(inner, Material::Maximum, false, limits), 0.02, EXACT);
        EXPECT_NEAR(materialBonus(inner, Material::Least, false, limits), 0.07, EXACT);
        EXPECT_NEAR(materialBonus(outer, Material::Maximum, false, limits), 0.07, EXACT);
        EXPECT_NEAR(materialBonus(outer, Material::Least, false, limits), 0.02, EXACT);
    }
}

TEST(Envelope, ReciprocityLetsTheSizePassOnlyItsOwnLimit)
{
    // The lobed cylinder's inscribed size is 10.02 and its circumscribed 10.08: a bore's mating size and a
    // pin's opposite one are the first. Each bonus is worked out by hand from them; past a limit by 2e-6 is
    // out, by 5e-7 is on it, as rounding leaves a part that is made to it.
    const double out = 2e-6, on = 5e-7;
    const Points points = lobes(0) + lobes(30);
    const Feature lobedBore = measured(Shape::Cylinder, points, Z, true);
    const Feature lobedPin = measured(Shape::Cylinder, points, Z);
    const Feature hole = bore(ORIGIN);
    const std::nullopt_t refused = std::nullopt;
    const struct
    {
        const Feature& part;
        Material material;
        bool reciprocity;
        SizeLimits limits;
        std::optional<double> bonus;
    } cases[] = {
        {hole, Material::Maximum, false, {10, 10.1}, 0},
        {hole, Material::Maximum, false, {10.01, 10.1}, refused},
        {hole, Material::Maximum, true, {10.01, 10.1}, -0.01},
        {hole, Material::Maximum, true, {9.9, 9.99}, refused},
        // The maximum-material limit of a bore is its lower one, of a pin its upper one.
        {lobedBore, Material::Maximum, false, {10.02 - out, 10.1}, out},
        {lobedBore, Material::Maximum, false, {10.02 + on, 10.1}, 0},
        {lobedBore, Material::Maximum, false, {10.02 + out, 10.1}, refused},
        {lobedBore, Material::Maximum, true, {10.02 + out, 10.1}, -out},
        {lobedBore, Material::Maximum, true, {10.07, 10.1}, -0.05},
        {lobedPin, Material::Maximum, false, {9.9, 10.08 + out}, out},
        {lobedPin, Material::Maximum, false, {9.9, 10.08 - on}, 0},
        {lobedPin, Material::Maximum, false, {9.9, 10.08 - out}, refused},
        {lobedPin, Material::Maximum, true, {9.9, 10.08 - out}, -out},
        // The least-material limit of a bore is its upper one, of a pin its lower one.
        {lobedBore, Material::Least, false, {9.9, 10.08 + out}, out},
        {lobedBore, Material::Least, false, {9.9, 10.08 - on}, 0},
        {lobedBore, Material::Least, false, {9.9, 10.08 - out}, refused},
        {lobedBore, Material::Least, true, {9.9, 10.08 - out}, -out},
        {lobedPin, Material::Least, false, {10.02 - out, 10.1}, out},
        {lobedPin, Material::Least, false, {10.02 + on, 10.1}, 0},
        {lobedPin, Material::Least, false, {10.02 + out, 10.1}, refused},
        {lobedPin, Material::Least, true, {10.02 + out, 10.1}, -out},
        // Past the other limit, reciprocity lets nothing pass.
        {lobedBore, Material::Maximum, false, {9.9, 10.02 - on}, 0.12},
        {lobedBore, Material::Maximum, false, {9.9, 10.02 - out}, refused},
        {lobedBore, Material::Maximum, true, {9.9, 10.02 - out}, refused},
        {lobedPin, Material::Maximum, false, {10.08 + on, 10.2}, 0.12},
        {lobedPin, Material::Maximum, true, {10.08 + out, 10.2}, refused},
        {lobedBore, Material::Least, false, {10.08 + on, 10.2}, 0.12},
        {lobedBore, Material::Least, true, {10.08 + out, 10.2}, refused},
        {lobedPin, Material::Least, false, {9.9, 10.02 - out}, refused},
        {lobedPin, Material::Least, true, {9.9, 10.02 - out}, refused},
    };
    for (const auto& [part, material, reciprocity, limits, bonus] : cases) {
        SCOPED_TRACE(testing::Message() << part.inner << ' ' << static_cast<int>(material) << ' '
                                        << reciprocity << ' ' << limits.lower << ' ' << limits.upper);
        double found = NAN;
        EXPECT_EQ(refusalOf([&] { found = materialBonus(part, material, reciprocity, limits); }),
                  bonus ? std::nullopt : std::optional(Reason::SizeOutOfLimits));
        if (bonus) {
            EXPECT_NEAR(found, *bonus, EXACT);
        }
    }
    EXPECT_REFUSED(materialBonus(faceA(), Material::Maximum, true, {9, 11}), Undefined);
}

TEST(Envelope, TheAxisOfATaperedPinDoesNotDependOnWhereItLies)
{
    // Its widest ring lets the envelope rock, between rests whose sizes differ by nanometres.
    std::mt19937 random(369);
    Points pin;
    for (const double height : {0, 15, 30})
        for (const Vector& outwards : ring(ORIGIN, 1))
            pin.push_back(height * Z + (10 + height / 1000 + 0.004 * random() / random.max()) * outwards);

    const Feature here =
        envelope(fit({Shape::Cylinder, std::make_shared<const Points>(pin), {}, Z}), Envelope::Mating);
    const Feature there = envelope(measured(Shape::Cylinder, pin, Z), Envelope::Mating);
    EXPECT_LT(offDirection(there.direction, here.direction), EXACT);
}

TEST(Envelope, ASymmetricPartKeepsItsAxisBetweenTheMirrorImages)
{
    // In an oval bore the envelope grows by sliding to either side, around a tapered pin it shrinks by
    // tipping.
    Points oval = tube(ORIGIN, 5, 20);
    for (Vector& point : oval)
        point.x() *= 1.008;
    const Points taper = ring(ORIGIN, 5) + ring(5 * Z, 5.02) + ring(10 * Z, 5.04);
    Points scan; // A narrow oval bore, densely scanned and slightly tapered.
    for (int height = 0; height <= 24; ++height)
        for (int index = 0; index < 100; ++index) {
            const double angle = 2 * PI * index / 100;
            const double radius = 2 + 0.007 * std::cos(2 * angle) - 0.00002 * height;
            scan.push_back({radius * std::cos(angle), radius * std::sin(angle), 0.5 * height});
        }

    // Each envelope about the middle has the first size; the best one is at least the second better.
    const struct
    {
        Points points;
        bool inner;
        double middle, gain;
    } parts[] = {{oval, true, 10, 1e-5}, {taper, false, 10.08, 1e-6}, {scan, true, 3.98504, 1e-7}};
    for (const auto& [points, inner, middle, gain] : parts) {
        const Feature fitted = measured(Shape::Cylinder, points, Z, inner);
        const Feature mating = envelope(fitted, Envelope::Mating);
        EXPECT_LT(offPoint(mating.centre, centroidOf(points)), 1e-6);
        EXPECT_LT(offDirection(mating.direction, Z), 1e-6);
        EXPECT_TRUE(inner ? mating.size > middle + gain : mating.size < middle - gain) << mating.size;
    }
}

TEST(Envelope, AQuarterArcHasNone)
{
    const Feature arc = measured(Shape::Cylinder, tube(ORIGIN, 5, 20, 8, PI / 2), Z);
    EXPECT_REFUSED(envelope(arc, Envelope::Mating), Degenerate);
    EXPECT_REFUSED(envelope(arc, Envelope::Opposite), Degenerate);
}

TEST(Envelope, IsTheBestOfSeveralThatTouchThreePoints)
{
    const double radii[] = {2, 2.02, 2.06, 2, 2.03, 2.03};
    Points hole = ring(ORIGIN, 1, 6);
    for (std::size_t index = 0; index < hole.size(); ++index)
        hole[index] *= radii[index];

    // The nearest to the fit touches the points 0, 1 and 3, and is 0.0003 smaller.
    const double largest = measured(Shape::Circle, {hole[0], hole[3], hole[4]}).size;
    EXPECT_NEAR(envelope(measured(Shape::Circle, hole, Z, true), Envelope::Mating).size, largest, EXACT);
}

TEST(Envelope, StaysOnWallsThatAreNarrowerThanTheyAreApart)
{
    // Strips that face each other across z, the lower at z = 0, with a few points moved to the given heights.
    // Tilted far enough, or turned across the strips, an envelope around them is narrower, and a try that is
    // pushed aside can slide there. The deciding points lie inside the strips, not on an edge, so that any
    // tilt makes a tenon's envelope wider at first, and a slot's is never wider than where two of them face
    // each other: the size is their distance along z, worked out by hand.
    const struct
    {
        Vector length, width;
        double apart;
        bool inner;
        std::vector<std::pair<int, double>> moved;
        double size;
    } cases[] = {
        {10 * X, 2 * Y, 30, false, {{0, 0.03}, {6, -0.02}}, 30.02},
        {10 * X, 2 * Y, 30, true, {{12, 0.03}, {37, 29.99}, {6, -0.02}}, 29.96},
        {10 * X, Y, 100, false, {{6, -0.02}}, 100.02},
        {10 * X, Y, 100, false, {{12, -0.05}, {31, 99.99}}, 100.05},
        {10 * X, Y, 100, true, {{12, 0.05}, {37, 99.98}}, 99.93},
        {20 * X, 2 * Y, 100, true, {{6, 0.05}}, 99.95},
    };
    for (const auto& [length, width, apart, inner, moved, size] : cases) {
        SCOPED_TRACE(testing::Message() << apart << ' ' << inner << ' ' << size);
        Points walls = grid(ORIGIN, length, width) + grid(apart * Z, length, width);
        for (const auto& [index, height] : moved)
            walls[index].z() = height;
        const Feature walled = measured(Shape::ParallelPlanes, walls, Z, inner);
        double found = NAN;
        EXPECT_EQ(refusalOf([&] { found = envelope(walled, Envelope::Mating).size; }), std::nullopt);
        EXPECT_NEAR(found, size, EXACT);
    }
}

TEST(Envelope, AnAxisThatIsFreeToRockSettlesAlikeHoweverThePartLies)
{
    Points pin = tube(ORIGIN, 5, 40); // Two opposite bumps decide the size and leave the tilt open.
    pin[12].x() += 0.03;
    pin[18].x() -= 0.02;
    pin[2].y() += 0.01;
    pin[28].y() += 0.004;

    // Densely scanned, four lobes give an envelope several shallow optima.
    Points scan;
    std::mt19937 random(8);
    const auto unit = [&] { return random() / 4294967296.0; };
    for (int level = 0; level < 25; ++level) {
        const double phase = unit();
        for (int index = 0; index < 100; ++index) {
            const double angle = 2 * PI * (index + phase) / 100;
            const double radius =
                22 + 0.008 * std::cos(4 * angle) + 0.0002 * level + 0.001 * (2 * unit() - 1);
            scan.push_back({radius * std::cos(angle), radius * std::sin(angle), 2.0 * level});
        }
    }

    // Tapered lobed parts, scanned with a probe's scatter and rounded as a machine reports them: an envelope
    // can slide along a long, nearly flat valley, where pulls move it a little at a time.
    const auto scanned = [&](unsigned seed, int lobes, double taper) {
        random.seed(seed);
        Points points;
        for (int level = 0; level < 25; ++level) {
            const double phase = unit();
            for (int index = 0; index < 100; ++index) {
                const double angle = 2 * PI * (index + phase) / 100 + 0.0002 * (2 * unit() - 1);
                const double radius =
                    10 + 0.006 * std::cos(lobes * angle) + taper * level + 0.001 * (2 * unit() - 1);
                Vector point(radius * std::cos(angle), radius * std::sin(angle),
                             2.0 * level + 0.002 * (2 * unit() - 1));
                for (double& coordinate : point)
                    coordinate = std::round(coordinate * 1e4) / 1e4;
                points.push_back(point);
            }
        }
        return points;
    };

    // Densely scanned lobed parts of every proportion, with roughness: pulls creep along a valley, and their
    // gains fade slowly.
    const auto rough = [&](unsigned seed) {
        random.seed(seed);
        const int lobes = 2 + random() % 4;
        const double lobe = 0.002 + 0.01 * unit(), taper = 0.0002 * (2 * unit() - 1);
        const double roughness = 0.0002 + 0.0018 * unit(), radius = 2 + 28 * unit(), length = 5 + 55 * unit();
        const bool inner = random() % 2;
        Points points;
        for (int level = 0; level < 25; ++level) {
            const double phase = unit(), height = length * level / 24;
            for (int index = 0; index < 100; ++index) {
                const double angle = 2 * PI * (index + phase) / 100;
                const double r =
                    radius + lobe * std::cos(lobes * angle) + taper * height + roughness * (2 * unit() - 1);
                points.push_back({r * std::cos(angle), r * std::sin(angle), height});
            }
        }
        return std::pair{points, inner};
    };

    // Small bores with strong lobes: the best envelopes lie along a valley, away from where the pulls stop.
    const auto bore = [&](unsigned seed) {
        random.seed(seed);
        Points points;
        for (int level = 0; level < 25; ++level) {
            const double phase = unit();
            for (int index = 0; index < 100; ++index) {
                const double angle = 2 * PI * (index + phase) / 100;
                const double r = 3 + 0.012 * std::cos(2 * angle) - 0.00016 * level + 0.001 * (2 * unit() - 1);
                points.push_back({r * std::cos(angle), r * std::sin(angle), 2.0 * level});
            }
        }
        return std::pair{points, true};
    };

    for (const auto& [points, inner] : {std::pair{pin, false},
                                        {scan, false},
                                        {scanned(116, 2, -0.00016), true},
                                        {scanned(218, 2, -0.00016), true},
                                        {scanned(312, 2, -0.00016), false},
                                        {scanned(450, 4, -0.00016), false},
                                        rough(4623),
                                        rough(1599),
                                        bore(487)}) {
        const Feature drawn = envelope(
            fit({Shape::Cylinder, std::make_shared<const Points>(points), {}, Z, inner}), Envelope::Mating);
        const Feature placed = envelope(measured(Shape::Cylinder, points, Z, inner), Envelope::Mating);
        EXPECT_LT(offPoint(placed.centre, drawn.centre), 1e-5);
        EXPECT_LT(offDirection(placed.direction, drawn.direction), 1e-6);
    }
}

} // namespace Metrology::Workpieces
