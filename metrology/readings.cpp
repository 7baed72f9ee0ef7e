#include "metrology/readings.h"

#include <algorithm>

namespace Metrology {
namespace {

/// The sine below which two lines are one.
constexpr double NO_ANGLE = 1e-9;

} // namespace

TieError::TieError(const ReadingTie& tie)
    : Error(Reason::Undefined, "The feature lies as near one reading of the check as another."), _tie(tie)
{}

const Reading& nearestReading(ReadingTie::Kind kind, const Vector& direction, double play,
                              const std::vector<Reading>& readings)
{
    const auto angleOf = [&](const Reading& reading) { return angleBetweenLines(reading.line, direction); };
    const Reading& nearest =
        *std::max_element(readings.begin(), readings.end(), [&](const auto& a, const auto& b) {
            return std::abs(a.line.dot(direction)) < std::abs(b.line.dot(direction));
        });
    if (direction.isZero())
        return nearest;

    // Each angle may turn by the play, and so two of them may come to change places.
    for (const Reading& other : readings) {
        if (&other == &nearest || other.line.cross(nearest.line).norm() <= NO_ANGLE ||
            angleOf(other) - angleOf(nearest) > 2 * play)
            continue;
        const bool inTurn = &nearest < &other;
        const Reading& first = inTurn ? nearest : other;
        const Reading& second = inTurn ? other : nearest;
        throw TieError({kind, {first.direction, second.direction}, {angleOf(first), angleOf(second)}, play});
    }
    return nearest;
}

} // namespace Metrology
