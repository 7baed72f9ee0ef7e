#include "metrology/callout.h"

#include "metrology/error.h"

namespace Metrology {
namespace {

bool isOrientation(Check check)
{
    return check == Check::Parallelism || check == Check::Perpendicularity || check == Check::Angularity;
}

bool suitsShape(Check check, Zone zone, Shape shape)
{
    const bool planar = zone == Zone::Planar, circular = zone == Zone::Circular;
    switch (check) {
    case Check::Straightness: return planar ? shape == Shape::Line : circular && isAxial(shape);
    case Check::Position: return planar || isCentred(shape) || (circular && isAxial(shape));
    case Check::Concentricity: return circular && hasSize(shape) && !isPlanar(shape);
    case Check::Symmetry: return planar && shape == Shape::ParallelPlanes;
    default: return planar ? !isCentred(shape) : circular && isAxial(shape);
    }
}

/// Whether nothing says which way a planar zone faces around a cylinder along the only direction.
bool lacksSide(Check check, Zone zone, Shape shape, const DatumFrame& frame)
{
    const bool fromAxis = frame.direction(0).source == DatumFrame::Source::Axis;
    return zone == Zone::Planar && shape == Shape::Cylinder && frame.fixedDirectionCount() == 1 &&
           check == (fromAxis ? Check::Parallelism : Check::Perpendicularity);
}

/// The fewest planes with which a zone of position holds the feature to anything.
std::size_t planesToLocate(Zone zone, Shape shape)
{
    if (zone == Zone::Spherical)
        return 3;
    return zone == Zone::Circular && isCentred(shape) ? 2 : 1;
}

bool suitsFrame(Check check, Zone zone, Shape shape, const DatumFrame& frame)
{
    switch (check) {
    case Check::Straightness: return true;
    case Check::Position:
    case Check::Symmetry: return frame.planeCount() >= planesToLocate(zone, shape);
    case Check::Concentricity: return frame.hasAxisOrCentre();
    default: return frame.fixedDirectionCount() > 0 && !lacksSide(check, zone, shape, frame);
    }
}

} // namespace

bool isDefined(Check check, Zone zone, Shape shape, const DatumFrame* frame)
{
    return suitsShape(check, zone, shape) && (!frame || suitsFrame(check, zone, shape, *frame));
}

void requireDefined(Check check, const Callout& callout, Shape shape, const DatumFrame& frame)
{
    require(isDefined(check, callout.zone, shape, &frame), Error::Reason::Undefined,
            "The zone is not defined for this element and datum system.");
    require(callout.direction < (isOrientation(check) ? frame.fixedDirectionCount() : frame.planeCount()),
            Error::Reason::Undefined, "The datum system has no such direction.");
}

} // namespace Metrology
