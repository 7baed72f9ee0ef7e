/*
 * Answers the host's queries about a fitting element from its `Fits`. The geometry queries fit the
 * stage on first use, and return false with their output untouched if the shape has no such
 * geometry or the fit fails. `provides` only looks for an existing fit, and
 * `computeAdditionalData` makes one.
 */
#include "zel/gps/selection_element.h"

#include "elements/fits.h"

namespace Zel::CAD {

using Metrology::Feature;
using Metrology::Shape;
using StandIn::toHost;

namespace {

ElementCreator::Element_t typeOf(Shape shape)
{
    switch (shape) {
    case Shape::Point: return ElementCreator::SELECTION_POINT;
    case Shape::Line: return ElementCreator::SELECTION_LINE;
    case Shape::Plane: return ElementCreator::SELECTION_PLANE;
    case Shape::Circle: return ElementCreator::SELECTION_CIRCLE;
    case Shape::Sphere: return ElementCreator::SELECTION_SPHERE;
    case Shape::Cylinder: return ElementCreator::SELECTION_CYLINDER;
    // Handled by the return after the switch, so that the function has a value on every path.
    case Shape::ParallelPlanes: break;
    }
    return ElementCreator::SELECTION_PARALLEL_PLANES;
}

/// Null unless the shape is one that `isOffered` accepts, and the stage can be fitted.
const Feature* offered(StandIn::Fits& fits, const StageIdentifier& stage, bool (*isOffered)(Shape))
{
    // The shape is asked first, so a query that it cannot answer does not cost a fit.
    return isOffered(fits.description().shape) ? fits.tryFeature(stage) : nullptr;
}

} // namespace

// The type is read from `fits` before the pointer is moved, because the base is initialised before
// the member.
SelectionElement::SelectionElement(const StageVector& stages, const QString& name,
                                   std::shared_ptr<StandIn::Fits> fits)
    : Element(typeOf(fits->description().shape), stages, name), _fits(std::move(fits))
{}

// Every kind of data follows from the one fit.
GpsFitInterface2::ProvidesData_t SelectionElement::provides(const StageIdentifier& stage,
                                                            SelectionData_t) const
{
    // Does not fit anything itself. A stage that is unmeasured or whose fit failed also gives
    // `AfterRecomputing`; the reason comes from `computeAdditionalData`.
    return _fits->isFitted(stage) ? ProvidesData_t::Available : ProvidesData_t::AfterRecomputing;
}

bool SelectionElement::computeAdditionalData(const StageIdentifier& stage, SelectionData_t,
                                             SelElementError_t* error)
{
    // On failure, `NoElement` means that there are points but no fit, and `InvalidStage` that
    // there are no points.
    if (_fits->tryFeature(stage))
        return true;
    *error = _fits->isMeasured(stage) ? SelElementError_t::NoElement : SelElementError_t::InvalidStage;
    return false;
}

bool SelectionElement::restoreSelection(const StageIdentifier& stage)
{
    // The points are held all the time, so nothing has to be loaded: a measured stage counts as
    // restored.
    return _fits->isMeasured(stage);
}

void SelectionElement::getPointCategorys(std::vector<PointCategory_t>* categories) const
{
    // The same test as in `getPoint`, so that a category is listed only for shapes that can answer
    // it. The two have to change together.
    if (Metrology::isCentred(_fits->description().shape))
        categories->push_back(PointCategory_t::Center);
}

void SelectionElement::getLineCategorys(std::vector<LineCategory_t>* categories) const
{
    // Both categories stand for the same line, since `getLine` ignores the category. They are
    // appended to what the list already holds.
    if (Metrology::isAxial(_fits->description().shape))
        categories->insert(categories->end(), {LineCategory_t::Main, LineCategory_t::Axis});
}

bool SelectionElement::getPoint(const StageIdentifier& stage, NominalCategoryType_t, PointCategory_t,
                                BaVec3d* point) const
{
    const Feature* feature = offered(*_fits, stage, Metrology::isCentred);
    if (feature)
        *point = toHost(feature->centre);
    return feature != nullptr;
}

bool SelectionElement::getLine(const StageIdentifier& stage, NominalCategoryType_t, LineCategory_t,
                               Line3d* line) const
{
    const Feature* feature = offered(*_fits, stage, Metrology::isAxial);
    // A line takes its point first and then its direction.
    if (feature)
        *line = {toHost(feature->centre), toHost(feature->direction)};
    return feature != nullptr;
}

bool SelectionElement::getPlane(const StageIdentifier& stage, NominalCategoryType_t, PlaneCategory_t,
                                Plane3d* plane) const
{
    const Feature* feature = offered(*_fits, stage, Metrology::isPlanar);
    // A plane takes its normal first and then its point, the reverse of the order in `getLine`.
    // The direction of the feature serves as the normal.
    if (feature)
        *plane = {toHost(feature->direction), toHost(feature->centre)};
    return feature != nullptr;
}

bool SelectionElement::getBoundingBox(const StageIdentifier& stage, BoundingBoxType_t, ContextCS_t,
                                      Box3d* box) const
{
    // There is no test of the shape here, unlike in the queries above: whatever can be fitted gets
    // a box.
    const Feature* feature = _fits->tryFeature(stage);
    if (feature) {
        const Eigen::AlignedBox3d bounds = Metrology::boundingBox(*feature);
        *box = {toHost(bounds.min()), toHost(bounds.max())};
    }
    return feature != nullptr;
}

} // namespace Zel::CAD
