#pragma once

#include "metrology/error.h"
#include "metrology/geometry.h"

#include <array>

namespace Metrology {

/// One way in which a check could read a feature: the direction of the frame that gives it, from 0, and
/// the unit line that the feature is then held to.
struct Reading
{
    std::size_t direction;
    Vector line;
};

/// Two readings that lie as near the feature as each other, within what its `play` could turn it, so that
/// its noise would choose between them.
struct ReadingTie
{
    /// What each reading's direction of the frame gives.
    enum class Kind {
        SquareTo, ///< the orientation at the true angle to the chosen direction that is square to it
        Facing,   ///< the normal of a planar zone on a line that runs along the chosen direction
        Along,    ///< the axis of a circular zone of position
    };

    Kind kind;
    std::array<std::size_t, 2> directions; ///< of the frame, from 0, as the check takes them in turn
    std::array<double, 2> angles;          ///< between the feature's direction and each line, in radians
    double play;                           ///< the feature's
};

/// Thrown, as `Undefined`, for a check that would read the feature as its noise chose.
class TieError : public Error
{
public:
    explicit TieError(const ReadingTie& tie);

    const ReadingTie& tie() const { return _tie; }

private:
    ReadingTie _tie;
};

/// Of `readings`, the one whose line lies nearest the unit vector `direction`, whatever their senses: the
/// first of those that lie as near. Fails with a `TieError` of `kind` where another line lies as near within
/// twice `play`, since each angle could turn by it; lines along each other are one reading. A zero
/// `direction` is near none, and takes the first.
const Reading& nearestReading(ReadingTie::Kind kind, const Vector& direction, double play,
                              const std::vector<Reading>& readings);

} // namespace Metrology
