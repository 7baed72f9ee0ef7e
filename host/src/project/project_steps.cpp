// Running commands, and running them again.

#include "project/project.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace Zel::StandIn {
namespace {

MCADTool::CalculationCommand& commandOf(const Step& step)
{
    MCADTool::CalculationCommand* command = findCommand(step.command);
    if (!command)
        throw Exception(QString("there is no command '%1'").arg(step.command));
    return *command;
}

/// The elements that the step's arguments name, each with its keywords as they are now.
std::map<CAD::Element*, Keywords> inputsOf(const Step& step)
{
    std::map<CAD::Element*, Keywords> inputs;
    for (const auto& [name, value] : step.arguments)
        if (auto* element = dynamic_cast<CAD::Element*>(value.value<Reference>().getReferencedProxyObject()))
            inputs[element] = element->getKeywords();
    return inputs;
}

void noteNewKeywords(Step& step, CAD::Element* element, const Keywords& before)
{
    const Keywords& now = element->getKeywords();
    for (auto stage = now.begin(); stage != now.end(); ++stage)
        for (const QString& name : stage->keys())
            if (!before[stage.key()].contains(name))
                step.keywords.push_back({element, stage.key(), name});
}

void withdrawKeywords(Step& step)
{
    for (const Step::KeywordPlace& place : step.keywords)
        place.element->removeKeyword(place.stage, place.name);
    step.keywords.clear();
}

} // namespace

const Step& Project::execute(const QString& command, const TraitMap& arguments)
{
    Step& step = _steps.emplace_back(Step{command, arguments});
    perform(step);
    return step;
}

void Project::edit(std::size_t step, const TraitMap& arguments)
{
    _steps.at(step).arguments = arguments;
    recalculate(_steps[step]);
}

bool Project::editWithDialog(std::size_t step)
{
    MCADTool::CalculationCommand& command = commandOf(_steps.at(step));
    GApp::CommandParameters parameters = parametersFor(command, _steps[step].arguments);
    parameters.run().element = _steps[step].element;
    if (!command.modifyWithDialog(&parameters))
        return false;
    edit(step, parameters.getArguments());
    return true;
}

void Project::recalculate(Step& step)
{
    perform(step);
    for (Step& other : _steps)
        if (step.element && &other != &step && inputsOf(other).count(step.element) != 0)
            recalculate(other);
}

void Project::perform(Step& step)
{
    withdrawKeywords(step);
    try {
        compute(step);
    } catch (...) {
        step.errors = {currentError()};
        if (step.element)
            step.element->reset();
    }
}

void Project::compute(Step& step)
{
    const MCADTool::CalculationCommand& command = commandOf(step);
    const GApp::CommandParameters parameters = parametersFor(command, step.arguments);
    const QString name = requestedName(command, parameters, step.element);
    step.arguments = parameters.getArguments();
    const auto inputs = inputsOf(step);

    Run& state = parameters.run();
    state.purpose = step.element ? Run::Purpose::Recalculate : Run::Purpose::Create;
    state.element = step.element;
    const bool succeeded = run(command, parameters);
    step.errors = state.errors;

    for (const auto& [input, keywords] : inputs) {
        if (succeeded)
            noteNewKeywords(step, input, keywords);
        else
            input->setKeywords(keywords);
    }
    if (succeeded && dynamic_cast<CAD::Element*>(state.created.get()))
        step.element =
            &add(std::unique_ptr<CAD::Element>(static_cast<CAD::Element*>(state.created.release())));
    if (succeeded && step.element)
        step.element->setName(name.isEmpty() ? numberedName(*step.element) : name);
}

bool Project::run(const MCADTool::CalculationCommand& command, const GApp::CommandParameters& parameters)
{
    // True values are derived in the current stage, so it has to be one that the run computes.
    const StageVector& stages = parameters.getStages();
    const bool isInRun = stages.empty() || std::count(stages.begin(), stages.end(), _current_stage) != 0;
    const QScopedValueRollback restore(_current_stage, isInRun ? _current_stage : stages.front());
    return runCommand(command, parameters);
}

} // namespace Zel::StandIn
