#include "zel/commands/element_creation_properties.h"

#include "base/registrations.h"

#include <algorithm>

namespace Zel::MCADTool {
namespace {

std::vector<const ElementCreationProperties*>& known()
{
    static std::vector<const ElementCreationProperties*> known;
    return known;
}

} // namespace

ElementCreationProperties::ElementCreationProperties(ElementCreator::Element_t type, const char* key,
                                                     QString displayName, GLabel::NameDB::NamePolicy_t, bool)
    : _type(type), _key(key), _display_name(std::move(displayName))
{
    known().push_back(this);
    StandIn::noteRegistration("creation properties", key);
}

ElementCreationProperties::~ElementCreationProperties()
{
    known().erase(std::find(known().begin(), known().end(), this));
}

const ElementCreationProperties* ElementCreationProperties::find(ElementCreator::Element_t type)
{
    const auto found =
        std::find_if(known().begin(), known().end(),
                     [&](const ElementCreationProperties* properties) { return properties->_type == type; });
    return found == known().end() ? nullptr : *found;
}

} // namespace Zel::MCADTool
