/*
 * Recomputes a temporary result when the widgets change and reports the outcome in the status.
 * `valueChanged` runs the command only for complete input and shows the result element only after
 * a successful run. `_previewed` keeps that outcome, and both `updateScalarTolerances` and
 * `showOutcome` rely on it. A change of the tolerances alone skips the run and checks the existing
 * element again.
 */
#include "zel/dialogs/preview_dialog.h"

#include "project/project.h"
#include "project/readings.h"
#include "zel/commands/common_arguments.h"
#include "zel/commands/element_creation_properties.h"

#include <algorithm>

namespace Zel::MCADTool {

using StandIn::ErrorEntry;
using StandIn::Project;

namespace {

QString inStage(const StageIdentifier& stage, const QString& text)
{
    // A text that belongs to no single stage gets no prefix.
    if (stage == StageIdentifier::NO_STAGE)
        return text;
    return Project::current()->stageName(stage) + ": " + text;
}

QString describe(const StandIn::Reading& reading)
{
    // A value text of 0.02, a bonus text of 0.01 and an empty verdict give "0.02 mm, bonus 0.01
    // mm". A bonus of 0 is not mentioned.
    QStringList words = {reading.valueText() + " mm"};
    if (reading.bonus != 0)
        words << "bonus " + reading.bonusText() + " mm";
    if (!reading.verdict().isEmpty())
        words << reading.verdict();
    return words.join(", ");
}

/// The first of those that concern `stage`, else the first of all.
const ErrorEntry& mostTelling(const std::vector<ErrorEntry>& errors, const StageIdentifier& stage)
{
    // An error without a stage concerns every stage. The list must not be empty, because `front`
    // is the fallback.
    const auto found = std::find_if(errors.begin(), errors.end(), [&](const ErrorEntry& error) {
        return error.stage == stage || error.stage == StageIdentifier::NO_STAGE;
    });
    return found == errors.end() ? errors.front() : *found;
}

} // namespace

void PreviewDialog::valueChanged()
{
    // Cleared first, so that nothing called from here on takes the previous preview for a current
    // one.
    _previewed = false;
    const bool complete = calculateAdditionalPreview();
    // Incomplete input does not reach the command. `_previewed` is then false, which also hides
    // the previous result.
    _previewed = complete && runPreview();
    tempSetVisible(RESULT_ID, _previewed);
    tempFlush();
    previewCalculated(_previewed);

    if (complete)
        showOutcome();
    else
        setStatus("Choose the elements.", false);
}

bool PreviewDialog::runPreview()
{
    takeParametersFromWidgets();
    // Marks the run as a preview and names this dialog as the holder of its temporaries, where
    // `previewedElement` looks for the result.
    parameters().run().purpose = StandIn::Run::Purpose::Preview;
    parameters().run().temporaries = this;
    return Project::current()->run(command(), parameters());
}

void PreviewDialog::updateScalarTolerances()
{
    unlessBlocked([this] {
        if (!_previewed || !previewedElement())
            return;
        // Only the tolerances are taken from the widgets. The other parameters stay those of the
        // last run, so they still describe the element that is shown.
        parameters().getArguments()[Argument::TOLERANCES] = argumentsFromWidgets()[Argument::TOLERANCES];
        CalculationCommand::setTolerance(previewedElement(), parameters());
        showOutcome();
    });
}

void PreviewDialog::showOutcome()
{
    const StageVector& stages = parameters().getStages();
    const StageIdentifier current = commandInterface().getActualStageIdentifier();
    // The host's current stage counts only if the command covers it. With stages A and B and
    // current stage C, the outcome is that of A. The list of stages must not be empty.
    const StageIdentifier stage =
        std::count(stages.begin(), stages.end(), current) != 0 ? current : stages.front();
    const std::vector<ErrorEntry>& errors = parameters().run().errors;

    QStringList lines;
    // After a failed run there is no reading to show, only errors.
    if (const auto reading =
            _previewed && previewedElement() ? StandIn::readingOf(*previewedElement(), stage) : std::nullopt)
        lines << inStage(stage, describe(*reading));
    // A reading and an error can appear together, for instance if another stage failed. The prefix
    // is the stage of the error, which may differ from that of the reading.
    if (!errors.empty())
        lines << inStage(mostTelling(errors, stage).stage, mostTelling(errors, stage).text);
    setStatus(lines.isEmpty() ? "Computed without errors." : lines.join('\n'), _previewed);
}

CAD::Element* PreviewDialog::previewedElement() const
{
    const TempEntry* entry = tempEntry(RESULT_ID);
    // Null if there is no result yet or if it is no `CAD::Element`.
    return entry ? dynamic_cast<CAD::Element*>(entry->element.get()) : nullptr;
}

void PreviewDialog::setTolerancesArgument(GApp::CommandParameters* parameters, unsigned mode, bool upperOnly,
                                          double upper, double lower)
{
    using CAD::Traits::Tolerance;
    // With `upperOnly`, the given lower limit is ignored: -0.1 and 0.1 are stored as 0 and 0.1.
    parameters->getArguments()[Argument::TOLERANCES].setValue(
        Tolerance{Tolerance::Mode_t(mode), upperOnly ? 0 : lower, upper});
}

CreateDialog::CreateDialog(const CalculationCommand& command, ElementCreator::Element_t type,
                           PreviewType_t previewType)
    : PreviewDialog(command, previewType)
{
    // The type may have no properties, and then the name field gets an empty text.
    const ElementCreationProperties* properties = ElementCreationProperties::find(type);
    addNameField(properties ? properties->getDisplayName() + " (automatic)" : QString());
}

} // namespace Zel::MCADTool
