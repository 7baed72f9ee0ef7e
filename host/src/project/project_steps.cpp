// Running commands, and running them again.

#include "project/project.h"

#include "gps/datum_causes.h"
#include "gps/datum_frames.h"
#include "project/argument_needs.h"

#include "zel/commands/command_names.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace Zel::StandIn {
namespace {

const QStringList DATUM_SYSTEMS = {MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM,
                                   MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM_NOMINAL};

// Within compute, the exception becomes an error of the step; from editWithDialog it reaches the
// caller.
MCADTool::CalculationCommand& commandOf(const Step& step)
{
    MCADTool::CalculationCommand* command = findCommand(step.command);
    if (!command)
        throw Exception(QString("there is no command '%1'").arg(step.command));
    return *command;
}

/// The elements that the arguments name, each with its keywords as they are now.
std::map<CAD::Element*, Keywords> inputsOf(const TraitMap& arguments)
{
    // Holds copies of the keywords, so that they can be compared or put back after the run. An
    // element that two arguments name appears once.
    std::map<CAD::Element*, Keywords> inputs;
    for (const auto& [name, value] : arguments)
        if (auto* element = dynamic_cast<CAD::Element*>(value.value<Reference>().getReferencedProxyObject()))
            inputs[element] = element->getKeywords();
    return inputs;
}

// Whether a run could use the element at this stage. A datum system needs its actual frame there;
// for others, each side that has fits must have a feature, and a side without fits is no obstacle.
bool hasGeometry(const CAD::Element* element, const StageIdentifier& stage)
{
    if (const auto* system = dynamic_cast<const CAD::GpsDatumSystem*>(element))
        return system->frames().actual(stage) != nullptr;
    for (Fits* fits : {fitsOf(checkedElement(element)), fitsOf(sideOf(element, Side::Nominal))})
        if (fits && !fits->tryFeature(stage))
            return false;
    return true;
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
    // Emptied so that a later withdrawal cannot remove the same keywords from an element that has
    // since got them from elsewhere.
    step.keywords.clear();
}

/// Ends a step whose command did not run with `errors`, after the arguments that it refuses.
void endWithoutRunning(Step& step, std::vector<ErrorEntry> errors)
{
    std::vector<ErrorEntry> refused;
    // An unknown command declares nothing to compare the arguments with, so only the other errors
    // remain.
    if (const MCADTool::CalculationCommand* command = findCommand(step.command))
        refused = unknownArguments(*command, step.arguments, step.ruledArguments, false);
    refused.insert(refused.end(), step.unmetNeeds.begin(), step.unmetNeeds.end());
    errors.insert(errors.begin(), refused.begin(), refused.end());
    step.errors = std::move(errors);
    step.causes.clear();
    // The element is kept, only without values, since other steps may still refer to it.
    if (step.element)
        step.element->reset();
}

} // namespace

const Step& Project::execute(const QString& command, const TraitMap& arguments, ArgumentSource source)
{
    // A deque keeps references to its items valid when one is added at the end, so the returned
    // step outlives later calls.
    Step& step = _steps.emplace_back(Step{command, arguments, _current_stage});
    if (const MCADTool::CalculationCommand* found = findCommand(command);
        found && source == ArgumentSource::ProjectFile) {
        // Must come before perform, which reads both to decide whether the command may run.
        step.unmetNeeds = unmetNeeds(*this, *found, arguments);
        step.ruledArguments = ruledArguments(*found, arguments);
    }
    perform(step);
    return step;
}

// Throws for a step that does not exist. The new arguments count as a dialog's, so what was found
// in those of the project file no longer holds.
void Project::edit(std::size_t step, const TraitMap& arguments)
{
    _steps.at(step).arguments = arguments;
    _steps[step].unmetNeeds.clear();
    _steps[step].ruledArguments.clear();
    recalculate(_steps[step]);

    // A keyword that the step has withdrawn may be another step's as well.
    if (!_steps[step].element)
        for (Step& other : _steps)
            if (const GApp::Command* command = findCommand(other.command);
                command && !command->getMetaInfo().createsElement)
                perform(other);
}

bool Project::editWithDialog(std::size_t step)
{
    MCADTool::CalculationCommand& command = commandOf(_steps.at(step));
    // The dialog starts from the step's bound arguments, with its element and stage. On Cancel,
    // only this copy is lost and the step stays as it was.
    GApp::CommandParameters parameters = parametersFor(command, _steps[step].arguments);
    parameters.run().element = _steps[step].element;
    parameters.run().currentStage = _steps[step].currentStage;
    if (!command.modifyWithDialog(&parameters))
        return false;
    edit(step, parameters.getArguments());
    return true;
}

