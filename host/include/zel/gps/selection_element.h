/*
 * Joins a project element, the source that datum systems and checks compute from, and the
 * selection interface in one class, whose fits sit behind a shared pointer. The three subclasses
 * inherit its constructors and differ from it only in type.
 */
#pragma once

#include "zel/gps/fit_interface.h"

#include <memory>

namespace Zel::StandIn {
class Fits;
}

namespace Zel::CAD {

/// A fitting element: a point, line, plane, circle, sphere, cylinder or pair of parallel planes,
/// fitted to the points of each stage when that is first asked for.
class SelectionElement : public Element, public GpsFitInterface2, public SelectionElementInterface
{
public:
    SelectionElement(const StageVector& stages, const QString& name, std::shared_ptr<StandIn::Fits> fits);

    bool computeAdditionalData(const StageIdentifier& stage, SelectionData_t kind,
                               SelElementError_t* error) override;
    bool restoreSelection(const StageIdentifier& stage) override;

    void getPointCategorys(std::vector<PointCategory_t>* categories) const override;
    void getLineCategorys(std::vector<LineCategory_t>* categories) const override;
    bool getPoint(const StageIdentifier& stage, NominalCategoryType_t, PointCategory_t,
                  BaVec3d* point) const override;
    bool getLine(const StageIdentifier& stage, NominalCategoryType_t, LineCategory_t,
                 Line3d* line) const override;
    bool getPlane(const StageIdentifier& stage, NominalCategoryType_t, PlaneCategory_t,
                  Plane3d* plane) const override;
    bool getBoundingBox(const StageIdentifier& stage, BoundingBoxType_t, ContextCS_t,
                        Box3d* box) const override;

    // Gives mutable access even through a const element; the pointer is dereferenced unchecked, so
    // it must not be null.
    StandIn::Fits& fits() const { return *_fits; }

protected:
    // The gpsProvides questions of GpsFitInterface2 end here instead of at its default, Available.
    // Datum plane, line and point all arrive as Datum, so `kind` cannot tell them apart.
    ProvidesData_t provides(const StageIdentifier& stage, SelectionData_t kind) const override;

private:
    // Shared ownership: the fits outlive this element while another holder remains.
    std::shared_ptr<StandIn::Fits> _fits;
};

class SelectionCircle : public SelectionElement
{
public:
    using SelectionElement::SelectionElement;
};

class SelectionCylinder : public SelectionElement
{
public:
    using SelectionElement::SelectionElement;
};

class SelectionParallelPlanes : public SelectionElement
{
public:
    using SelectionElement::SelectionElement;
};

} // namespace Zel::CAD
