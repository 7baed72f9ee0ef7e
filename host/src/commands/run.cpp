#include "commands/run.h"

#include "zel/base/error_message_container.h"
#include "zel/commands/command_error.h"
#include "zel/commands/main_window.h"

#include "metrology/geometry.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <limits>

namespace Zel::StandIn {
namespace {

/// The run of the command that is running, while one is.
Run* running = nullptr;

bool hasErrorOfNoStage(const Run& run)
{
    return std::any_of(run.errors.begin(), run.errors.end(),
                       [](const ErrorEntry& error) { return error.stage == StageIdentifier::NO_STAGE; });
}

StageObject* resultOf(const Run& run)
{
    if (run.purpose == Run::Purpose::Preview) {
        const MCADTool::TempEntry* entry = run.temporaries->tempEntry(MCADTool::TemporarySupport::RESULT_ID);
        return entry ? dynamic_cast<StageObject*>(entry->element.get()) : nullptr;
    }
    return run.purpose == Run::Purpose::Recalculate ? run.element
                                                    : dynamic_cast<StageObject*>(run.created.get());
}

void discardFailedValues(const Run& run, bool succeeded)
{
    StageObject* result = resultOf(run);
    if (!result)
        return;
    if (!succeeded)
        result->reset();
    for (const ErrorEntry& error : run.errors)
        result->invalidateStage(error.stage);
}

} // namespace

bool runCommand(const MCADTool::CalculationCommand& command, const GApp::CommandParameters& parameters)
{
    Run& run = parameters.run();
    const QScopedValueRollback told(running, &run);
    bool succeeded = false;
    try {
        ProgressWatcher progress;
        succeeded = command.preCalc(&parameters) && command.calc(&parameters, &progress);
    } catch (...) {
        run.errors.push_back(currentError());
    }

    if (!succeeded && run.errors.empty())
        run.errors.push_back({{}, ERROR_COMMAND_FAILED, "The command failed."});

    const bool finished = succeeded && !hasErrorOfNoStage(run);
    const std::vector<ErrorEntry> unknown = unknownArguments(
        command, parameters.getArguments(), run.readArguments | run.knownArguments, finished);
    run.errors.insert(run.errors.begin(), unknown.begin(), unknown.end());

    succeeded = finished && unknown.empty();
    discardFailedValues(run, succeeded);
    return succeeded;
}

void tellCause(const StageIdentifier& stage, const QString& element, const QString& text)
{
    if (running && std::none_of(running->causes.begin(), running->causes.end(),
                                [&](const Cause& cause) { return cause.stage == stage; }))
        running->causes.push_back({stage, element, text});
}

QString degreesText(double radians, int decimals)
{
    return QString::number(radians * 180 / Metrology::PI, 'f', decimals);
}

QString degreesPast(double angle, double bound)
{
    const double shownBound = degreesText(bound, 0).toDouble();
    QString shown;
    for (int decimals = 1; decimals <= std::numeric_limits<double>::max_digits10; ++decimals) {
        shown = degreesText(angle, decimals);
        if ((angle > bound) == (shown.toDouble() > shownBound) && shown.toDouble() != shownBound)
            break;
    }
    return shown;
}

std::vector<ErrorEntry> unknownArguments(const GApp::Command& command, const TraitMap& arguments,
                                         const QSet<QString>& read, bool finished)
{
    const auto isDetailOfGiven = [&](const QString& name) {
        return std::any_of(arguments.begin(), arguments.end(), [&](const auto& argument) {
            return declarationOf(command, argument.first) && name.startsWith(argument.first + '_');
        });
    };

    std::vector<ErrorEntry> entries;
    for (const auto& [name, value] : arguments)
        if (!declarationOf(command, name) && !read.contains(name) && (finished || !isDetailOfGiven(name)))
            entries.push_back({{}, GApp::PARAMETER_ERROR, QString("unknown argument '%1'").arg(name)});
    return entries;
}

ErrorEntry currentError()
{
    try {
        throw;
    } catch (const GApp::CommandError& error) {
        return {{}, error.getErrorCode(), error.getText()};
    } catch (const ParamError& error) {
        return {{}, GApp::PARAMETER_ERROR, error.getText()};
    } catch (const std::bad_alloc&) {
        const char* code = GApp::MainWindow::ERROR_OUT_OF_MEMORY;
        return {{}, code, ErrorMessageContainer::getText(code)};
    } catch (const std::exception& error) {
        return {{}, ERROR_COMMAND_FAILED, error.what()};
    } catch (...) {
        return {{}, ERROR_COMMAND_FAILED, "The command failed with an unknown exception."};
    }
}

const GApp::CommandMetaInfo::ArgumentInfo* declarationOf(const GApp::Command& command, const QString& name)
{
    const auto& tables = command.getMetaInfo().argumentTypes;
    const auto table = tables.find(GApp::CommandMetaInfo::CURRENT_VERSION);
    return table == tables.end() ? nullptr : table->second.find(name);
}

MCADTool::CalculationCommand* findCommand(const QString& name)
{
    for (const auto& command : GApp::CommandContainer::getCommands())
        if (command->getName() == name)
            return dynamic_cast<MCADTool::CalculationCommand*>(command.get());
    return nullptr;
}

} // namespace Zel::StandIn
