#include "metrology/fit.h"

#include "metrology/error.h"
#include "metrology/point_cloud.h"
#include "metrology/round_fit.h"
#include "metrology/target.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>

namespace Metrology {
namespace {

/// What points must offer to determine a shape; in the order of `Shape`.
struct Needs
{
    std::size_t points;
    int dimensions;
};
constexpr std::array<Needs, 7> NEEDS{{{1, 0}, {2, 1}, {3, 2}, {3, 2}, {4, 3}, {5, 3}, {4, 3}}};

/// Two walls are at least this many times their own scatter apart. One rough wall cut in two is not.
constexpr double LEAST_WALL_SEPARATION = LEAST_SPREAD;
/// The planes through each triple of this many points, spread over all, are tried as walls.
constexpr std::size_t WALL_SEED_COUNT = 20;
static_assert(WALL_SEED_COUNT < 64, "A split of the seeds is a bit for each.");
constexpr int MOST_WALL_SORTINGS = 20;

/// How far a feature may lie off a common axis or mid-plane: in radians, and as a part of its size.
constexpr double MOST_COMMON_TILT = 0.1;
constexpr double MOST_COMMON_OFFSET = 0.25;

struct Walls
{
    Vector centre;
    Vector normal;
    double width = 0;
    double meanSquare = std::numeric_limits<double>::infinity();
    double spreadInWalls = 0; ///< The lesser spread of their points within the walls, each about its own.
    double play = 0;
};

/// The points' scatter, at least `LEAST_SCATTER`, from the root of their mean square distance.
double scatterOf(double meanSquare)
{
    return std::max(std::sqrt(std::max(meanSquare, 0.0)), LEAST_SCATTER);
}

/// The lesser spread of points within the plane square to the unit vector `normal`.
double spreadWithin(const Matrix& covariance, const Vector& normal)
{
    const Matrix flatten = across(normal);
    return std::sqrt(std::max(Spread{Vector::Zero(), flatten * covariance * flatten}.variances()(1), 0.0));
}

/// The least-squares pair of planes for the points on either side of the mid-plane of `guess`.
Walls wallsAbout(const Points& points, const Walls& guess)
{
    std::array<Points, 2> sides;
    for (const Vector& point : points)
        sides[guess.normal.dot(point - guess.centre) > 0].push_back(point);
    if (sides[0].empty() || sides[1].empty())
        return {guess.centre, guess.normal};

    const Spread low = spreadOf(sides[0]), high = spreadOf(sides[1]);
    const Spread both{(low.centroid + high.centroid) / 2,
                      (low.covariance * sides[0].size() + high.covariance * sides[1].size()) / points.size()};
    if (both.dimensions() < 2)
        return {guess.centre, guess.normal};

    const Vector normal = inSenseOf(guess.normal, both.axes().col(0));
    const double meanSquare = normal.dot(both.covariance * normal);
    const double within = spreadWithin(both.covariance, normal);
    return {both.centroid, normal, normal.dot(high.centroid - low.centroid),
            meanSquare,    within, scatterOf(meanSquare) / within};
}

/// Sorts the points to walls and fits those in turn, until that gains no more.
Walls settledWalls(const Points& points, const Vector& normal)
{
    // Halfway, and not at the centroid, which lies close to the wall that has more points.
    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(),
                            [&](const Vector& a, const Vector& b) { return normal.dot(a - b) < 0; });
    Walls walls{(*lowest + *highest) / 2, normal};
    for (int count = 0; count < MOST_WALL_SORTINGS; ++count) {
        const Walls next = wallsAbout(points, walls);
        if (next.meanSquare >= walls.meanSquare)
            break;
        walls = next;
    }
    return walls;
}

/// Whether two unit vectors lie within `MOST_WALLS_ANGLE` of each other, whatever their senses.
bool isNear(const Vector& normal, const Vector& direction)
{
    return std::abs(normal.dot(direction)) >= std::cos(MOST_WALLS_ANGLE);
}

/// Whether `walls` face each other within `MOST_WALLS_ANGLE` of the unit vector `normal`.
bool areWallsNear(const Walls& walls, const Vector& normal)
{
    return isNear(normal, walls.normal) &&
           walls.width > LEAST_WALL_SEPARATION * std::sqrt(std::abs(walls.meanSquare));
}

/// Whether the walls' points spread in two directions within them, beyond their scatter: else each wall's lie
/// along one line, all of these parallel, and the walls could turn about them, as two rows of one wall can
/// pose as walls. One wall that spreads so fixes the normal, and then a single point of the other fixes the
/// width.
bool wallsSpread(const Walls& walls)
{
    return walls.spreadInWalls > LEAST_SPREAD * scatterOf(walls.meanSquare);
}

/// The seeds beyond the plane halfway across them along the unit vector `normal`, a bit each, with the first
/// seed always on the near side, so that a split and its mirror are one. None where their heights along
/// `normal` do not fall in two groups apart by half `LEAST_WALL_SEPARATION` times their scatter: the plane
/// through a triple of points of one wall leans by their noise, which a test this loose forgives.
std::optional<std::uint64_t> splitOf(const Points& seeds, const Vector& normal)
{
    std::array<double, WALL_SEED_COUNT> heights{};
    for (std::size_t index = 0; index < seeds.size(); ++index)
        heights[index] = normal.dot(seeds[index] - seeds[0]);
    const auto end = heights.begin() + seeds.size();
    const auto [lowest, highest] = std::minmax_element(heights.begin(), end);
    const double middle = (*lowest + *highest) / 2;

    std::uint64_t beyond = 0;
    std::array<double, 2> sums{}, counts{};
    for (std::size_t index = 0; index < seeds.size(); ++index) {
        const bool far = heights[index] > middle;
        beyond |= std::uint64_t(far) << index;
        sums[far] += heights[index];
        ++counts[far];
    }
    const std::array<double, 2> means{sums[0] / counts[0], sums[1] / counts[1]};
    double squares = 0;
    for (std::size_t index = 0; index < seeds.size(); ++index)
        squares += std::pow(heights[index] - means[heights[index] > middle], 2);
    if (!(means[1] - means[0] > LEAST_WALL_SEPARATION / 2 * std::sqrt(squares / seeds.size())))
        return std::nullopt;
    return beyond & 1 ? ~beyond & ((std::uint64_t(1) << seeds.size()) - 1) : beyond;
}

/// The walls that `seeds` settle to from `normal` and from the plane through each triple of them, those
/// within `MOST_WALLS_ANGLE` of `normal`, each once.
std::vector<Walls> wallsNear(const Points& seeds, const Vector& normal)
{
    std::vector<Walls> found;
    const auto keep = [&](const Walls& walls) {
        // The same split of the seeds gives the same walls, bit for bit, whichever sense it was sorted by.
        if (areWallsNear(walls, normal) && std::none_of(found.begin(), found.end(), [&](const Walls& other) {
                return other.centre == walls.centre && other.width == walls.width;
            }))
            found.push_back(walls);
    };
    keep(settledWalls(seeds, normal));
    std::set<std::uint64_t> tried;
    for (std::size_t i = 0; i < seeds.size(); ++i)
        for (std::size_t j = i + 1; j < seeds.size(); ++j)
            for (std::size_t k = j + 1; k < seeds.size(); ++k) {
                const Vector guess = (seeds[j] - seeds[i]).cross(seeds[k] - seeds[i]).normalized();
                if (guess.isZero() || !isNear(normal, guess))
                    continue;
                if (const auto split = splitOf(seeds, guess); split && tried.insert(*split).second)
                    keep(settledWalls(seeds, guess));
            }
    return found;
}

Walls fitWalls(const Points& points, const std::optional<Vector>& normal)
{
    require(normal.has_value(), Error::Reason::NoNormal, "Parallel planes need a normal.");

    // A rough normal cuts through both walls of a long, narrow slot, and sorts the points wrongly. But the
    // plane through any three points of one wall has the walls' normal, however long the walls and whatever
    // the noise: so some triple of seeds spread over the points gives it. Where one wall holds few points,
    // the seeds may all lie on the other, whose plane is then their own.
    const Points seeds = sampleOf(points, WALL_SEED_COUNT);
    std::vector<Vector> guesses = {spreadOf(seeds).axes().col(0)};
    for (const Walls& walls : wallsNear(seeds, *normal))
        guesses.push_back(walls.normal);

    std::optional<Walls> nearest;
    for (const Vector& guess : guesses)
        if (const Walls walls = settledWalls(points, guess);
            areWallsNear(walls, *normal) && wallsSpread(walls) &&
            (!nearest || std::abs(normal->dot(walls.normal)) > std::abs(normal->dot(nearest->normal))))
            nearest = walls;
    if (!nearest)
        throw HintAcrossError();
    return *nearest;
}

/// Whether points in one plane lie about a circle in it, within a tenth of its radius: a ring does, and the
/// points of a cylinder on one or two of its generators do not.
bool isRing(const Points& points, const Spread& spread)
{
    try {
        const Vector normal = spread.axes().col(0);
        const Round circle = fitCircle(points, normal);
        double sum = 0;
        for (const Vector& point : points)
            sum += std::pow((across(normal) * (point - circle.centre)).norm() - circle.radius, 2);
        return std::sqrt(sum / points.size()) < circle.radius / 10;
    } catch (const Error&) {
        return false;
    }
}

/// How points that span `spanned` dimensions lie. A cylinder's in one plane are a ring if that lies across
/// `axis`, the unit axis of the fit or the given direction, or else if they lie about a circle in the plane.
LayoutError::Layout layoutOf(Shape shape, const Points& points, const Spread& spread, int spanned,
                             const std::optional<Vector>& axis)
{
    using Layout = LayoutError::Layout;
    if (spanned == 0)
        return Layout::Spot;
    if (spanned == 1)
        return Layout::Line;
    if (shape != Shape::Cylinder)
        return Layout::Plane;
    const bool ring = axis ? roughlyParallel(*axis, spread.axes().col(0)) : isRing(points, spread);
    return ring ? Layout::Ring : Layout::Plane;
}

/// The mean square distance of the points from the fitted feature, of a shape other than parallel planes.
double meanSquareAbout(const Feature& fitted, const Spread& spread)
{
    switch (fitted.shape) {
    case Shape::Point: return 0;
    case Shape::Line: return spread.variances().head<2>().sum();
    case Shape::Plane: return spread.variances()(0);
    default: break;
    }
    const double radius = fitted.size / 2;
    double sum = 0;
    for (const Vector& point : *fitted.points) {
        const Vector offset = point - fitted.centre;
        const double radial = (across(fitted.direction) * offset).norm();
        switch (fitted.shape) {
        case Shape::Circle:
            sum += std::pow(radial - radius, 2) + std::pow(fitted.direction.dot(offset), 2);
            break;
        case Shape::Sphere: sum += std::pow(offset.norm() - radius, 2); break;
        default: sum += std::pow(radial - radius, 2); break;
        }
    }
    return sum / fitted.points->size();
}

/// How many of the points' principal spreads lie beyond `LEAST_SPREAD` times `scatter`.
int spannedBeyond(const Spread& spread, double scatter)
{
    return static_cast<int>((spread.deviations().array() > LEAST_SPREAD * scatter).count());
}

/// Fails with a `LayoutError` unless the points span `needed` dimensions beyond `LEAST_SPREAD` times
/// `scatter`.
void requireSpread(Shape shape, const Points& points, const Spread& spread, int needed, double scatter,
                   const std::optional<Vector>& axis)
{
    if (const int spanned = spannedBeyond(spread, scatter); spanned < needed)
        throw LayoutError(layoutOf(shape, points, spread, spanned, axis));
}

/// The fitted feature's `play`. Fails with a `LayoutError` where its points spread, beyond `LEAST_SPREAD`
/// times their scatter about it, in fewer directions than it needs.
double playOf(const Feature& fitted, const Spread& spread, int needed)
{
    const double scatter = scatterOf(meanSquareAbout(fitted, spread));
    requireSpread(fitted.shape, *fitted.points, spread, needed, scatter, fitted.direction);

    const Vector spreads = spread.deviations();
    switch (fitted.shape) {
    case Shape::Line: return scatter / spreads(2);
    case Shape::Plane:
    case Shape::Circle: return scatter / spreads(1);
    case Shape::Cylinder:
        return scatter / std::sqrt(fitted.direction.dot(spread.covariance * fitted.direction));
    default: return 0;
    }
}

std::optional<Vector> unitIfGiven(const std::optional<Vector>& direction)
{
    return direction ? std::optional(unit(*direction)) : std::nullopt;
}

Vector withSense(const std::optional<Vector>& sense, const Vector& direction)
{
    Eigen::Index largest = 0;
    direction.cwiseAbs().maxCoeff(&largest);
    return inSenseOf(sense.value_or(Vector::Unit(largest)), direction);
}

/// The least-squares line or plane through both features' points, each projected on its own feature.
Feature common(const Feature& first, const Feature& second, Shape shape, Shape result)
{
    require(first.shape == shape && second.shape == shape, Error::Reason::Undefined,
            "These elements have no common axis or mid-plane.");
    Points points = projectedPoints(first);
    const Points more = projectedPoints(second);
    points.insert(points.end(), more.begin(), more.end());

    const Spread spread = spreadOf(points);
    const Vector direction = inSenseOf(first.direction, spread.axes().col(isAxial(result) ? 2 : 0));
    Feature joint{result, nullptr, spread.centroid, direction};
    for (const Feature* part : {&first, &second})
        require(part->direction.cross(direction).norm() <= MOST_COMMON_TILT &&
                    std::abs(Flat(joint).gapTo(part->centre).distance) <= MOST_COMMON_OFFSET * part->size,
                Error::Reason::WrongOrientation, "The two elements are not in line with each other.");
    return joint;
}

} // namespace

