/*
 * Gathers a project's results and errors, and writes them as aligned text tables or as JSON. Both
 * reports visit each element in each of its stages, and ask for a reading, free motions and
 * keywords in turn, so one element can add to several sections. Both take their errors from
 * errorsOf, which puts those of elements before those of commands and sets each cause behind the
 * error that it explains. A refused fit is put into words here as well, from the kind of refusal
 * and the element's shape.
 */
#include "app/report.h"

#include "elements/features.h"
#include "project/readings.h"
#include "zel/commands/common_arguments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <set>

namespace Zel::App {
namespace {

using namespace StandIn;

/// Calls `visit` with each element and each stage, in the project's order.
template <class Visit>
void forEachStageOfEachElement(const Project& project, Visit visit)
{
    for (const auto& element : project.elements())
        for (const StageIdentifier& stage : element->getStageVector())
            visit(*element, stage);
}

/// Rows of texts under a heading. After the first two columns come `numberColumns` that are set right.
class Table
{
public:
    Table(const QStringList& heading, int numberColumns) : _rows{heading}, _number_columns(numberColumns) {}

    // A row may be shorter than the heading but not longer, because the heading sets the number of
    // widths.
    void add(const QStringList& row) { _rows.push_back(row); }

    /// Empty without rows.
    QString toString() const
    {
        if (_rows.size() == 1)
            return {};

        std::vector<int> widths(_rows.front().size());
        for (const QStringList& row : _rows)
            for (int column = 0; column < row.size(); ++column)
                widths[column] = std::max(widths[column], row[column].size());

        QString text;
        // Each row is copied, so that padding its cells leaves the table as it was.
        for (QStringList row : _rows) {
            for (int column = 0; column < row.size(); ++column) {
                // With three number columns, as in the results, columns 2, 3 and 4 are set right,
                // and the verdict in column 5 is set left.
                const bool isNumber = column >= FIRST_NUMBER && column < FIRST_NUMBER + _number_columns;
                row[column] = isNumber ? row[column].rightJustified(widths[column])
                                       : row[column].leftJustified(widths[column]);
            }
            // trimmed() takes off the padding of the last column, so that no line ends in spaces.
            text += row.join("  ").trimmed() + '\n';
        }
        return text;
    }

private:
    static constexpr int FIRST_NUMBER = 2;

