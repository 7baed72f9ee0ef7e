#pragma once

#include "zel/cad/geometry_interface.h"
#include "zel/object/stage_object.h"

#include <QStringList>

namespace Zel {

/// The optional properties that an element has.
struct AttributesBase
{
    bool isUsed(const QString& name) const { return used.contains(name); }

    QStringList used;
};

namespace CAD {

class ComparisonIF;

enum class BoundingBoxType_t { Geometry = 0 };
enum class ContextCS_t { Global = 0 };

/// An element of the project.
class Element : public StageObject, public GeometryIF
{
public:
    using StageObject::StageObject;

    const ZObjectMetaData* getMetaData() const override;
    const ProjectElementInterface* getProjectElementInterface() const override;

    /// Null unless the element is a comparison, a dimension or a check.
    const ComparisonIF* getComparisonIF() const;
    ComparisonIF* getComparisonIFForUpdate();

    /// A box whose centre lies on the element's centre, axis or plane.
    virtual bool getBoundingBox(const StageIdentifier&, BoundingBoxType_t, ContextCS_t, Box3d*) const
    {
        return false;
    }

    virtual AttributesBase getAttributes() const { return {}; }
};

/// A free-form line in a plane.
class SectionBase : public Element
{
public:
    using Element::Element;

    virtual bool getCreationPlane(const StageIdentifier& stage, Plane3d* plane) const = 0;
};

} // namespace CAD

namespace ElementCreator {

struct ElementClassification
{
    bool isFittingElement = false;
    bool isComparedFittingElement = false; ///< a comparison of two fitting elements
};

void getElementClassification(const CAD::Element* element, ElementClassification* classification);

} // namespace ElementCreator
} // namespace Zel
