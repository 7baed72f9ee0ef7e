#pragma once

#include "zel/object/element_types.h"

#include <QString>

namespace Zel {
namespace GLabel::NameDB {
enum class NamePolicy_t { Numbered = 0 };
}

namespace MCADTool {

/// Makes a type of result element known to the host for as long as it lives.
class ElementCreationProperties
{
public:
    ElementCreationProperties(ElementCreator::Element_t type, const char* key, QString displayName,
                              GLabel::NameDB::NamePolicy_t policy, bool editable);
    ~ElementCreationProperties();
    Q_DISABLE_COPY(ElementCreationProperties)

    /// Null for a type that is not known.
    static const ElementCreationProperties* find(ElementCreator::Element_t type);

    const char* getKey() const { return _key; }
    const QString& getDisplayName() const { return _display_name; }

private:
    ElementCreator::Element_t _type;
    const char* _key;
    QString _display_name;
};

} // namespace MCADTool
} // namespace Zel