    std::vector<QStringList> _rows;
    int _number_columns;
};

// Null tells a reader of the JSON that there is no text, which an empty one would leave open.
QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : text;
}

QJsonArray errorsAsJson(const Project& project)
{
    QJsonArray errors;
    for (const auto& [command, entry, element] : errorsOf(project)) {
        QJsonObject error{{"command", command == 0 ? QJsonValue() : command},
                          {"stage", textOrNull(project.stageName(entry.stage))},
                          {"code", entry.code},
                          {"text", entry.text}};
        // A missing element leaves its key out, whereas a missing command or stage is written as
        // null.
        if (!element.isEmpty())
            error["element"] = element;
        errors << error;
    }
    return errors;
}

/// How far a line's normal must lie from it, as the fit judges it, to give the plane that it lies in.
constexpr double LEAST_LINE_NORMAL_ANGLE = Metrology::PI / 4;

/// Such as "its points' normal lies 89.9° from the given normal; give one within 75°", with as many more
/// decimals as it takes to show the angle beyond the bound, or "no two parallel walls of its points lie
/// within 45° of the given normal", or of a line "its normal lies along it, 30.0° from its points' line;
/// give one more than 45° from it".
QString hintRefusalText(const Fits& fits, const Metrology::HintAcrossError& refusal)
{
    // This must come first, as the other texts read the angle, which a refusal for want of
    // parallel walls does not have.
    if (!refusal.angle())
        return QString("no two parallel walls of its points lie within %1° of the given normal")
            .arg(degreesText(Metrology::MOST_WALLS_ANGLE, 0));

    if (refusal.isNormalAlongLine())
        return QString("its normal lies along it, %1° from its points' line; give one more than %2° from it")
            .arg(degreesPast(*refusal.angle(), LEAST_LINE_NORMAL_ANGLE),
                 degreesText(LEAST_LINE_NORMAL_ANGLE, 0));

    const QString bound = degreesText(Metrology::MOST_HINT_ANGLE, 0);
    const QString angle = degreesPast(*refusal.angle(), Metrology::MOST_HINT_ANGLE);
    const QString hint = Metrology::isAxial(fits.description().shape) ? "direction" : "normal";
    // One call with three texts fills both places of %1 with the same word.
    return QString("its points' %1 lies %2° from the given %1; give one within %3°").arg(hint, angle, bound);
}

/// Such as "its points lie along one line, which leaves the plane free to turn about it; probe it in two
/// directions": where they lie, what that leaves free, and how to probe it instead.
QString layoutRefusalText(const Fits& fits, const Metrology::LayoutError& refusal)
{
    using Layout = Metrology::LayoutError::Layout;
    using Metrology::Shape;
    // A ring gets its whole text here, whatever the shape. The other layouts share a sentence
    // whose second half depends on the shape.
    if (refusal.layout() == Layout::Ring)
        return "its points lie in one ring, which leaves its axis free to tilt; probe it in two rings or "
               "more, or give it as a circle";
    const QString lying = refusal.layout() == Layout::Spot   ? "at one spot"
                          : refusal.layout() == Layout::Line ? "along one line"
                                                             : "in one plane";
    const auto [leaves, probe] = [&]() -> std::pair<QString, QString> {
        // There is no default, so a compiler that checks switches over an enum can point out a
        // shape without a text. A Point leaves the switch and gets two empty texts.
        switch (fits.description().shape) {
        case Shape::Line: return {"the line free to turn about it", "probe it along its length"};
        case Shape::Plane: return {"the plane free to turn about it", "probe it in two directions"};
        case Shape::Circle: return {"its centre and size free", "probe it around its centre"};
        case Shape::Sphere: return {"its centre and size free", "probe it off one plane, as over a cap"};
        case Shape::Cylinder:
            return {"its axis and size free", "probe it around, on three generators or more"};
        case Shape::ParallelPlanes: return {"the walls free", "probe both walls, each in two directions"};
        case Shape::Point: break;
        }
        return {};
    }();
    return QString("its points lie %1, which leaves %2; %3").arg(lying, leaves, probe);
}

QString fitRefusalText(const Fits& fits, const FitRefusal& refusal)
{
    if (const auto* layout = std::get_if<Metrology::LayoutError>(&refusal))
        return layoutRefusalText(fits, *layout);
    // std::get throws if the refusal holds neither of the two kinds, rather than giving a wrong
    // text.
    return hintRefusalText(fits, std::get<Metrology::HintAcrossError>(refusal));
}

/// Such as "command 3 (gdat.create_position 'Bore position')": the result's name if the command made one,
/// else the name that it was given.
QString commandText(const Project& project, int command)
{
    // Commands are counted from 1 and steps from 0, so command 3 is the step at index 2. The
    // caller must deal with 0, which stands for no command.
    const Step& step = project.steps().at(command - 1);
    const auto given = step.arguments.find(MCADTool::Argument::NAME);
    // A command that failed has no element, and then the name among its arguments is all there is
    // to tell it by. With neither, the text gives just the number and the command.
    const QString result = step.element                    ? step.element->getName()
                           : given != step.arguments.end() ? given->second.toString()
                                                           : QString();
    const QString name = result.isEmpty() ? QString() : QString(" '%1'").arg(result);
    return QString("command %1 (%2%3)").arg(QString::number(command), step.command, name);
}

} // namespace

// The project must be the one that the error came from, with its steps in the same order, because
// `command` is no more than a position among them.
QString ReportedError::toString(const Project& project) const
{
    QStringList place = {command == 0 ? QString() : commandText(project, command),
                         element.isEmpty() ? QString() : QString("element '%1'").arg(element),
                         project.stageName(entry.stage)};
    // Empty parts must go before the join, or they would leave stray commas. A null QString equals
    // an empty one, so this removes both.
    place.removeAll({});
    return QString("%1: %2 %3").arg(place.join(", "), entry.code, entry.text);
}

