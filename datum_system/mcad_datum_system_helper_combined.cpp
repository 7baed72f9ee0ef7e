/*
 * Combines two elements into one datum and sets it into a DatumSlot. setCombinedDatum tries the
 * kinds of pairs in a fixed order: two point-like elements become a line through their centres,
 * two cylinders or two parallel-plane elements become one multiple fit, and any other pair is
 * refused as InvalidDatum in every stage. A comparison is first reduced to the side that the slot
 * computes from. A nominal counterpart goes along only if both elements supply one.
 */
#include "mcad_datum_system_helper_combined.h"

#include "element_resolution.h"
#include "object_casts.h"
#include "zel/base/exceptions.h"
#include "zel/cad/line.h"
#include "zel/gps/selection_element.h"

#include <algorithm>

namespace Zel::MCADGps {
namespace {

using namespace ElementCreator;
using CAD::Element;

constexpr auto PURE_GEOMETRY = CAD::GpsDatumSystem::Method::PureGeometry;
constexpr const char* LINE_NAME = "Noname";

// The result is always false, so that a caller can record the failure and return it in one
// statement.
bool refuse(const DatumSlot& slot)
{
    slot.failInEveryStage(CAD::DatumSystemError_t::InvalidDatum);
    return false;
}

// A null element is of no type, so a missing side can be passed in without a check.
bool isOfType(const Element* element, Element_t type)
{
    return element && element->getZObjectType() == type;
}

/// The side of a comparison that the system is computed from; null for any other element.
const Element* computedSide(const Element* element, bool nominal)
{
    return comparedElement(element->getComparisonIF(), nominal ? Side::Nominal : Side::Actual);
}

const Element* nominalSide(const Element* element)
{
    return comparedElement(element->getComparisonIF(), Side::Nominal);
}

// Two centres

bool isPointLike(const Element* element)
{
    std::vector<CAD::LineCategory_t> lines;
    element->getLineCategorys(&lines);
    // A main line outweighs a centre: an element that has both is not point-like and is left to
    // the later kinds of pairs.
    if (std::count(lines.begin(), lines.end(), CAD::LineCategory_t::Main) != 0)
        return false;

    std::vector<CAD::PointCategory_t> points;
    element->getPointCategorys(&points);
    return std::count(points.begin(), points.end(), CAD::PointCategory_t::Center) != 0;
}

bool isPointPair(const Element* a, const Element* b)
{
    return isPointLike(a) && isPointLike(b);
}

std::optional<BaVec3d> centerOf(const StageIdentifier& stage, const Element* element)
{
    const auto* circle = dynamic_cast<const CAD::SelectionCircle*>(element);
    // For a circle the position comes from its fit data and must be exactly one point. If that
    // fails there is no centre; pointOf is not tried instead.
    if (!circle)
        return pointOf(element, stage);

    CAD::PointBuffer points;
    auto error = CAD::SelElementError_t::None;
    if (circle->gpsGetPositionData(stage, &points, /*project*/ false, {}, &error) && points.size() == 1)
        return points.front();
    return std::nullopt;
}

struct Centers
{
    std::optional<BaVec3d> computed;
    std::optional<BaVec3d> nominal;
};

Centers getCircleCenter(const StageIdentifier& stage, const Element* element, bool nominal)
{
    if (element->getComparisonIF()) {
        const Element* side = computedSide(element, nominal);
        // A comparison without the wanted side is asked for a centre itself. The nominal centre
        // has no such substitute and stays empty.
        return {centerOf(stage, side ? side : element), centerOf(stage, nominalSide(element))};
    }
    const auto center = centerOf(stage, element);
    // A nominal element is its own counterpart; an actual one has none, which later keeps
    // setPointPair from using the nominal line.
    return {center, element->getNominalState() == NominalState_t::Nominal ? center : std::nullopt};
}

bool setPointPair(const DatumSlot& slot, const Element* a, const Element* b)
{
    CAD::Line computedLine(slot.stages, LINE_NAME);
    CAD::Line nominalLine(slot.stages, LINE_NAME);
    bool anyStage = false;
    bool allNominal = true;

    for (const StageIdentifier& stage : slot.stages) {
        const Centers from = getCircleCenter(stage, a, slot.isNominal());
        // Without a first centre the second is not looked up, and the empty Centers makes the
        // check below skip the stage.
        const Centers to = from.computed ? getCircleCenter(stage, b, slot.isNominal()) : Centers();
        if (!to.computed)
            continue;
        // The line is given by a point and a direction that is not normalized: centres at (2, 0,
        // 0) and (5, 0, 0) give the direction (3, 0, 0).
        computedLine.setLine(stage, {*from.computed, *to.computed - *from.computed});
        anyStage = true;

        // Once false, this stays false for the remaining stages. Stages skipped above do not
        // count: if stage 2 of three has no computed centres and stages 1 and 3 have nominal ones,
        // the nominal line is still used.
        allNominal = allNominal && from.nominal && to.nominal;
        if (allNominal)
            nominalLine.setLine(stage, {*from.nominal, *to.nominal - *from.nominal});
    }

    // One usable stage is enough to go on; the slot is refused only if no stage has both centres.
    if (!anyStage)
        return refuse(slot);
    return allNominal ? slot.setDatumFrom2Elements(&nominalLine, &computedLine, false, PURE_GEOMETRY)
                      : slot.setDatumFromElement(&computedLine, false);
}

// Two fitting elements of one type, each of which may be given as a comparison

bool standsFor(const Element* element, Element_t selection, Element_t comparison, bool nominal)
{
    if (!isOfType(element, comparison))
        return isOfType(element, selection);
    const Element* side = computedSide(element, nominal);
    // A comparison that lacks the computed side still counts. The pair is then recognized by its
    // type, and the setters below decide how to replace the missing side.
    return !side || isOfType(side, selection);
}

bool isCylinderPair(const Element* a, const Element* b, bool nominal)
{
    return standsFor(a, SELECTION_CYLINDER, COMPARISON_CYLINDER, nominal) &&
           standsFor(b, SELECTION_CYLINDER, COMPARISON_CYLINDER, nominal);
}

bool isParallelPlanesPair(const Element* a, const Element* b, bool nominal)
{
    return standsFor(a, SELECTION_PARALLEL_PLANES, COMPARISON_PARALLEL_PLANES, nominal) &&
           standsFor(b, SELECTION_PARALLEL_PLANES, COMPARISON_PARALLEL_PLANES, nominal);
}

/// Either may be null.
struct Sides
{
    const Element* computed;
    const Element* nominal;
};

Sides sidesOf(const Element* element, Element_t selection, bool nominal, const QString& function)
{
    if (isOfType(element, selection))
        return {element, element->getNominalState() == NominalState_t::Nominal ? element : nullptr};

    const QString qualified = "Zel::MCADGps::`anonymous-namespace'::" + function;
    if (!element->getComparisonIF())
        throw ProgError(qualified, __FILE__, __LINE__, "unexpected element found");
    const Element* computed = computedSide(element, nominal);
    // standsFor has already turned down a side of another type, so this is reached only if the two
    // checks no longer agree.
    if (computed && !isOfType(computed, selection))
        throw ProgError(qualified, __FILE__, __LINE__, "unexepected element found");
    return {computed, nominalSide(element)};
}

template <class Multi>
struct MultiFits
{
    bool setInto(const DatumSlot& slot) const
    {
        // With a valid nominal fit both are handed over, otherwise the computed one alone.
        return nominalValid ? slot.setDatumWithNominal(&nominal, &computed) : slot.setDatum(&computed, false);
    }

