// What some arguments need in order to count.

#include "project/argument_needs.h"

#include "elements/features.h"
#include "metrology/geometry.h"
#include "project/project.h"
#include "zel/commands/command_error.h"
#include "zel/commands/command_names.h"

#include <cmath>

namespace Zel::StandIn {
namespace {

/// What a rule judges by: the argument that it governs and the one that it tests, as the file gives them.
struct Reading
{
    const Project& project;
    const GApp::Command& command;
    const Trait& argument;
    const Trait* tested; ///< null if it is not given
};

/// Whether an argument counts.
struct Condition
{
    bool (*holds)(const Reading& reading);
    const char* text; ///< what the argument needs; "%1" stands for the tested one's name
};

bool isFalse(const Trait& value)
{
    return value.userType() == QMetaType::Bool && !value.toBool();
}

/// The element that a datum argument names, on the side that the system is computed from; null if it
/// names none.
const CAD::Element* datumElement(const Reading& reading, const Trait* value)
{
    if (!value || value->userType() != QMetaType::QString)
        return nullptr;
    const bool nominal = reading.command.getName() == MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM_NOMINAL;
    return sideOf(reading.project.find(value->toString()), nominal ? Side::Nominal : Side::Actual);
}

/// Two cylinders, and two pairs of parallel planes, reach the datum system as one fit of the two, in
/// which it finds an element given twice redundant itself. Any other pair reaches it as the line between
/// two centres, which cannot tell, or not at all.
bool reachesTheSystemAsAPair(const CAD::Element& element)
{
    return element.getZObjectType() == ElementCreator::SELECTION_CYLINDER ||
           element.getZObjectType() == ElementCreator::SELECTION_PARALLEL_PLANES;
}

const Condition GIVEN = {[](const Reading& reading) { return reading.tested != nullptr; }, "needs '%1'"};

const Condition NOT_GIVEN = {[](const Reading& reading) { return reading.tested == nullptr; },
                             "needs a datum of one element, without '%1'"};

// A flag that is false puts nothing aside.
const Condition NOT_TOGETHER = {
    [](const Reading& reading) { return !reading.tested || isFalse(*reading.tested); },
    "cannot count together with '%1'"};

const Condition ANOTHER_ELEMENT = {[](const Reading& reading) {
                                       const CAD::Element* element = datumElement(reading, &reading.argument);
                                       return !element || element != datumElement(reading, reading.tested) ||
                                              reachesTheSystemAsAPair(*element);
                                   },
                                   "cannot count together with '%1', which names the same element"};

const Condition MATERIAL_CONDITION = {[](const Reading& reading) {
                                          return reading.tested && (reading.tested->toString() == "mmr" ||
                                                                    reading.tested->toString() == "lmr");
                                      },
                                      "needs a '%1' of 'mmr' or 'lmr'"};

const Condition ABOVE_ZERO = {[](const Reading& reading) { return reading.argument.toDouble() > 0; },
                              "must be above 0"};

// Within a turn either way; a value beyond is most likely meant in degrees.
const Condition WITHIN_A_TURN = {
    [](const Reading& reading) { return std::abs(reading.argument.toDouble()) <= 2 * Metrology::PI; },
    "must be from -2π to 2π, as angles are in radians"};

const QStringList DATUM_SYSTEMS = {MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM,
                                   MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM_NOMINAL};
const QStringList CHANGE_RATE = {"gdat.create_change_rate_draft"};

struct Need
{
    const QStringList* commands; ///< that the rule applies to; null for every one that declares the argument
    const char* argument;
    const char* tested; ///< the argument whose value decides, which may be `argument` itself
    Condition condition;
    /// Whether a value of the argument means the same as leaving it out; null if none does.
    bool (*meansLeftOut)(const Trait& value) = nullptr;
};

const Need NEEDS[] = {
    {&DATUM_SYSTEMS, "datum_2a", "datum_2", GIVEN},
    {&DATUM_SYSTEMS, "datum_3", "datum_2", GIVEN},
    {&DATUM_SYSTEMS, "datum_3a", "datum_3", GIVEN},
    {&DATUM_SYSTEMS, "datum_2_nominal", "datum_2", GIVEN},
    {&DATUM_SYSTEMS, "datum_3_nominal", "datum_3", GIVEN},
    {&DATUM_SYSTEMS, "datum_2_invert_direction", "datum_2", GIVEN, isFalse},
    {&DATUM_SYSTEMS, "datum_3_invert_direction", "datum_3", GIVEN, isFalse},
    // The order of the two elements gives such a datum its sense, and it has no nominal counterpart.
    {&DATUM_SYSTEMS, "datum_1_nominal", "datum_1a", NOT_GIVEN},
    {&DATUM_SYSTEMS, "datum_2_nominal", "datum_2a", NOT_GIVEN},
    {&DATUM_SYSTEMS, "datum_3_nominal", "datum_3a", NOT_GIVEN},
    {&DATUM_SYSTEMS, "datum_1_invert_direction", "datum_1a", NOT_GIVEN, isFalse},
    {&DATUM_SYSTEMS, "datum_2_invert_direction", "datum_2a", NOT_GIVEN, isFalse},
    {&DATUM_SYSTEMS, "datum_3_invert_direction", "datum_3a", NOT_GIVEN, isFalse},
    // Where the system would not find the datum redundant itself, it would take the line between a
    // centre and itself, or the pair would be refused for what it is.
    {&DATUM_SYSTEMS, "datum_1a", "datum_1", ANOTHER_ELEMENT},
    {&DATUM_SYSTEMS, "datum_2a", "datum_2", ANOTHER_ELEMENT},
    {&DATUM_SYSTEMS, "datum_3a", "datum_3", ANOTHER_ELEMENT},
    {nullptr, "use_rpr", "material_requirement", MATERIAL_CONDITION, isFalse},
    {nullptr, "dimension_element", "material_requirement", MATERIAL_CONDITION},
    {&CHANGE_RATE, "range_size_draft", "range_size_draft", ABOVE_ZERO},
    {nullptr, "true_angle", "true_angle", WITHIN_A_TURN},
    // The expression names the element, and would put a given name aside.
    {nullptr, "name", "name_expression", NOT_TOGETHER},
    // A check takes the nominal side of its element for its datum, and passes over the system; so do
    // those that read the flag without declaring it.
    {nullptr, "datum_system", "use_nominal_for_datum_system", NOT_TOGETHER},
};

bool appliesTo(const Need& need, const GApp::Command& command)
{
    return need.commands ? need.commands->contains(command.getName())
                         : declarationOf(command, need.argument) != nullptr;
}

} // namespace

std::vector<ErrorEntry> unmetNeeds(const Project& project, const GApp::Command& command,
                                   const TraitMap& arguments)
{
    const QSet<QString> refused = project.refusedArguments(command, arguments);
    std::vector<ErrorEntry> entries;
    for (const Need& need : NEEDS) {
        const auto given = arguments.find(need.argument);
        const auto tested = arguments.find(need.tested);
        if (given == arguments.end() || !appliesTo(need, command) || refused.contains(need.tested) ||
            (need.meansLeftOut && need.meansLeftOut(given->second)) ||
            need.condition.holds(
                {project, command, given->second, tested == arguments.end() ? nullptr : &tested->second}))
            continue;
        const QString text = QString(need.condition.text).replace("%1", need.tested);
        entries.push_back({{}, GApp::PARAMETER_ERROR, QString("argument '%1': %2").arg(need.argument, text)});
    }
    return entries;
}

QSet<QString> ruledArguments(const GApp::Command& command, const TraitMap& arguments)
{
    QSet<QString> ruled;
    for (const Need& need : NEEDS) {
        if (arguments.count(need.argument) == 0 || !appliesTo(need, command))
            continue;
        ruled.insert(need.argument);
        if (arguments.count(need.tested) != 0)
            ruled.insert(need.tested);
    }
    return ruled;
}

} // namespace Zel::StandIn
