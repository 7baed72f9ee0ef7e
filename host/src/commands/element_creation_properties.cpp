#include "zel/commands/element_creation_properties.h"

#include "base/registrations.h"

#include <QMap>

namespace Zel::MCADTool {
namespace {

QMap<ElementCreator::Element_t, const ElementCreationProperties*>& known()
{
    static QMap<ElementCreator::Element_t, const ElementCreationProperties*> known;
    return known;
}

} // namespace

ElementCreationProperties::ElementCreationProperties(ElementCreator::Element_t type, const char* key,
                                                     QString displayName, GLabel::NameDB::NamePolicy_t, bool)
    : _type(type), _key(key), _display_name(std::move(displayName))
{
    known().insert(type, this);
    StandIn::noteRegistration("creation properties", key);
}

ElementCreationProperties::~ElementCreationProperties()
{
    known().remove(_type);
}

const ElementCreationProperties* ElementCreationProperties::find(ElementCreator::Element_t type)
{
    return known().value(type);
}

} // namespace Zel::MCADTool
