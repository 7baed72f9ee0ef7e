// The project's stages and elements.

#include "project/project.h"

#include "elements/system_plane.h"
#include "project/argument_conversions.h"

namespace Zel {
namespace StandIn {
namespace {

// Not owned: the constructor sets it, and the destructor clears it.
Project* currentProject = nullptr;

} // namespace

bool isModelled(CADElementInterface::Task_t task)
{
    using Task = CADElementInterface::Task_t;
    return task == Task::Inspection || task == Task::Construction || task == Task::Recomputation;
}

Project::Project(QStringList stageNames) : _stage_names(std::move(stageNames))
{
    registerArgumentConversions();

    const StageVector stages = Project::getAllStageIdentifiers();
    // The index of a stage is the place of its name in the list. Were a name given twice, the
    // later stage would be the one found by it.
    for (const StageIdentifier& stage : stages)
        _stages_by_name[stageName(stage)] = stage;

    add(std::make_unique<SystemPlane>(stages, "Plane X", BaVec3d{1, 0, 0}));
    add(std::make_unique<SystemPlane>(stages, "Plane Y", BaVec3d{0, 1, 0}));
    add(std::make_unique<SystemPlane>(stages, "Plane Z", BaVec3d{0, 0, 1}));
    currentProject = this;
}

Project::~Project()
{
    // A project made later may have taken this one's place, and must then stay current.
    if (currentProject == this)
        currentProject = nullptr;
}

Project* Project::current()
{
    return currentProject;
}

CAD::Element& Project::add(std::unique_ptr<CAD::Element> element)
{
    // The vector may move its pointers as it grows, but not the elements themselves, so the raw
    // pointers and references that steps and callers keep stay valid.
    return *_elements.emplace_back(std::move(element));
}

CAD::Element* Project::find(const QString& name) const
{
    for (const auto& element : _elements)
        if (element->getName() == name)
            return element.get();
    return nullptr;
}

// What the vector held before is dropped. A reference names one element at most, so the result
// holds one or none.
bool Project::getCADElementsFromReference(const Reference& reference, CADElementInterface::Task_t task,
                                          std::vector<CAD::Element*>* elements) const
{
    elements->clear();
    if (CAD::Element* element = getCADElementForElement(reference, task))
        elements->push_back(element);
    return !elements->empty();
}

CAD::Element* Project::getCADElementForElement(const Reference& reference,
                                               CADElementInterface::Task_t task) const
{
    // The cast gives null both for a reference without an object and for an object that is no CAD
    // element, so callers need a single test.
    return isModelled(task) ? dynamic_cast<CAD::Element*>(reference.getReferencedProxyObject()) : nullptr;
}

bool Project::isSystemElement(const Reference& reference) const
{
    return dynamic_cast<const SystemPlane*>(reference.getReferencedProxyObject()) != nullptr;
}

StageVector Project::getAllStageIdentifiers() const
{
    StageVector stages;
    for (int index = 0; index < _stage_names.size(); ++index)
        stages.emplace_back(index);
    return stages;
}

} // namespace StandIn

namespace MCADCmd {

Prj::ProjectBase* CurrentProject::get()
{
    return StandIn::Project::current();
}

bool CurrentProject::getAllStages(StageVector* stages)
{
    // Without a project, `stages` is left as it was; the caller must look at the result first.
    const StandIn::Project* project = StandIn::Project::current();
    if (project)
        *stages = project->getAllStageIdentifiers();
    return project != nullptr;
}

CommandInterface* CommandInterface::getInterface()
{
    return StandIn::Project::current();
}

} // namespace MCADCmd
} // namespace Zel
