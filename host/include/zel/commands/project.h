#pragma once

#include "zel/cad/element.h"

namespace Zel {

namespace ISOToleranceTable {

namespace Standard {
enum class AccuracyType_t { Geometric = 1 };
}

/// The standard from which a project takes general tolerances.
class PrjStandard
{
public:
    virtual ~PrjStandard() = default;
    virtual bool isStandardUsedFor(Standard::AccuracyType_t type) const = 0;
    virtual QString getStandardNameFor(Standard::AccuracyType_t type) const = 0;
};

} // namespace ISOToleranceTable

namespace Prj {

class TolTableManager
{
public:
    virtual ~TolTableManager() = default;

    /// May be null.
    virtual const ISOToleranceTable::PrjStandard* getStandard() const = 0;
};

class ReferenceManager
{
public:
    SharedReference getZObjectReference(const ZObject* object) const { return object->getReference(); }

    SharedReference getActualValuesReference(const ZObject* comparison) const
    {
        return comparison->getReference(ProjectElementReference::Category_t::ActualValues);
    }
};

class ProjectBase
{
public:
    virtual ~ProjectBase() = default;

    /// Either may be null.
    virtual const ReferenceManager* getReferenceManager() const = 0;
    virtual const TolTableManager* getTolTableManager() const = 0;
};

} // namespace Prj

namespace CADElementInterface {

/// What the elements behind a reference are wanted for. The stand-in's elements have no history of
/// construction, so for each of these tasks the element behind a reference is the element itself; a
/// task of any other value is refused, with null or false.
enum class Task_t { Inspection = 1, Construction = 5, Recomputation = 6 };

} // namespace CADElementInterface

namespace MCADCmd {

class CurrentProject
{
public:
    /// Null without a project.
    static Prj::ProjectBase* get();
    static bool getAllStages(StageVector* stages);
};

/// The current project as commands see it.
class CommandInterface
{
public:
    virtual ~CommandInterface() = default;

    /// Null without a project.
    static CommandInterface* getInterface();

    /// Replaces the contents of `elements`; false if the reference names no element.
    virtual bool getCADElementsFromReference(const Reference& reference, CADElementInterface::Task_t task,
                                             std::vector<CAD::Element*>* elements) const = 0;

    /// Null if the reference names no element.
    virtual CAD::Element* getCADElementForElement(const Reference& reference,
                                                  CADElementInterface::Task_t task) const = 0;

    /// Whether it names one of the coordinate planes, which are both nominal and actual.
    virtual bool isSystemElement(const Reference& reference) const = 0;

    virtual StageVector getAllStageIdentifiers() const = 0;

    /// The stage that the user looks at.
    virtual StageIdentifier getActualStageIdentifier() const = 0;
};

} // namespace MCADCmd
} // namespace Zel
