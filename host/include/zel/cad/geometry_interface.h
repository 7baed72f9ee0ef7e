#pragma once

#include "zel/base/geometry.h"
#include "zel/cad/mesh.h"
#include "zel/object/stage.h"

namespace Zel::CAD {

enum class NominalCategoryType_t { Own = 0, Nominal = 1 };
enum class PointCategory_t { Center = 0 };
enum class LineCategory_t { Main = 0, Axis = 2 };
enum class PlaneCategory_t { Main = 0 };
enum class TaskCategoryType_t { Deviations = 2 };
enum class ScalarType_t { None = 0, OuterSize = 10, InnerSize = 11 };

struct ScalarResult
{
    double getValue() const { return value; }

    double value = 0;
};

/// The geometry that an element offers. Each query returns false, with its result untouched, if the
/// element has no such thing in that stage.
class GeometryIF
{
public:
    virtual ~GeometryIF() = default;

    /// Both append what the element offers in every stage in which it can be computed.
    virtual void getPointCategorys(std::vector<PointCategory_t>*) const {}
    virtual void getLineCategorys(std::vector<LineCategory_t>*) const {}

    virtual bool getPoint(const StageIdentifier&, NominalCategoryType_t, PointCategory_t, BaVec3d*) const
    {
        return false;
    }
    virtual bool getLine(const StageIdentifier&, NominalCategoryType_t, LineCategory_t, Line3d*) const
    {
        return false;
    }
    virtual bool getPlane(const StageIdentifier&, NominalCategoryType_t, PlaneCategory_t, Plane3d*) const
    {
        return false;
    }
    virtual bool getScalarValue(const StageIdentifier&, NominalCategoryType_t, ScalarType_t,
                                ScalarResult*) const
    {
        return false;
    }

    /// Appends meshes that the element owns.
    virtual bool getGeoMeshes(const StageIdentifier&, NominalCategoryType_t, TaskCategoryType_t,
                              std::vector<const GeoMesh::Mesh*>*) const
    {
        return false;
    }
};

} // namespace Zel::CAD
