#pragma once

#include "zel/commands/calculation_command.h"
#include "zel/commands/temporary_support.h"

#include <QSet>

namespace Zel::StandIn {

/// The code of a failure that has none of its own.
inline constexpr const char* ERROR_COMMAND_FAILED = "GApp-0004";

struct ErrorEntry
{
    StageIdentifier stage;
    QString code;
    QString text;
};

/// Why the stand-in refused a stage of a datum system or a check, which the command's own error for that
/// stage does not say.
struct Cause
{
    StageIdentifier stage;
    QString element; ///< the one that the cause is about
    QString text; ///< such as "as datum 2 it lies 80.0° from its nominal 'B nominal'; give one within 75°"
};

/// What the host tells a command about a run, and what it hears back.
struct Run
{
    enum class Purpose { Create, Preview, Recalculate, Check };

    Purpose purpose = Purpose::Create;
    StageObject* element = nullptr;                    ///< that is recalculated, or edited in a dialog
    MCADTool::TemporarySupport* temporaries = nullptr; ///< of a preview's dialog
    StageIdentifier currentStage;                      ///< when the command was first given
    Trait internalResult;
    bool needsAlwaysValidObject = false;

    std::unique_ptr<ZObject> created;
    int recalculationReports = 0;
    QSet<QString> readArguments;
    /// That the host's own rules hold to be the command's, whether or not it declares or reads them.
    QSet<QString> knownArguments;
    std::vector<ErrorEntry> errors;
    std::vector<Cause> causes; ///< one a stage at most
};

/// Runs preCalc and calc, and records whatever they throw. A run fails if one of them says so, or on an
/// error of no stage, such as an argument that was neither declared, read nor known, which comes first;
/// there is then at least one entry. The result element keeps no value for a stage with an error, and none
/// at all if the run failed.
bool runCommand(const MCADTool::CalculationCommand& command, const GApp::CommandParameters& parameters);

/// Tells the running command why the stage is refused, unless it has been told already for that stage.
/// Outside a run nobody is told.
void tellCause(const StageIdentifier& stage, const QString& element, const QString& text);

/// Such as "80.000": the angle `radians` in degrees, with `decimals` decimals.
QString degreesText(double radians, int decimals);

/// Such as "80.0": the angle in degrees, with as many decimals as it takes to show it on its side of
/// `bound`, which is shown without decimals.
QString degreesPast(double angle, double bound);

/// An entry for each argument that the command neither declares nor has `read`. A command reads some that
/// it does not declare, such as "datum_2_nominal", only once it has come to the declared one that they are
/// named after; so a run that has not `finished` is not blamed for those.
std::vector<ErrorEntry> unknownArguments(const GApp::Command& command, const TraitMap& arguments,
                                         const QSet<QString>& read, bool finished);

/// The entry for the exception that is being handled.
ErrorEntry currentError();

/// Null for an argument that the command does not declare.
const GApp::CommandMetaInfo::ArgumentInfo* declarationOf(const GApp::Command& command, const QString& name);

/// Null if no library has registered such a command.
MCADTool::CalculationCommand* findCommand(const QString& name);

} // namespace Zel::StandIn
