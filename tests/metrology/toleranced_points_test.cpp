#include "workpieces.h"

#include "metrology/location.h"
#include "metrology/toleranced_points.h"

namespace Metrology::Workpieces {
namespace {

/// The points and their mirror images across z = 20, which keep a cylinder's axis along z however the
/// sections lie off it, so that each section's circle is seen true.
Points mirrored(const Points& points)
{
    Points images;
    for (const Vector& point : points)
        images.push_back({point.x(), point.y(), 40 - point.z()});
    return points + images;
}

/// `count` points of a circle of radius 2 about (x, 0, z), their heights spread evenly over z ± `rise`.
Points probedRing(double x, double z, double rise, int count = 12)
{
    Points points = ring({x, 0, z}, 2, count);
    for (int index = 0; index < count; ++index)
        points[index].z() += rise * (2.0 * index / (count - 1) - 1);
    return points;
}

/// The heights of a scan's points in the slice from 4 · `slice` up: six, 2/3 apart. The first slice
/// begins at 0 and the others 1/3 above their foot, so that a slice's mirror image is a slice.
double scanHeight(int slice, int step)
{
    return 4 * slice + (2 * step + (slice == 0 ? 0 : 1)) / 3.0;
}

/// Twelve points of a circle of radius 5 about (x, 0), in pairs at the heights of `slice`.
Points scannedSlice(double x, int slice)
{
    Points points;
    for (int index = 0; index < 12; ++index)
        points.push_back(Vector(x, 0, scanHeight(slice, index / 2)) + turn(index * 7 * PI / 12, Z) * (5 * X));
    return points;
}

/// Six points of the same scan on two opposite lines along the axis, which give no circle.
Points scannedLines(int slice)
{
    Points points;
    for (int step = 0; step < 6; ++step)
        points.push_back({step % 2 ? -5.0 : 5.0, 0, scanHeight(slice, step)});
    return points;
}

/// The position of an axis along z through the origin: twice the largest distance of a centre from it.
double positionOf(const Points& centres)
{
    double farthest = 0;
    for (const Vector& centre : centres)
        farthest = std::max(farthest, std::hypot(centre.x(), centre.y()));
    return 2 * farthest;
}

} // namespace

TEST(TolerancedPoints, AnAxisIsTheCentresOfItsProbedRingsOrElseOfTenSlices)
{
    // Rings of diameter 4 at z = 0, s, 40 - s and 40, those at s and 40 - s set off by 0.02. Rings are at
    // most 0.4 thick, a tenth of the diameter, and a quarter of the narrowest gap between them. Else the
    // first two and the last two fall into the first and the last of ten slices, a tenth of the length
    // each, and the circle of two such rings lies midway between them.
    const double off = 0.02;
    const auto rings = [&](double s, double rise, int count = 12) {
        return mirrored(probedRing(0, 0, rise, count) + probedRing(off, s, rise, count));
    };
    const Points asRings = {ORIGIN, {off, 0, 2.6}, {off, 0, 37.4}, 40 * Z};
    const Points asSlices = {{off / 2, 0, 1.3}, {off / 2, 0, 38.7}};

    // A scan of ten slices, each 4 high, of which the fourth and the seventh are set off by 0.02. The
    // points lie in pairs at each height, too few for rings. A slice's centre lies amid its heights.
    const auto sliceCentre = [](double x, int slice) {
        return Vector(x, 0, slice == 0 ? 5 / 3.0 : slice == 9 ? 40 - 5 / 3.0 : 4 * slice + 2);
    };
    Points scan, tenCentres;
    for (int slice = 0; slice < 5; ++slice)
        scan = scan + scannedSlice(slice == 3 ? off : 0, slice);
    for (int slice = 0; slice < 10; ++slice)
        tenCentres.push_back(sliceCentre(slice == 3 || slice == 6 ? off : 0, slice));

    // The same, but the second slice gives no circle, with its points on two lines along the axis, nor
    // does the third, with only two points, and the fifth is empty; and so their mirror images.
    const Points gappy =
        mirrored(scannedSlice(0, 0) + scannedLines(1) + Points{scannedSlice(0, 2)[0], scannedSlice(0, 2)[1]} +
                 scannedSlice(off, 3));
    const Points fourCentres = {tenCentres[0], tenCentres[3], tenCentres[6], tenCentres[9]};

    // Only the first and the last slice give a circle; or only the first.
    Points lines = scannedLines(1) + scannedLines(2) + scannedLines(3) + scannedLines(4);
    const Points ends = mirrored(scannedSlice(off, 0) + lines);
    for (int slice = 5; slice < 10; ++slice)
        lines = lines + scannedLines(slice);
    const Points end = scannedSlice(0, 0) + lines;

    const struct
    {
        const char* name;
        Points points;
        Points centres; ///< Empty where there are too few.
    } cases[] = {
        {"rings 0.36 thick, 2.24 apart", rings(2.6, 0.18), asRings},
        // Each pair would also pass for one ring 0.3 thick, but the finest rings count.
        {"flat rings 0.3 apart", rings(0.3, 0), {ORIGIN, {off, 0, 0.3}, {off, 0, 39.7}, 40 * Z}},
        {"rings 0.44 thick, 2.16 apart", rings(2.6, 0.22), asSlices},
        {"rings 0.2 thick, 0.9 apart", rings(1.1, 0.1), {ORIGIN, {off, 0, 1.1}, {off, 0, 38.9}, 40 * Z}},
        {"rings 0.2 thick, 0.7 apart", rings(0.9, 0.1), {{off / 2, 0, 0.45}, {off / 2, 0, 39.55}}},
        {"rings of three points", rings(1.5, 0.1, 3), {ORIGIN, {off, 0, 1.5}, {off, 0, 38.5}, 40 * Z}},
        {"ten slices", mirrored(scan), tenCentres},
        {"slices that give no circle", gappy, fourCentres},
        {"two slices that give a circle", ends, {sliceCentre(off, 0), sliceCentre(off, 9)}},
        {"one slice that gives a circle", end, {}},
    };
    const DatumFrame frame = frameOf({faceA(), faceB(), faceC()});
    const Callout callout{Zone::Circular, Standard::Iso, 0};
    for (const auto& [name, points, centres] : cases) {
        SCOPED_TRACE(name);
        const Feature cylinder = measured(Shape::Cylinder, points, Z);
        if (centres.empty()) {
            EXPECT_REFUSED(tolerancedPoints(cylinder, Standard::Iso), Degenerate);
            continue;
        }
        const Points found = *tolerancedPoints(cylinder, Standard::Iso);
        ASSERT_EQ(found.size(), centres.size());
        for (std::size_t index = 0; index < centres.size(); ++index)
            EXPECT_LT(offPoint(found[index], centres[index]), 1e-6) << index;
        EXPECT_NEAR(position(cylinder, frame, callout, {NAN, 0, 0}), positionOf(centres), EXACT);
    }
}

} // namespace Metrology::Workpieces
