#pragma once

#include "metrology/error.h"
#include "metrology/feature.h"

#include <optional>

namespace Metrology {

/// How far a hint that gives a fitted direction its sense may lie from the line of that direction, in
/// radians; and so how far a datum may lie from the sense of its nominal side. Further off, it says next
/// to nothing of the sense, and a typo or a wrong axis is the likely cause. A rough hint serves: the
/// nearest of the six axes lies at most 54.7° off.
constexpr double MOST_HINT_ANGLE = 75 * PI / 180;

/// How far the walls of parallel planes may lie from their given normal, in radians. Of the pairs of walls
/// within it, the normal picks the nearest.
constexpr double MOST_WALLS_ANGLE = PI / 4;

/// Each direction in which an element needs its points to spread must hold this many times their scatter
/// about it, else the scatter, and not the element, decides where it lies. Two walls must lie so far apart.
constexpr double LEAST_SPREAD = 6;

/// The scatter, in millimetres, that probing cannot beat: points that fit their element exactly, as any three
/// of a circle do, are judged as if they scattered so much.
constexpr double LEAST_SCATTER = 1e-3;

/// Points in any order, and what is known of the element that they were taken from.
struct Measurement
{
    Shape shape = Shape::Point;
    std::shared_ptr<const Points> points;
    /// Roughly, of any length. Plane and circle: gives the sense. Parallel planes (required): across
    /// the walls. Line: normal of the plane that it lies in.
    std::optional<Vector> normal = std::nullopt;
    /// Roughly, of any length. Line and cylinder: gives the sense of the axis.
    std::optional<Vector> direction = std::nullopt;
    bool inner = false;
    /// The points are the drawing's, whose hint is taken however far it lies from them.
    bool nominal = false;
};

/// How `fit` refuses, as `Degenerate`, a hint that lies more than `MOST_HINT_ANGLE` from the line of the
/// direction that it gives a sense: the normal of a plane, of parallel planes and of a circle, the
/// direction of a line and of a cylinder. And the normal of parallel planes where no two walls of the
/// points lie within `MOST_WALLS_ANGLE` of it.
class HintAcrossError : public Error
{
public:
    /// The hint lies `angle` from the fitted direction.
    explicit HintAcrossError(double angle);
    /// No walls lie near the normal.
    HintAcrossError();
    /// A line's normal lies `angle` from it, within 45°, too near to give the plane that it lies in.
    static HintAcrossError normalAlongLine(double angle);

    bool isNormalAlongLine() const { return _along_line; }

    /// Between the hint and the nearer sense of the fitted direction, in radians up to π/2; none where no
    /// walls lie near the normal.
    std::optional<double> angle() const { return _angle; }

private:
    HintAcrossError(const char* text, std::optional<double> angle, bool alongLine);

    std::optional<double> _angle;
    bool _along_line;
};

/// How `fit` refuses points that could not fix their element even if they were exact: beyond `LEAST_SPREAD`
/// times their scatter about it, they spread in fewer directions than it needs. A line needs one, a plane and
/// a circle two, and a sphere, a cylinder and parallel planes three. Walls whose points do not spread in two
/// directions within them, beyond their scatter, are not taken as walls.
class LayoutError : public Error
{
public:
    enum class Layout {
        Spot,  ///< The points lie at one spot.
        Line,  ///< Along one line.
        Plane, ///< In one plane; of a cylinder, along its axis.
        Ring,  ///< A cylinder's, in one plane across its axis.
    };

    explicit LayoutError(Layout layout);

    Layout layout() const { return _layout; }

private:
    Layout _layout;
};

/// The orthogonal least-squares element. A direction whose sense is not given has its largest
/// coordinate positive. Fails as `Degenerate` where the points do not determine the element: with a
/// `LayoutError` where they do not spread enough, and with a `HintAcrossError` where the element is not
/// nominal and its hint cannot give it its sense, or where the points of parallel planes hold no walls near
/// their normal. Sets the feature's `play` to the scatter, at least `LEAST_SCATTER`, over the least spread
/// that turns its direction: within the plane, along the line or axis.
Feature fit(const Measurement& measurement);

/// The common axis of two cylinders as an exact line, in the sense of the first.
/// Fails as `WrongOrientation` where they are far from coaxial.
Feature commonAxis(const Feature& first, const Feature& second);

/// The common mid-plane of two pairs of parallel planes as an exact plane, in the sense of the first.
/// Fails as `WrongOrientation` where their mid-planes are far from being one.
Feature commonMidPlane(const Feature& first, const Feature& second);

} // namespace Metrology
