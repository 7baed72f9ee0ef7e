#pragma once

#include "zel/object/element_types.h"
#include "zel/object/reference.h"

#include <QString>
#include <map>

namespace Zel {

enum class NominalState_t { Nominal = 1, Actual = 2, Comparison = 3 };

/// What is known of an object's class without a cast.
struct ZObjectMetaData
{
    enum class ElementKind_t { Other = 0, CADElement = 2 };
    enum class ObjectType_t { Other = 0, Comparison = 4 };

    /// Which elements an argument is meant for.
    enum class NominalType_t { Any = 0, Nominal = 2, Inspected = 3, Actual = 4 };

    ElementKind_t elementKind = ElementKind_t::Other;
    ObjectType_t objectType = ObjectType_t::Other;
};

/// Gives references to an element and to the sides of a comparison; empty where there is no such side.
class ProjectElementInterface
{
public:
    SharedReference getElementReference(const ZObject* element) const;
    SharedReference getNominalElementReference(const ZObject* comparison) const;
    SharedReference getActualElementReference(const ZObject* comparison) const;
};

/// Anything that a project holds or that a reference can name.
class ZObject
{
public:
    ZObject(ElementCreator::Element_t type, QString name) : _type(type), _name(std::move(name)) {}
    virtual ~ZObject();
    Q_DISABLE_COPY(ZObject)

    ElementCreator::Element_t getZObjectType() const { return _type; }

    const QString& getName() const { return _name; }
    void setName(const QString& name) { _name = name; }

    NominalState_t getNominalState() const { return _nominal_state; }
    void setNominalState(NominalState_t state) { _nominal_state = state; }

    /// Either may be null.
    virtual const ZObjectMetaData* getMetaData() const { return nullptr; }
    virtual const ProjectElementInterface* getProjectElementInterface() const { return nullptr; }

    /// The same shared object on every call.
    SharedReference getReference(
        ProjectElementReference::Category_t category = ProjectElementReference::Category_t::Object) const;

private:
    ElementCreator::Element_t _type;
    QString _name;
    NominalState_t _nominal_state = NominalState_t::Actual;
    mutable std::map<ProjectElementReference::Category_t, SharedReference> _references;
};

} // namespace Zel
