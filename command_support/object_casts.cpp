/*
 * Narrows objects to more specific types by their meta data, which a null-tolerant helper fetches.
 * toComparisonIF tries toElement before it looks at the object type.
 */
#include "object_casts.h"

namespace Zel::MCADGps {
namespace {

const ZObjectMetaData* metaDataOf(const ZObject* object)
{
    return object ? object->getMetaData() : nullptr;
}

} // namespace

CAD::Element* toElement(ZObject* object)
{
    const ZObjectMetaData* metaData = metaDataOf(object);
    const bool isElement = metaData && metaData->elementKind == ZObjectMetaData::ElementKind_t::CADElement;
    // static_cast checks nothing at run time, so an object must not carry this element kind unless
    // it is a CAD::Element.
    return isElement ? static_cast<CAD::Element*>(object) : nullptr;
}

StageObject* toStageObject(ZObject* object)
{
    return metaDataOf(object) ? dynamic_cast<StageObject*>(object) : nullptr;
}

CAD::ComparisonIF* toComparisonIF(ZObject* object)
{
    if (CAD::Element* element = toElement(object))
        return element->getComparisonIFForUpdate();

    const ZObjectMetaData* metaData = metaDataOf(object);
    const bool isComparison = metaData && metaData->objectType == ZObjectMetaData::ObjectType_t::Comparison;
    return isComparison ? dynamic_cast<CAD::ComparisonIF*>(object) : nullptr;
}

} // namespace Zel::MCADGps