std::vector<ReportedError> errorsOf(const Project& project)
{
    std::vector<ReportedError> errors;
    forEachStageOfEachElement(project, [&](const CAD::Element& element, const StageIdentifier& stage) {
        // For this type a missing reading is itself the error. The text already has the element's
        // name, so `element` stays empty and toString does not give the name twice.
        if (element.getZObjectType() == ElementCreator::COMPARISON_SCALAR_TWO_POINT &&
            !readingOf(element, stage))
            errors.push_back(
                {0,
                 {stage, ERROR_COMMAND_FAILED, QString("'%1' cannot be measured.").arg(element.getName())}});
        if (Fits* fits = fitsOf(&element))
            if (const auto refusal = fits->refusal(stage))
                errors.push_back(
                    {0, {stage, ERROR_COMMAND_FAILED, fitRefusalText(*fits, *refusal)}, element.getName()});
    });

    int command = 0;
    for (const Step& step : project.steps()) {
        ++command;
        // The causes not told yet. Each is told once: after the first error of its stage, or at
        // the end if the step has no error for that stage.
        std::vector<Cause> untold = step.causes;
        const auto tell = [&](const auto& ofStage) {
            // Moves the causes that match to the back, both groups keeping their order, then
            // reports and erases them. With causes of stages 1, 2 and 1 and an error of stage 1,
            // the order becomes 2, 1, 1; the last two follow the error, and that of stage 2 waits
            // for a later call.
            const auto told = std::stable_partition(untold.begin(), untold.end(), std::not_fn(ofStage));
            for (auto cause = told; cause != untold.end(); ++cause)
                errors.push_back(
                    {command, {cause->stage, ERROR_COMMAND_FAILED, cause->text}, cause->element});
            untold.erase(told, untold.end());
        };
        // Made anew for each step, so a repeat within one command is dropped, but the same error
        // of two commands is told for both.
        std::set<std::tuple<StageIdentifier, QString, QString>> seen;
        for (const ErrorEntry& entry : step.errors)
            if (seen.emplace(entry.stage, entry.code, entry.text).second) {
                errors.push_back({command, entry});
                tell([&](const Cause& cause) { return cause.stage == entry.stage; });
            }
        // Takes whatever is left, so that a cause whose stage has no error is not lost.
        tell([](const Cause&) { return true; });
    }
    return errors;
}

QString tableReport(const Project& project)
{
    Table results({"Element", "Stage", "Value", "Tolerance", "Bonus", "Verdict"}, 3);
    Table systems({"Datum system", "Stage", "Free motions"}, 1);
    Table keywords({"Element", "Stage", "Keyword", "Value"}, 0);

    forEachStageOfEachElement(project, [&](const CAD::Element& element, const StageIdentifier& stage) {
        const QStringList place = {element.getName(), project.stageName(stage)};
        if (const auto reading = readingOf(element, stage))
            results.add(place + QStringList{reading->valueText(), reading->toleranceText(),
                                            reading->bonusText(), reading->verdict()});
        if (const auto motions = freeMotionsOf(element, stage))
            systems.add(place + QStringList{QString::number(*motions)});
        // A range-for over a QMap gives the values alone; the std::map gives the names with them,
        // sorted by name.
        for (const auto& [name, keyword] : element.getKeywords()[stage].toStdMap())
            keywords.add(place + QStringList{name, keyword.value.toString()});
    });

    QString errors;
    for (const ReportedError& error : errorsOf(project))
        errors += "Error in " + error.toString(project) + '\n';

    // Each section ends its last line itself, so joining with one more line break puts a blank
    // line between two sections. Empty ones are removed first, or they would add blank lines of
    // their own. A project with nothing to tell gives an empty text.
    QStringList sections = {systems.toString(), results.toString(), keywords.toString(), errors};
    sections.removeAll({});
    return sections.join('\n');
}

QString jsonReport(const Project& project)
{
    QJsonArray results;
    QJsonArray systems;
    QJsonArray keywords;

    forEachStageOfEachElement(project, [&](const CAD::Element& element, const StageIdentifier& stage) {
        // Takes the fields by value and adds the two keys that the rows of all three arrays share.
        const auto row = [&](QJsonObject fields) {
            fields["element"] = element.getName();
            fields["stage"] = project.stageName(stage);
            return fields;
        };
        // Gives the reading's numbers themselves, where the table has their texts. A reading
        // without a tolerance has null there.
        if (const auto reading = readingOf(element, stage))
            results << row({{"value", reading->value},
                            {"tolerance", reading->tolerance ? *reading->tolerance : QJsonValue()},
                            {"bonus", reading->bonus},
                            {"verdict", textOrNull(reading->verdict())}});
        if (const auto motions = freeMotionsOf(element, stage))
            systems << row({{"free_motions", *motions}});
        for (const auto& [name, keyword] : element.getKeywords()[stage].toStdMap())
            keywords << row({{"name", name}, {"value", keyword.value.toString()}});
    });

    // A section without rows stays as an empty array, so a reader finds all four keys. QJsonObject
    // sorts its keys, so they are not written in the order given here.
    const QJsonObject report = {{"results", results},
                                {"datum_systems", systems},
                                {"keywords", keywords},
                                {"errors", errorsAsJson(project)}};
    return QJsonDocument(report).toJson();
}

} // namespace Zel::App
