#include "zel/object/object.h"

#include <boost/make_shared.hpp>

namespace Zel {

ZObject::~ZObject()
{
    for (const auto& [category, reference] : _references)
        reference->_object = nullptr;
}

SharedReference ZObject::getReference(ProjectElementReference::Category_t category) const
{
    SharedReference& reference = _references[category];
    if (!reference)
        reference = boost::make_shared<ProjectElementReference>(const_cast<ZObject*>(this), category);
    return reference;
}

} // namespace Zel