// Goes depth first: each step that names this one's element runs after it, followed by those that
// depend on that step in turn. A step that depends on it in two ways runs twice.
void Project::recalculate(Step& step)
{
    perform(step);
    for (Step& other : _steps)
        if (step.element && &other != &step && inputsOf(other.arguments).count(step.element) != 0)
            recalculate(other);
}

void Project::perform(Step& step)
{
    // The step's old keywords must go before compute takes its copy of the inputs. Otherwise they
    // would look as if they had been there before, and the step would lose track of them.
    withdrawKeywords(step);
    try {
        compute(step);
    } catch (...) {
        // Such as an argument that cannot be used, or a name that is taken.
        endWithoutRunning(step, {currentError()});
    }
}

void Project::compute(Step& step)
{
    const MCADTool::CalculationCommand& command = commandOf(step);
    const GApp::CommandParameters parameters = parametersFor(command, step.arguments);
    // Settled before the run, so that a name that is taken or an expression that cannot be read
    // stops the command before it makes anything.
    const QString name = requestedName(command, parameters, step.element);
    // The command would take such an argument for what it cannot mean, or pass over it in silence.
    if (!step.unmetNeeds.empty())
        return endWithoutRunning(step, {});
    // Kept in bound form, as recalculate finds dependent steps by the References in their
    // arguments.
    step.arguments = parameters.getArguments();
    // Copied before the run, which may add keywords to its inputs.
    const auto inputs = inputsOf(step.arguments);

    Run& state = parameters.run();
    state.purpose = step.element ? Run::Purpose::Recalculate : Run::Purpose::Create;
    state.element = step.element;
    state.currentStage = step.currentStage;
    state.knownArguments = step.ruledArguments;
    const bool succeeded = run(command, parameters);
    step.errors = state.errors;
    step.causes = state.causes;
    // The plug-in refuses such pairs, or makes a line of them that no longer knows them.
    if (DATUM_SYSTEMS.contains(step.command))
        for (const Cause& cause : DatumCauses::pairCauses(
                 step.arguments, step.command == MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM_NOMINAL, step.errors))
            if (std::none_of(step.causes.begin(), step.causes.end(),
                             [&](const Cause& told) { return told.stage == cause.stage; }))
                step.causes.push_back(cause);

    // After a success, the added keywords are noted so that the next run can withdraw them; after
    // a failure, the inputs get their former ones back.
    for (const auto& [input, keywords] : inputs) {
        if (succeeded)
            noteNewKeywords(step, input, keywords);
        else
            input->setKeywords(keywords);
    }
    // The type is tested before release gives up ownership, so a result of another type stays with
    // the run's state.
    if (succeeded && dynamic_cast<CAD::Element*>(state.created.get()))
        step.element =
            &add(std::unique_ptr<CAD::Element>(static_cast<CAD::Element*>(state.created.release())));
    // Also done on a recalculation, as the arguments that decide the name may have changed.
    if (succeeded && step.element)
        step.element->setName(name.isEmpty() ? numberedName(*step.element) : name);
}

bool Project::run(const MCADTool::CalculationCommand& command, const GApp::CommandParameters& parameters)
{
    // The former value comes back when the run returns or throws, so a run within another leaves
    // the outer one in place.
    const QScopedValueRollback running(_running, &parameters);
    return runCommand(command, parameters);
}

// A command derives the true values of all stages in this one; what it cannot derive there is missing.
StageIdentifier Project::getActualStageIdentifier() const
{
    if (!_running)
        return _current_stage;

    const StageIdentifier wanted = _running->run().currentStage;
    StageVector candidates = _running->getStages();
    // Puts the wanted stage first and keeps the order of the rest: with stages 0, 1 and 2 and
    // stage 2 wanted, they are tried as 2, 0, 1.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&](const StageIdentifier& stage) { return stage == wanted; });
    const auto inputs = inputsOf(_running->getArguments());
    // Every input must have geometry at the same stage. Without inputs, the first candidate is
    // taken at once.
    for (const StageIdentifier& stage : candidates)
        if (std::all_of(inputs.begin(), inputs.end(),
                        [&](const auto& input) { return hasGeometry(input.first, stage); }))
            return stage;
    // No stage suits all inputs, so the wanted one is given although geometry is missing there.
    return wanted;
}

} // namespace Zel::StandIn
