#include "metrology/profile.h"

#include "metrology/alignment.h"
#include "metrology/error.h"
#include "metrology/least_squares.h"
#include "metrology/point_cloud.h"
#include "metrology/steady_zone.h"

namespace Metrology {
namespace {

constexpr std::size_t SAMPLE_SIZE = 64;

/// Points lie on the nominal geometry while they are within this part of their own spread from it.
constexpr double NEARBY = 0.05;

/// One less the cosine of an angle that is only rounding.
constexpr double SAME_DIRECTION = 1e-6;

/// The least motion that lays the actual frame on the nominal one.
Motion layOn(const DatumFrame& actual, const DatumFrame& nominal)
{
    require(actual.hasStructureOf(nominal), Error::Reason::Undefined,
            "The actual and nominal datum systems differ.");
    Matrix rotation = Matrix::Identity();
    if (actual.fixedDirectionCount() == 1) {
        rotation =
            Eigen::Quaterniond::FromTwoVectors(actual.direction(0).vector, nominal.direction(0).vector);
    } else if (actual.fixedDirectionCount() > 1) {
        rotation.setZero();
        for (std::size_t index = 0; index < 3; ++index)
            rotation += nominal.direction(index).vector * actual.direction(index).vector.transpose();
    }
    const Vector origin = nominal.origin() + nominal.freedom().shifts * (actual.origin() - nominal.origin());
    Motion motion = Motion::Identity();
    return motion.translate(origin).rotate(rotation).translate(-actual.origin());
}

bool liesOn(const Mesh& mesh, const Points& points, const Motion& pose)
{
    const Points sample = sampleOf(points, SAMPLE_SIZE);
    const double spread = std::sqrt(spreadOf(sample).covariance.trace());
    return smallestZone(sample, mesh, Aim::Reach, noFreedom(), pose).size / 2 <= NEARBY * spread;
}

/// A frame that turns in place says nothing of how the part is turned, even if the points seem to fit.
Deviations profile(const Points& points, const Mesh& mesh, const Freedom& freedom, bool turnsInPlace,
                   Motion start)
{
    // With a point for each motion or fewer, the motions could lay the points on any nominal.
    requireUsable(points, freedom.count() + 1);
    if (freedom.count() > 0 && (turnsInPlace || !liesOn(mesh, points, start)))
        start = searchStart(points, mesh, mesh.centre(), freedom, start);
    std::vector<Placement> optima = optimaNearby(points, mesh, Aim::Reach, freedom, start);
    Placement& best = optima.front();
    if (freedom.count() == 0)
        return {best.size, std::move(best.distances)};

    const Motion fitted = leastSquares(points, mesh, freedom, best.pose).pose;
    return {best.size, steadyZone(points, mesh, Aim::Reach, freedom, optima, fitted).distances};
}

/// The projector on what two projectors both keep.
Matrix intersection(const Matrix& first, const Matrix& second)
{
    const Matrix axes = eigenvectors(first + second);
    Matrix both = Matrix::Zero();
    for (const Vector axis : axes.colwise())
        if (axis.dot((first + second) * axis) > 2 - SAME_DIRECTION)
            both += along(axis);
    return both;
}

/// The polyline's own plane; only a straight one needs the rough normal for more than the sense.
Feature planeOf(const Points& polyline, const Vector& normal)
{
    const Spread spread = spreadOf(polyline);
    const Matrix axes = spread.axes();
    const bool straight = spread.dimensions() < 2;
    return exactPlane(spread.centroid,
                      straight ? across(axes.col(2)) * normal : inSenseOf(normal, axes.col(0)));
}

Points pressedInto(const Flat& plane, Points points)
{
    for (Vector& point : points) {
        require(std::abs(plane.gapTo(point).distance) <= SAME_PLACE, Error::Reason::PlanesDiffer,
                "The nominal and actual sections do not lie in one plane.");
        point = plane.project(point);
    }
    return points;
}

/// An upright triangle on each segment. Within the plane, its distances are those of the polyline.
Mesh fenceAlong(const Points& polyline, const Vector& normal)
{
    Points vertices = polyline;
    std::vector<Triangle> triangles;
    for (std::size_t index = 0; index + 1 < polyline.size(); ++index) {
        triangles.push_back({index, index + 1, vertices.size()});
        vertices.push_back(polyline[index] + (polyline[index + 1] - polyline[index]).norm() * normal);
    }
    return {vertices, triangles};
}

} // namespace

Deviations surfaceProfile(const Points& actual, const Mesh& nominal, const DatumFrame& actualFrame,
                          const DatumFrame& nominalFrame)
{
    requireUsable(actual);
    return profile(actual, nominal, nominalFrame.freedom(), nominalFrame.turnsInPlace(),
                   layOn(actualFrame, nominalFrame));
}

Deviations lineProfile(const Points& actual, const Points& nominal, const Vector& normal,
                       const DatumFrame& actualFrame, const DatumFrame& nominalFrame)
{
    requireUsable(actual);
    requireUsable(nominal, 2);
    const Feature plane = planeOf(nominal, unit(normal));
    const Mesh fence = fenceAlong(pressedInto(Flat(plane), nominal), plane.direction);
    const Points points = pressedInto(Flat(plane), moved(layOn(actualFrame, nominalFrame), actual));

    const Freedom& frame = nominalFrame.freedom();
    const Freedom inPlane{intersection(frame.shifts, across(plane.direction)),
                          intersection(frame.turns, along(plane.direction)), frame.pivot};
    return profile(points, fence, inPlane, nominalFrame.turnsInPlace(), Motion::Identity());
}

} // namespace Metrology
