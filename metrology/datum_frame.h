#pragma once

#include "metrology/feature.h"

#include <optional>

namespace Metrology {

enum class DatumMode {
    Fitting,  ///< Planes touch their outermost point, cylinders are the mating ones.
    Geometry, ///< Every datum is its least-squares element.
};

struct Datum
{
    Feature feature;
    DatumMode mode = DatumMode::Fitting;
    bool invert = false;    ///< Reverses the first direction that this datum fixes.
    bool inclusion = false; ///< Its offset from the earlier datums shall stop no turn.
};

/// Datums, each square to those before it, with the directions, origin and free motions they give.
/// Directions are counted from 0.
class DatumFrame
{
public:
    /// What gave a direction.
    enum class Source {
        Plane,        ///< A normal.
        Axis,         ///< An axis, or the way between two centres where that is the first direction.
        Offset,       ///< The way from an earlier axis or centre to a later one.
        CrossProduct, ///< The first direction × the second. A mirror reverses it.
        Arbitrary,    ///< Nothing: it completes a frame that may still turn.
    };

    struct Direction
    {
        Vector vector;
        Source source;
    };

    /// An empty frame. A datum within `limitAngle` of an earlier direction is made parallel to it,
    /// any other perpendicular.
    explicit DatumFrame(double limitAngle = PI / 4) : _limit_angle(limitAngle) {}

    /// Of a datum whose direction lies as near parallel to an earlier direction as square to it, within
    /// what its `play` could turn it, or as near two earlier directions: the nearest direction, and the
    /// datum's angle from it in radians.
    struct Tie
    {
        std::size_t nearest;
        double angle;
        std::optional<std::size_t> alsoNear; ///< the other direction that it lies as near
    };

    /// Where the noise would choose how the datum is squared; nothing where it would not.
    std::optional<Tie> tieOf(const Feature& datum) const;

    /// Takes the next datum. Returns false if it is redundant, that is, stops no motion. Inverting a
    /// datum that fixes no direction is `Undefined`. A datum that is not taken changes nothing.
    bool add(const Datum& datum);

    std::size_t datumCount() const { return _datums.size(); }

    /// Within it, in radians, a datum is made parallel to an earlier direction.
    double limitAngle() const { return _limit_angle; }

    /// The datums as established: each square to the earlier ones, and without its points.
    const std::vector<Feature>& datums() const { return _datums; }

    /// Where the frame's planes meet. Along a free shift it lies amid the first datum.
    const Vector& origin() const { return _freedom.pivot; }

    /// The motions that leave every datum where it is.
    const Freedom& freedom() const { return _freedom; }

    /// The motions that the datums before datum `index` left free, which that datum stopped where it moves.
    const Freedom& freedomBefore(std::size_t index) const { return _freedoms_before.at(index); }

    /// How many directions the datums fix: the ones that an orientation can refer to.
    std::size_t fixedDirectionCount() const { return _fixed.size(); }

    /// Whether the frame is located about an axis or a centre, and may still turn about it.
    bool turnsInPlace() const;

    /// How many planes true positions are measured from.
    std::size_t planeCount() const { return turnsInPlace() ? 3 : _fixed.size(); }

    /// The fixed directions first, then those that complete them to three square unit vectors. Plane
    /// `index` passes through the origin and has this normal. `index` must be less than 3.
    Direction direction(std::size_t index) const;

    /// Whether a datum is an axis or a centre.
    bool hasAxisOrCentre() const;

    /// Whether both fix directions of the same sources and leave the same motions free, so that one
    /// can be laid on the other.
    bool hasStructureOf(const DatumFrame& other) const;

private:
    /// The projector on the directions that are square to all fixed ones.
    Matrix unfixed() const;
    Vector squared(const Vector& direction) const;
    Feature established(const Datum& datum) const;
    void take(const Feature& datum, bool invert, bool inclusion);

    double _limit_angle;
    std::vector<Feature> _datums;
    std::vector<Freedom> _freedoms_before;
    std::vector<Direction> _fixed;
    Freedom _freedom;
};

/// Whether `first` is an axis or a centre, and only the offset of `second` from it would stop a turn.
bool inclusionApplies(const Feature& first, const Feature& second, double limitAngle = PI / 4);

} // namespace Metrology