    Multi nominal;
    Multi computed;
    bool nominalValid = false;
};

bool getMultiCylFromElement(const Element* a, const Element* b, bool nominal,
                            MultiFits<CAD::FitMultiCyl>* fits)
{
    const Sides first = sidesOf(a, SELECTION_CYLINDER, nominal, __func__);
    const Sides second = sidesOf(b, SELECTION_CYLINDER, nominal, __func__);
    // Leaves `fits` untouched; setCylinderPair then falls back to the axis of the first cylinder.
    if (!first.computed || !second.computed)
        return false;

    fits->computed.setFittingElements(
        {toGpsFitInterface2(first.computed), toGpsFitInterface2(second.computed)});
    fits->nominal.setFittingElements({toGpsFitInterface2(first.nominal), toGpsFitInterface2(second.nominal)});
    // The nominal fit is filled in any case, but it is used only if both nominal sides exist and
    // are cylinders.
    fits->nominalValid =
        isOfType(first.nominal, SELECTION_CYLINDER) && isOfType(second.nominal, SELECTION_CYLINDER);
    return true;
}

bool getMultiParallelPlanesFromElement(const Element* a, const Element* b, bool nominal,
                                       MultiFits<CAD::FitMultiParallelPlanes>* fits)
{
    Sides first = sidesOf(a, SELECTION_PARALLEL_PLANES, nominal, __func__);
    Sides second = sidesOf(b, SELECTION_PARALLEL_PLANES, nominal, __func__);
    for (Sides* sides : {&first, &second}) {
        // Unlike a cylinder, a missing computed side is replaced by the nominal one, which then
        // serves in both fits. The pair fails only if both sides are missing or a nominal side is
        // not parallel planes.
        if (!sides->computed)
            sides->computed = sides->nominal;
        if (!sides->computed || (sides->nominal && !isOfType(sides->nominal, SELECTION_PARALLEL_PLANES)))
            return false;
    }

    fits->computed.setFittingElements(toGpsFitInterface2(first.computed),
                                      toGpsFitInterface2(second.computed));
    fits->nominal.setFittingElements(toGpsFitInterface2(first.nominal), toGpsFitInterface2(second.nominal));
    // The loop above has checked the types, so it is enough that both sides exist.
    fits->nominalValid = first.nominal && second.nominal;
    return true;
}

/// For two cylinders of which one lacks its computed side.
bool setAxisOfFirstCylinder(const DatumSlot& slot, const Element* a, const Element* b)
{
    CAD::Line axis(slot.stages, LINE_NAME);
    bool anyStage = false;
    for (const StageIdentifier& stage : slot.stages) {
        // Only `a` supplies geometry, and only its nominal axis; stages without one are left out.
        if (Line3d line;
            a->getLine(stage, CAD::NominalCategoryType_t::Nominal, CAD::LineCategory_t::Axis, &line)) {
            axis.setLine(stage, line);
            anyStage = true;
        }
    }

    if (!anyStage)
        return refuse(slot);
    // For two comparisons the same axis serves as nominal and as computed line. If one of the two
    // is a plain cylinder, the axis is set as a computed line alone.
    if (isOfType(a, COMPARISON_CYLINDER) && isOfType(b, COMPARISON_CYLINDER))
        return slot.setDatumFrom2Elements(&axis, &axis, false, PURE_GEOMETRY);
    return slot.setDatumFromElement(&axis, false);
}

bool setCylinderPair(const DatumSlot& slot, const Element* a, const Element* b)
{
    MultiFits<CAD::FitMultiCyl> fits;
    return getMultiCylFromElement(a, b, slot.isNominal(), &fits) ? fits.setInto(slot)
                                                                 : setAxisOfFirstCylinder(slot, a, b);
}

bool setParallelPlanesPair(const DatumSlot& slot, const Element* a, const Element* b)
{
    MultiFits<CAD::FitMultiParallelPlanes> fits;
    return getMultiParallelPlanesFromElement(a, b, slot.isNominal(), &fits) ? fits.setInto(slot)
                                                                            : refuse(slot);
}

} // namespace

bool setCombinedDatum(const DatumSlot& slot, const Element* a, const Element* b)
{
    // The order matters: a pair that is point-like never reaches the checks for fits. The later
    // checks take isNominal because it decides which side of a comparison has to have the right
    // type.
    if (isPointPair(a, b))
        return setPointPair(slot, a, b);
    if (isCylinderPair(a, b, slot.isNominal()))
        return setCylinderPair(slot, a, b);
    if (isParallelPlanesPair(a, b, slot.isNominal()))
        return setParallelPlanesPair(slot, a, b);
    return refuse(slot);
}

} // namespace Zel::MCADGps
