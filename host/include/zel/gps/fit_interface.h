#pragma once

#include "zel/cad/element.h"
#include "zel/cad/selection_element_interface.h"

#include <array>

namespace Zel::CAD {

using PointBuffer = std::vector<BaVec3d>;

/// What datum systems and checks are computed from. By default no data has to be prepared.
class GpsFitInterface2
{
public:
    enum class ProvidesData_t { NotNeeded = 0, Available = 1, AfterRestoring = 2, AfterRecomputing = 3 };

    virtual ~GpsFitInterface2() = default;

    ProvidesData_t gpsProvidesPositionData(const StageIdentifier& stage) const
    {
        return provides(stage, SelectionData_t::Position);
    }
    ProvidesData_t gpsProvidesShellData(const StageIdentifier& stage) const
    {
        return provides(stage, SelectionData_t::Shell);
    }
    ProvidesData_t gpsProvidesSectionData(const StageIdentifier& stage, bool closed) const
    {
        return provides(stage, closed ? SelectionData_t::ClosedSections : SelectionData_t::OpenSections);
    }
    ProvidesData_t gpsProvidesIsInnerElement(const StageIdentifier& stage) const
    {
        return provides(stage, SelectionData_t::InnerElement);
    }
    ProvidesData_t gpsProvidesDatumPlane(const StageIdentifier& stage) const
    {
        return provides(stage, SelectionData_t::Datum);
    }
    ProvidesData_t gpsProvidesDatumLine(const StageIdentifier& stage) const
    {
        return provides(stage, SelectionData_t::Datum);
    }
    ProvidesData_t gpsProvidesDatumPoint(const StageIdentifier& stage) const
    {
        return provides(stage, SelectionData_t::Datum);
    }

    /// The fitted centre, as one point. The stand-in refuses to project it along a direction.
    bool gpsGetPositionData(const StageIdentifier& stage, PointBuffer* points, bool project,
                            const BaVec3d& direction, SelElementError_t* error) const;

    /// Whether it is a bore or a slot.
    bool gpsIsInnerElement(const StageIdentifier& stage, bool* inner, SelElementError_t* error) const;

protected:
    virtual ProvidesData_t provides(const StageIdentifier&, SelectionData_t) const
    {
        return ProvidesData_t::Available;
    }
};

/// Lets a plain element, which must outlive it, stand in for a fitting element.
class FitPrimitivePoint : public GpsFitInterface2
{
public:
    explicit FitPrimitivePoint(const Element* element) : _element(element) {}

    const Element* getElement() const { return _element; }

private:
    const Element* _element;
};

/// Two fitting elements that act as one. They must outlive it.
class FitMulti : public GpsFitInterface2
{
public:
    using Pair = std::array<const GpsFitInterface2*, 2>;

    const Pair& getFittingElements() const { return _elements; }

protected:
    Pair _elements{};
};

/// The common axis of two cylinders.
class FitMultiCyl : public FitMulti
{
public:
    void setFittingElements(const Pair& cylinders) { _elements = cylinders; }
};

/// The common mid-plane of two pairs of parallel planes.
class FitMultiParallelPlanes : public FitMulti
{
public:
    void setFittingElements(const GpsFitInterface2* first, const GpsFitInterface2* second)
    {
        _elements = {first, second};
    }
};

} // namespace Zel::CAD
