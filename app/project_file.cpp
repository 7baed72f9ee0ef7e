/*
 * Builds a project from a JSON file and runs the file's commands on it. The commands are first
 * read into steps, then the elements are added, and only then does the first step run, so a fault
 * in reading throws while nothing has been run. One set of taken names passes through the system
 * elements, the file's elements and the names that commands give their results, so a clash between
 * two of these is found at the later one.
 */
#include "app/project_file.h"

#include "app/element_reader.h"
#include "zel/commands/common_arguments.h"

#include <QJsonArray>
#include <algorithm>

namespace Zel::App {
namespace {

using StandIn::Project;

void claim(QSet<QString>& taken, const JsonNode& name)
{
    if (taken.contains(name.text()))
        name.fail(QString("the name '%1' is taken").arg(name.text()));
    taken.insert(name.text());
}

// Keeps the order of the file. A stage named twice fails at its second place, an empty list as a
// whole.
QStringList readStages(const JsonNode& list)
{
    QStringList names;
    QSet<QString> taken;
    for (const JsonNode& name : list.items()) {
        claim(taken, name);
        names << name.text();
    }
    if (names.isEmpty())
        list.fail("must name a stage");
    return names;
}

// Calls itself for the items of a mixed list: [1, ["a", "b"]] becomes a QVariantList of the number
// 1 and a QStringList. An empty list has no item that is not a text, so it counts as a list of
// stages. An object fails.
Trait readArgument(const JsonNode& node)
{
    const QJsonValue& value = node.value();
    if (value.isDouble())
        return node.number();
    if (value.isBool() || value.isString())
        return value.toVariant();
    // Only the command knows what it takes instead, as of a list below.
    if (value.isNull())
        return Trait();
    if (!value.isArray())
        node.fail("must be a text, a number, true, false or a list of stages");

    // A list of anything but texts is no list of stages, and only the command knows what it takes instead.
    const QJsonArray list = value.toArray();
    if (!std::all_of(list.begin(), list.end(), [](const QJsonValue& item) { return item.isString(); })) {
        QVariantList items;
        for (const JsonNode& item : node.items())
            items << readArgument(item);
        return items;
    }

    QStringList stages;
    for (const JsonNode& stage : node.items())
        stages << stage.text();
    return stages;
}

StandIn::Step readCommand(const JsonNode& node, QSet<QString>& takenNames)
{
    node.allowOnly({"command", "arguments"});
    const JsonNode arguments = node.member("arguments");
    if (const auto name = arguments.optionalMember(MCADTool::Argument::NAME))
        claim(takenNames, *name);

    StandIn::Step step{node.member("command").text(), {}};
    for (const QString& key : arguments.keys())
        step.arguments[key] = readArgument(arguments.member(key));
    return step;
}

} // namespace

std::unique_ptr<Project> runProjectFile(const QString& path)
{
    const JsonNode file = JsonNode::read(path);
    file.allowOnly({"stages", "elements", "commands"});
    auto project = std::make_unique<Project>(readStages(file.member("stages")));

    // The project has these elements from its construction, so the file may not use their names
    // again.
    QSet<QString> takenNames;
    for (const auto& systemElement : project->elements())
        takenNames.insert(systemElement->getName());
    for (const JsonNode& element : file.member("elements").items())
        claim(takenNames, element.member("name"));

    std::vector<StandIn::Step> steps;
    for (const JsonNode& command : file.member("commands").items())
        steps.push_back(readCommand(command, takenNames));
    // The elements must be in the project before the first step runs, as a command's arguments can
    // refer to them by name.
    readElements(file.member("elements"), *project);

    // The loop goes on after a command that fails, so a later one may run without the result that
    // it names.
    for (const StandIn::Step& step : steps)
        project->execute(step.command, step.arguments, StandIn::ArgumentSource::ProjectFile);
    return project;
}

} // namespace Zel::App
