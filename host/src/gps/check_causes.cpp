#include "gps/check_causes.h"

#include "gps/datum_causes.h"

namespace Zel::StandIn::CheckCauses {
namespace {

using Kind = Metrology::ReadingTie::Kind;

QString degrees(double radians)
{
    return degreesText(radians, 3);
}

/// What the element lies near, such as "it lies %1° from the orientation square to %2 and %3° from that
/// square to %4", and what the noise would choose.
std::pair<const char*, const char*> wordsOf(Kind kind)
{
    switch (kind) {
    case Kind::SquareTo:
        return {"it lies %1° from the orientation square to %2 and %3° from that square to %4",
                "which the zone takes"};
    case Kind::Facing:
        return {"across it in its own plane it lies %1° from %2 and %3° from %4",
                "which the planar zone faces"};
    case Kind::Along: break;
    }
    return {"its axis lies %1° from %2 and %3° from %4", "which the circular zone runs along"};
}

} // namespace

QString tie(const Metrology::DatumFrame& frame, const Metrology::ReadingTie& tie,
            const std::vector<QString>& names)
{
    const auto [near, choice] = wordsOf(tie.kind);
    return QString("%1, as near one as the other within the %2° that its points' scatter could turn it: the "
                   "noise would choose %3")
        .arg(QString(near).arg(
                 degrees(tie.angles[0]), DatumCauses::directionText(frame, tie.directions[0], names),
                 degrees(tie.angles[1]), DatumCauses::directionText(frame, tie.directions[1], names)),
             degrees(tie.play), choice);
}

} // namespace Zel::StandIn::CheckCauses
