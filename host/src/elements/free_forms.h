/*
 * Defines elements that are given by their points in each stage rather than by a fit. A surface
 * builds meshes from its points when asked, and a section can tell the plane it lies in.
 */
#pragma once

#include "elements/measured_points.h"
#include "metrology/mesh.h"

#include <optional>

/// The elements that profiles compare. Their queries throw what `attempt` catches.
namespace Zel::StandIn {

class Surface : public CAD::Element
{
public:
    /// Only a nominal surface has triangles.
    Surface(const StageVector& stages, const QString& name, MeasuredPoints points,
            std::vector<Metrology::Triangle> triangles)
        : Element(ElementCreator::SURFACE, stages, name), _points(std::move(points)),
          _triangles(std::move(triangles))
    {}

    // Throws for a stage that was not measured; `mesh` relies on that.
    const SharedPoints& points(const StageIdentifier& stage) const { return pointsIn(_points, stage); }

    /// Built once for all stages that share their points.
    const Metrology::Mesh& mesh(const StageIdentifier& stage) const
    {
        // `try_emplace` builds the mesh only if these points have none yet. The reference stays
        // valid as long as the surface, since a map does not move its entries.
        return _meshes.try_emplace(points(stage), *points(stage), _triangles).first->second;
    }

private:
    MeasuredPoints _points;
    std::vector<Metrology::Triangle> _triangles;
    // Mutable because `mesh` is a const query that fills it. The keys own their points, so an
    // address cannot be reused for other points while its mesh exists.
    mutable std::map<SharedPoints, Metrology::Mesh> _meshes;
};

class Section : public CAD::SectionBase
{
public:
    /// A nominal section's points are a polyline.
    Section(const StageVector& stages, const QString& name, MeasuredPoints points,
            std::optional<Metrology::Vector> normal)
        : SectionBase(ElementCreator::SECTION, stages, name), _points(std::move(points)),
          _normal(std::move(normal))
    {}

    const SharedPoints& points(const StageIdentifier& stage) const { return pointsIn(_points, stage); }
    const std::optional<Metrology::Vector>& normal() const { return _normal; }

    // Answers false instead of throwing, and leaves `plane` untouched, if the normal, the stage or
    // the points are missing. Otherwise the plane goes through the first point of the stage.
    bool getCreationPlane(const StageIdentifier& stage, Plane3d* plane) const override
    {
        const auto found = _points.find(stage);
        if (!_normal || found == _points.end() || found->second->empty())
            return false;
        *plane = {toHost(*_normal), toHost(found->second->front())};
        return true;
    }

private:
    MeasuredPoints _points;
    std::optional<Metrology::Vector> _normal;
};

} // namespace Zel::StandIn
