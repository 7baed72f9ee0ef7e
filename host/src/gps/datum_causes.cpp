/*
 * Writes the texts that explain why a datum is refused or left out of a frame. The angles and
 * distances they quote are worked out from the frame and the features and held against
 * `limitAngle()` or `SAME_PLACE`, so a text and its reason come from the same numbers. `redundant`
 * and `tie` name the earlier datum concerned through `directionText`, while `pairCauses` goes back
 * to a command's arguments and errors to find which pair was at fault in which stage. Indexes run
 * from 0 in the code and from 1 in the texts.
 */
#include "gps/datum_causes.h"

#include "elements/features.h"
#include "metrology/fit.h"

#include <algorithm>

namespace Zel::StandIn::DatumCauses {
namespace {

using Metrology::Feature;
using Metrology::Vector;

QString wholeDegrees(double radians)
{
    return degreesText(radians, 0);
}

QString asDatum(std::size_t index)
{
    return QString("as datum %1").arg(index + 1);
}

/// Such as "datum 1 'A'".
QString earlierText(std::size_t index, const std::vector<QString>& names)
{
    // A list shorter than the frame's datums loses the name, not the text: index 1 with one name
    // gives "datum 2".
    const QString name = index < names.size() ? QString(" '%1'").arg(names[index]) : QString();
    return QString("datum %1%2").arg(index + 1).arg(name);
}

/// From an axis or centre to another, or to an axis.
double distanceBetween(const Feature& datum, const Feature& earlier)
{
    const Vector offset = datum.centre - earlier.centre;
    // Against an axis, the part of the offset along it does not count: a centre 20 mm farther
    // along the same axis is at distance 0.
    return Metrology::isAxial(earlier.shape) ? (Metrology::across(earlier.direction) * offset).norm()
                                             : offset.norm();
}

/// Of a datum that the frame turns parallel to one of its directions: why, naming the datum that fixed that
/// direction where one did.
std::optional<QString> takenAsParallel(const Metrology::DatumFrame& frame, const Feature& datum,
                                       const std::vector<QString>& earlier)
{
    // With no direction fixed there is nothing to be parallel to, and the search below, which
    // starts from direction 0, would have none to read.
    if (Metrology::isCentred(datum.shape) || frame.fixedDirectionCount() == 0)
        return std::nullopt;
    std::size_t nearest = 0;
    // The absolute value makes opposite senses equal, and the largest product belongs to the
    // smallest angle.
    for (std::size_t index = 1; index < frame.fixedDirectionCount(); ++index)
        if (std::abs(frame.direction(index).vector.dot(datum.direction)) >
            std::abs(frame.direction(nearest).vector.dot(datum.direction)))
            nearest = index;
    const Vector fixed = frame.direction(nearest).vector;
    const double angle = Metrology::angleBetweenLines(fixed, datum.direction);
    // The cosine falls as the angle grows, so this leaves when the angle is beyond the limit: with
    // a limit of 45°, an angle of 50° gives 0.643 < 0.707 and no text, while 30° gives 0.866 and
    // goes on.
    if (std::cos(angle) < std::cos(frame.limitAngle()))
        return std::nullopt;

    return QString("it lies %1° from %2, within %3°, and so is taken as parallel to it")
        .arg(degreesPast(angle, frame.limitAngle()), directionText(frame, nearest, earlier),
             wholeDegrees(frame.limitAngle()));
}

/// Of an axis or centre that lies on an earlier one.
std::optional<QString> takenAsOnAnother(const Metrology::DatumFrame& frame, const Feature& datum,
                                        const std::vector<QString>& earlier)
{
    if (Metrology::isPlanar(datum.shape))
        return std::nullopt;
    // The first datum near enough is named, even if a later one is nearer.
    for (std::size_t index = 0; index < frame.datums().size(); ++index)
        if (const Feature& other = frame.datums()[index]; !Metrology::isPlanar(other.shape))
            if (const double distance = distanceBetween(datum, other); distance <= Metrology::SAME_PLACE)
                return QString("it lies %1 mm from %2, nearer than %3 mm, and so is taken as on it")
                    .arg(QString::number(distance, 'f', 4), earlierText(index, earlier),
                         QString::number(Metrology::SAME_PLACE));
    return std::nullopt;
}

constexpr std::size_t DATUM_COUNT = 3;

/// Two cylinders, two pairs of parallel planes, or two elements that have a centre, as the side that the
/// system is computed from has them.
bool haveCommonDatum(const CAD::Element& first, const CAD::Element& second, bool nominal)
{
    // The shape comes from the fit's description and not from a stage, so one answer holds for all
    // stages. A side without a fit has no shape, and then there is no common datum.
    const auto shape = [&](const CAD::Element& element) {
        const Fits* fits = fitsOf(sideOf(&element, nominal ? Side::Nominal : Side::Actual));
        return fits ? std::optional(fits->description().shape) : std::nullopt;
    };
    const auto one = shape(first), other = shape(second);
    using Metrology::Shape;
    // Cylinders and parallel planes need a partner of their own shape, while two centred elements
    // may differ in shape.
    return one && other &&
           ((*one == *other && (*one == Shape::Cylinder || *one == Shape::ParallelPlanes)) ||
            (Metrology::isCentred(*one) && Metrology::isCentred(*other)));
}

} // namespace

QString awayFromNominal(std::size_t index, const Feature& datum, const QString& nominal, double angle)
{
    const QString sense = Metrology::isAxial(datum.shape) ? "direction" : "normal";
    return QString("%1 its %2 lies %3° from that of its nominal '%4'; give one within %5°")
        .arg(asDatum(index), sense, degreesPast(angle, Metrology::MOST_HINT_ANGLE), nominal,
             wholeDegrees(Metrology::MOST_HINT_ANGLE));
}

QString redundant(std::size_t index, const Metrology::DatumFrame& frame, const Feature& datum,
                  const std::vector<QString>& earlier)
{
    // The order decides which reason is told when both hold, as for a cylinder on the axis of an
    // earlier one: being parallel comes first.
    auto why = takenAsParallel(frame, datum, earlier);
    if (!why)
        why = takenAsOnAnother(frame, datum, earlier);
    return QString("%1 it stops no motion: %2")
        .arg(asDatum(index), why.value_or("the datums before it leave none free that it would stop"));
}

QString tie(std::size_t index, const Metrology::DatumFrame& frame, const Metrology::DatumFrame::Tie& tie,
            const Feature& datum, const std::vector<QString>& earlier)
{
    const auto named = [&](std::size_t direction) { return directionText(frame, direction, earlier); };
    const auto degrees = [](double radians) { return degreesText(radians, 3); };
    const QString play = degrees(datum.play);
    // With `alsoNear`, two directions of the frame compete; without it, the angle to the nearest
    // lies too close to the limit. At 44.99° with a limit of 45° the gap is 0.01°, which a play of
    // 0.02° could cross.
    if (tie.alsoNear)
        return QString("%1 it lies as near %2 as %3, within the %4° that its points' scatter could turn it: "
                       "the noise would choose which it is taken as parallel to")
            .arg(asDatum(index), named(tie.nearest), named(*tie.alsoNear), play);
    return QString("%1 it lies %2° from %3, %4° from %5°, within the %6° that its points' scatter could turn "
                   "it: the noise would choose whether it is taken as parallel or square to it")
        .arg(asDatum(index), degrees(tie.angle), named(tie.nearest),
             degrees(std::abs(tie.angle - frame.limitAngle())), wholeDegrees(frame.limitAngle()), play);
}

QString directionText(const Metrology::DatumFrame& frame, std::size_t index,
                      const std::vector<QString>& names)
{
    const Vector fixed = frame.direction(index).vector;
    // The first datum whose own direction lies within 1e-9 radians of the frame's is named. A zero
    // direction has no angle to measure and is skipped. Where no datum matches so closely, the
    // direction's number is given instead.
    for (std::size_t datum = 0; datum < frame.datums().size(); ++datum)
        if (const Vector& own = frame.datums()[datum].direction;
            !own.isZero() && Metrology::angleBetweenLines(own, fixed) < 1e-9)
            return earlierText(datum, names);
    return QString("direction %1 of the frame").arg(index + 1);
}

QString repeated(std::size_t index)
{
    return QString("%1 it is one element given twice, which stops no more than given once")
        .arg(asDatum(index));
}

std::vector<Cause> pairCauses(const TraitMap& arguments, bool nominal, const std::vector<ErrorEntry>& errors)
{
    // Null for a key that was not given and for a reference to something that is no element; the
    // pair is then skipped.
    const auto element = [&](const QString& key) -> const CAD::Element* {
        const auto given = arguments.find(key);
        return given == arguments.end() ? nullptr
                                        : dynamic_cast<const CAD::Element*>(
                                              given->second.value<Reference>().getReferencedProxyObject());
    };
    const Side side = nominal ? Side::Nominal : Side::Actual;
    std::vector<Cause> causes;
    // Keeps the first cause found for a stage, so an earlier pair's text is not joined by a later
    // one's.
    const auto tell = [&](const StageIdentifier& stage, const QString& name, const QString& text) {
        if (std::none_of(causes.begin(), causes.end(),
                         [&](const Cause& cause) { return cause.stage == stage; }))
            causes.push_back({stage, name, text});
    };
    for (std::size_t index = 0; index < DATUM_COUNT; ++index) {
        const QString key = QString("datum_%1").arg(index + 1);
        const CAD::Element* first = element(key);
        const CAD::Element* second = element(key + 'a');
        if (!first || !second)
            continue;
        const QString names = QString("'%1' and '%2'").arg(first->getName(), second->getName());
        const bool common = haveCommonDatum(*first, *second, nominal);
        for (const ErrorEntry& error : errors) {
            // An error of the whole run names no stage whose features could be looked at.
            if (error.stage == StageIdentifier::NO_STAGE)
                continue;
            if (!common) {
                tell(error.stage, first->getName(),
                     QString("%1 %2 have no common datum, which takes two cylinders, two pairs of parallel "
                             "planes or two centres")
                         .arg(asDatum(index), names));
                continue;
            }
            Fits* one = fitsOf(sideOf(first, side));
            Fits* other = fitsOf(sideOf(second, side));
            const Feature* from = one ? one->tryFeature(error.stage) : nullptr;
            const Feature* to = other ? other->tryFeature(error.stage) : nullptr;
            // Testing `from` is enough, as `haveCommonDatum` pairs a centred element with nothing
            // but another centred one. A stage that lacks the feature of either side gets no cause
            // here.
            if (from && to && Metrology::isCentred(from->shape) &&
                (to->centre - from->centre).norm() <= Metrology::SAME_PLACE)
                tell(error.stage, first->getName(),
                     QString(
                         "%1 the centres of %2 lie %3 mm apart, within %4 mm, which leaves the line through "
                         "them to their noise; give centres farther apart")
                         .arg(asDatum(index), names,
                              QString::number((to->centre - from->centre).norm(), 'f', 4),
                              QString::number(Metrology::SAME_PLACE)));
        }
    }
    return causes;
}

} // namespace Zel::StandIn::DatumCauses
