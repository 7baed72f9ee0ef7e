/*
 * Sets up and runs the two commands that create a datum system, one from actual and one from
 * nominal elements. Each constructor fills the command's meta info, declares its arguments and
 * registers the command. A run then goes through calculateResult, which supplies the result
 * element, and the helper of the concrete class computes on it.
 */
#include "mcad_datum_system_create.h"

#include "argument_declarations.h"
#include "datum_keys.h"
#include "enumerations.h"
#include "result_calculation.h"
#include "text.h"
#include "zel/commands/command_names.h"
#include "zel/commands/icon_names.h"

namespace Zel::MCADGps::DatumSystem {
namespace {

using Helper = DatumSystemHelper;

// Each part between dollar signs yields a piece of the name or an empty text. With datum_1 = A,
// datum_1a = B and datum_2 = C the parts give A, -, B, | and C, and the rest stay empty: "A-B|C".
// The argument names are spelled out in the text, so renaming an argument means changing them here
// as well.
constexpr const char* NAME_FROM_DATUMS =
    "$creation_sequence_args['datum_1'] != Unknown ? creation_sequence_args['datum_1'].name : '?'$"
    "$creation_sequence_args['datum_1a'] != Unknown ? '-' : ''$"
    "$creation_sequence_args['datum_1a'] != Unknown ? creation_sequence_args['datum_1a'].name : ''$"
    "$creation_sequence_args['datum_2'] != Unknown ? '|' : ''$"
    "$creation_sequence_args['datum_2'] != Unknown ? creation_sequence_args['datum_2'].name : ''$"
    "$creation_sequence_args['datum_2a'] != Unknown ? '-' : ''$"
    "$creation_sequence_args['datum_2a'] != Unknown ? creation_sequence_args['datum_2a'].name : ''$"
    "$creation_sequence_args['datum_3'] != Unknown ? '|' : ''$"
    "$creation_sequence_args['datum_3'] != Unknown ? creation_sequence_args['datum_3'].name : ''$"
    "$creation_sequence_args['datum_3a'] != Unknown ? '-' : ''$"
    "$creation_sequence_args['datum_3a'] != Unknown ? creation_sequence_args['datum_3a'].name : ''$";

/// The nominal counterparts and the invert flags are read when they are given, but are not declared.
void declareDatumArguments(GApp::CommandMetaInfo& info, NominalType_t restriction)
{
    declareArguments(info, [restriction](ArgumentDeclarations& arguments) {
        arguments.add<DatumSystemComputationType::Trait>(
            Helper::PARAM_COMP_MODE,
            "defines the computation mode (fitting for gd&t standard) or pure geometry", OPTIONAL);
        // Required along with the first datum, even for a system of one element.
        arguments.add<bool>(Helper::PARAM_DATUM_INCLUSION, "datum 2 is included in datum 1 or vice versa",
                            REQUIRED);

        // Declares and restricts in one step, so that no datum argument is left without its
        // restriction. The restriction comes second because it applies to an argument that is
        // already declared.
        const auto addDatum = [&](const char* name, const char* description, auto presence) {
            arguments.add<Reference>(name, description, presence);
            arguments.restrictTo(name, restriction);
        };
        addDatum(Helper::PARAM_DATUM_1, "first datum", REQUIRED);
        addDatum(Helper::PARAM_DATUM_1A, "additional element for first datum construction", OPTIONAL);
        addDatum(Helper::PARAM_DATUM_2, "second datum", OPTIONAL);
        addDatum(Helper::PARAM_DATUM_2A, "additional element for second datum construction", OPTIONAL);
        addDatum(Helper::PARAM_DATUM_3, "third datum", OPTIONAL);
        addDatum(Helper::PARAM_DATUM_3A, "additional element for third datum construction", OPTIONAL);
    });
}

} // namespace

QString CreateDatumSystem::getNameExpression(const ZObject*, const CommandParameters& parameters) const
{
    // Only datum_1a and datum_2 are looked at, so a datum_3 given without datum_2 still leads to
    // an empty expression.
    return hasOnlyPrimaryDatum(parameters) ? QString() : NAME_FROM_DATUMS;
}

bool CreateDatumSystem::preCalc(const CommandParameters* parameters) const
{
    // The virtual call picks the helper of the concrete command, the same one that calc uses
    // later.
    return datumSystemHelper()->prepareElementsFromPrecalc(parameters);
}

CreateDatumSystemActual::CreateDatumSystemActual() : CommandWithDialog(MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM)
{
    getMetaInfo().iconName = GIcon::ELEM_GDAT_DATUM_SYSTEM;
    initDatumSystemCommandMetaInfo(getMetaInfo(), this);
}

void CreateDatumSystemActual::initDatumSystemCommandMetaInfo(GApp::CommandMetaInfo& info,
                                                             GApp::Command* command)
{
    info.menuName = translate(MENU_TEXTS, "Create Datum System", "id=17771");
    info.description = translate(COMMAND_TEXTS, "Create Datum System", "id=23609");
    info.usesActualData = true;
    info.allowsNominalResult = false;
    declareDatumArguments(info, NominalType_t::Actual);
    // Comes last, so that the container receives a command whose icon, texts and arguments are
    // already in place.
    GApp::CommandContainer::registerCommand(command);
}

bool CreateDatumSystemActual::calc(const CommandParameters* parameters, ProgressWatcher*) const
{
    // The lambda runs only when there is an element, so system is not null in it.
    return calculateResult<CAD::GpsDatumSystemActual>(*parameters, [&](CAD::GpsDatumSystem* system) {
        const bool valid = datumSystemHelper()->generalCalc(system, *parameters);
        // Set after the calculation and also when it failed, but before calculateResult reports
        // the outcome to the host. That is why the result is kept in a variable first.
        system->setNominalState(NominalState_t::Actual);
        return valid;
    });
}

CreateDatumSystemNominal::CreateDatumSystemNominal()
    : CommandWithDialog(MCADCmd::CMD_CREATE_GDAT_DATUM_SYSTEM_NOMINAL)
{
    getMetaInfo().iconName = GIcon::ELEM_GDAT_NOMINAL_DATUM_SYSTEM;
    initDatumSystemCommandMetaInfo(getMetaInfo(), this);
}

void CreateDatumSystemNominal::initDatumSystemCommandMetaInfo(GApp::CommandMetaInfo& info,
                                                              GApp::Command* command)
{
    info.menuName = translate(MENU_TEXTS, "Create Datum System (Nominal Only)", "id=35563");
    info.description = translate(COMMAND_TEXTS, "Create Datum System (Nominal Only)", "id=35564");
    // Differs from the actual command in the restriction, and leaves usesActualData and
    // allowsNominalResult at the values the meta info starts with.
    declareDatumArguments(info, NominalType_t::Nominal);
    GApp::CommandContainer::registerCommand(command);
}

bool CreateDatumSystemNominal::calc(const CommandParameters* parameters, ProgressWatcher*) const
{
    // datumSystemHelper() gives the NominalDatumSystemHelper here. Unlike the actual command, this
    // one sets no nominal state on the system itself.
    return calculateResult<CAD::GpsDatumSystemNominal>(*parameters, [&](CAD::GpsDatumSystem* system) {
        return datumSystemHelper()->generalCalc(system, *parameters);
    });
}

} // namespace Zel::MCADGps::DatumSystem