LayoutError::LayoutError(Layout layout)
    : Error(Reason::Degenerate, "The points could not fix the element even if they were exact."),
      _layout(layout)
{}

HintAcrossError::HintAcrossError(const char* text, std::optional<double> angle, bool alongLine)
    : Error(Reason::Degenerate, text), _angle(angle), _along_line(alongLine)
{}

HintAcrossError::HintAcrossError(double angle)
    : HintAcrossError("The hint lies too far from the points' direction to give it a sense.", angle, false)
{}

HintAcrossError::HintAcrossError()
    : HintAcrossError("No two walls of the points lie within 45° of the normal.", std::nullopt, false)
{}

HintAcrossError HintAcrossError::normalAlongLine(double angle)
{
    return {"The line runs along its normal.", angle, true};
}

Feature fit(const Measurement& measurement)
{
    require(measurement.points != nullptr, Error::Reason::Degenerate, "There are no points.");
    const Points& points = *measurement.points;
    const Shape shape = measurement.shape;
    const Needs& needs = NEEDS.at(static_cast<std::size_t>(shape));
    requireUsable(points, needs.points);
    const Spread spread = spreadOf(points);
    const std::optional<Vector> normal = unitIfGiven(measurement.normal);
    const std::optional<Vector> direction = unitIfGiven(measurement.direction);
    if (const int spanned = spread.dimensions(); spanned < needs.dimensions)
        throw LayoutError(layoutOf(shape, points, spread, spanned, direction));
    // No scatter is smaller than the floor: so points that lie too flat for that need not be fitted, and
    // cannot mislead a fit, as a noisy cloud of one wall of parallel planes would.
    requireSpread(shape, points, spread, needs.dimensions, LEAST_SCATTER, direction);

    Feature fitted{shape, measurement.points, spread.centroid};
    const auto take = [&](const Round& round) {
        fitted.centre = round.centre;
        fitted.direction = round.axis;
        fitted.size = 2 * round.radius;
    };
    switch (shape) {
    case Shape::Point: break;
    case Shape::Line: fitted.direction = spread.axes().col(2); break;
    case Shape::Plane: fitted.direction = spread.axes().col(0); break;
    case Shape::Circle: take(fitCircle(points, spread.axes().col(0))); break;
    case Shape::Sphere: take(fitSphere(points)); break;
    case Shape::Cylinder: take(fitCylinder(points, direction)); break;
    case Shape::ParallelPlanes: {
        const Walls walls = fitWalls(points, normal);
        // Else a rough cloud of one wall, split by its own noise, would pass for two.
        requireSpread(shape, points, spread, needs.dimensions, scatterOf(walls.meanSquare), std::nullopt);
        fitted.centre = walls.centre;
        fitted.direction = walls.normal;
        fitted.size = walls.width;
        fitted.play = walls.play;
        break;
    }
    }
    if (shape != Shape::ParallelPlanes)
        fitted.play = playOf(fitted, spread, needs.dimensions);

    const std::optional<Vector>& hint = isAxial(shape) ? direction : normal;
    if (hint && !measurement.nominal && !fitted.direction.isZero())
        if (const double angle = angleBetweenLines(*hint, fitted.direction); angle > MOST_HINT_ANGLE)
            throw HintAcrossError(angle);
    fitted.direction = withSense(hint, fitted.direction);
    fitted.inner = measurement.inner;
    if (shape == Shape::Line && normal) {
        if (roughlyParallel(*normal, fitted.direction))
            throw HintAcrossError::normalAlongLine(angleBetweenLines(*normal, fitted.direction));
        fitted.sectionNormal = unit(across(fitted.direction) * *normal);
    }
    return fitted;
}

Feature commonAxis(const Feature& first, const Feature& second)
{
    return common(first, second, Shape::Cylinder, Shape::Line);
}

Feature commonMidPlane(const Feature& first, const Feature& second)
{
    return common(first, second, Shape::ParallelPlanes, Shape::Plane);
}

} // namespace Metrology
