#include "zel/cad/element.h"

#include "zel/cad/comparison.h"

namespace Zel {
namespace {

SharedReference sideReference(const ZObject* object, CAD::ComparisonReferenceRequest_t side)
{
    const auto* comparison = dynamic_cast<const CAD::ComparisonIF*>(object);
    const CAD::Element* element = comparison ? comparison->getSide(side) : nullptr;
    return element ? element->getReference() : nullptr;
}

} // namespace

SharedReference ProjectElementInterface::getElementReference(const ZObject* element) const
{
    return element->getReference();
}

SharedReference ProjectElementInterface::getNominalElementReference(const ZObject* comparison) const
{
    return sideReference(comparison, CAD::ComparisonReferenceRequest_t::Nominal);
}

SharedReference ProjectElementInterface::getActualElementReference(const ZObject* comparison) const
{
    return sideReference(comparison, CAD::ComparisonReferenceRequest_t::Actual);
}

namespace CAD {

const ZObjectMetaData* Element::getMetaData() const
{
    static constexpr ZObjectMetaData metaData{ZObjectMetaData::ElementKind_t::CADElement};
    return &metaData;
}

const ProjectElementInterface* Element::getProjectElementInterface() const
{
    static constexpr ProjectElementInterface references;
    return &references;
}

const ComparisonIF* Element::getComparisonIF() const
{
    return dynamic_cast<const ComparisonIF*>(this);
}

ComparisonIF* Element::getComparisonIFForUpdate()
{
    return dynamic_cast<ComparisonIF*>(this);
}

} // namespace CAD
} // namespace Zel
