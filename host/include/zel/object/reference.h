#pragma once

#include <QMetaType>
#include <boost/shared_ptr.hpp>

namespace Zel {

class ZObject;

/// Follows an object without owning it, and is told when the object ends.
class NotificationObject
{
public:
    explicit NotificationObject(ZObject* object) : _object(object) {}

    /// Null once the object has ended.
    ZObject* getReferencedProxyObject() const { return _object; }
    bool isReferencedProxyObjectValid() const { return _object != nullptr; }

private:
    friend class ZObject;
    ZObject* _object;
};

/// One way to name an object. An object has one such reference for each category, shared by all users.
class ProjectElementReference : public NotificationObject
{
public:
    enum class Category_t {
        Object = 0,
        ActualValues = 4, ///< a comparison, as lists of actual elements show it
    };

    ProjectElementReference(ZObject* object, Category_t category)
        : NotificationObject(object), _category(category)
    {}

    Category_t getCategory() const { return _category; }

private:
    Category_t _category;
};

using SharedReference = boost::shared_ptr<ProjectElementReference>;

/// The value of an argument that names an element; may be empty.
class Reference
{
public:
    Reference() = default;
    explicit Reference(SharedReference shared) : _shared(std::move(shared)) {}

    void assignShared(SharedReference shared) { _shared = std::move(shared); }

    /// Null for an empty reference.
    const SharedReference& getShared() const { return _shared; }

    ZObject* getReferencedProxyObject() const
    {
        return _shared ? _shared->getReferencedProxyObject() : nullptr;
    }
    bool isReferencedProxyObjectValid() const { return getReferencedProxyObject() != nullptr; }

private:
    SharedReference _shared;
};

} // namespace Zel

Q_DECLARE_METATYPE(Zel::Reference)
