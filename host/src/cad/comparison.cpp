#include "zel/cad/comparison.h"

namespace Zel::CAD {

using Side = ComparisonReferenceRequest_t;

namespace {

ElementCreator::Element_t comparisonTypeOf(const Element& side)
{
    using namespace ElementCreator;
    switch (side.getZObjectType()) {
    case SELECTION_CIRCLE: return COMPARISON_CIRCLE;
    case SELECTION_CYLINDER: return COMPARISON_CYLINDER;
    case SELECTION_PARALLEL_PLANES: return COMPARISON_PARALLEL_PLANES;
    default: return COMPARISON_OTHER;
    }
}

} // namespace

bool ComparisonIF::getElementsFromReference(const ComparisonIF* comparison, Side side, std::size_t minCount,
                                            std::size_t maxCount, std::vector<Element*>* elements)
{
    std::vector<SharedReference> references;
    comparison->getComparisonReference(side, &references);

    elements->clear();
    for (const SharedReference& reference : references)
        if (auto* element = dynamic_cast<Element*>(reference->getReferencedProxyObject()))
            elements->push_back(element);
    return elements->size() >= minCount && elements->size() <= maxCount;
}

Element* ComparisonIF::getSide(Side side) const
{
    std::vector<Element*> elements;
    return getElementsFromReference(this, side, 1, 1, &elements) ? elements.front() : nullptr;
}

bool ComparisonIF::getComparisonReference(Side side, std::vector<SharedReference>* references) const
{
    references->clear();
    if (const auto found = _sides.find(side); found != _sides.end())
        for (const Reference& reference : found->second)
            if (reference.getShared())
                references->push_back(reference.getShared());
    return !references->empty();
}

void ComparisonIF::setComparisonReference(Side side, const std::vector<Reference>& references)
{
    _sides[side] = references;
}

ComparisonElement::ComparisonElement(const StageVector& stages, const QString& name, const Element* nominal,
                                     const Element* actual)
    : ComparisonElement(comparisonTypeOf(actual ? *actual : *nominal), stages, name, nominal, actual)
{}

ComparisonElement::ComparisonElement(ElementCreator::Element_t type, const StageVector& stages,
                                     const QString& name, const Element* nominal, const Element* actual)
    : Element(type, stages, name)
{
    setNominalState(NominalState_t::Comparison);
    if (nominal)
        setComparisonReference(Side::Nominal, {Reference(nominal->getReference())});
    if (actual)
        setComparisonReference(Side::Actual, {Reference(actual->getReference())});
}

const Element* ComparisonElement::geometry() const
{
    const Element* nominal = getSide(Side::Nominal);
    return nominal ? nominal : getSide(Side::Actual);
}

void ComparisonElement::getPointCategorys(std::vector<PointCategory_t>* categories) const
{
    if (geometry())
        geometry()->getPointCategorys(categories);
}

void ComparisonElement::getLineCategorys(std::vector<LineCategory_t>* categories) const
{
    if (geometry())
        geometry()->getLineCategorys(categories);
}

bool ComparisonElement::getPoint(const StageIdentifier& stage, NominalCategoryType_t nominal,
                                 PointCategory_t category, BaVec3d* point) const
{
    return geometry() && geometry()->getPoint(stage, nominal, category, point);
}

bool ComparisonElement::getLine(const StageIdentifier& stage, NominalCategoryType_t nominal,
                                LineCategory_t category, Line3d* line) const
{
    return geometry() && geometry()->getLine(stage, nominal, category, line);
}

bool ComparisonElement::getPlane(const StageIdentifier& stage, NominalCategoryType_t nominal,
                                 PlaneCategory_t category, Plane3d* plane) const
{
    return geometry() && geometry()->getPlane(stage, nominal, category, plane);
}

bool ComparisonElement::getBoundingBox(const StageIdentifier& stage, BoundingBoxType_t type,
                                       ContextCS_t context, Box3d* box) const
{
    return geometry() && geometry()->getBoundingBox(stage, type, context, box);
}

} // namespace Zel::CAD
