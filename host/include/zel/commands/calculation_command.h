#pragma once

#include "zel/base/progress_watcher.h"
#include "zel/base/transformation.h"
#include "zel/cad/element.h"
#include "zel/cad/tolerance.h"
#include "zel/commands/command.h"
#include "zel/commands/command_parameters.h"

class QWidget;

namespace Zel {

enum class TransformationPurpose_t { Move = 0, Mirror = 5 };

/// The transformation of each stage that has one.
using TransformationObject = std::map<StageIdentifier, Transformation>;

/// Settings of a transformation per stage; the stand-in has none.
struct TransformationStageParamers
{};

namespace CAD {

/// Lets a command restrict the points that the user may pick in the 3-D view.
struct PointSelectionFilterIF
{};

} // namespace CAD

namespace MCADTool {

/// A command that computes. For each run the host calls preCalc and, if that returns true, calc.
class CalculationCommand : public GApp::Command, public CAD::PointSelectionFilterIF
{
public:
    using Command::Command;

    /// Shows the dialog for a new run.
    virtual bool executeWithDialog() = 0;

    /// Shows the dialog on the parameters of an earlier run; true if the user accepted it.
    virtual bool modifyWithDialog(GApp::CommandParameters* parameters) = 0;

    /// Adapts the stored `arguments` of `element` to a transformation of the part. False if that fails.
    virtual bool transformParameter(const TransformationObject& transformation,
                                    const TransformationStageParamers& stageParameters,
                                    TransformationPurpose_t purpose, const Reference& element,
                                    TraitMap* arguments) const;

    /// How to name a result that the user has not named; empty for its type's name and a number.
    virtual QString getNameExpression(const ZObject* element,
                                      const GApp::CommandParameters& parameters) const;

    virtual bool preCalc(const GApp::CommandParameters* parameters) const;
    virtual bool calc(const GApp::CommandParameters* parameters, ProgressWatcher* progress) const = 0;

    /// The dialog as a widget that the caller owns.
    virtual QWidget* createEditWidget() const = 0;

    /// The stand-in has one project at a time, so there is none to choose.
    static bool canHaveProjectArgument() { return false; }

    /// Gives a check the tolerance of the argument TOLERANCES, or none without that argument.
    /// Throws CommandError for a tolerance that it cannot have.
    static void setTolerance(CAD::Element* element, const GApp::CommandParameters& parameters);

    /// False, with `tolerance` untouched, for an element that cannot have one.
    static bool getTolerance(const CAD::Element* element, CAD::Traits::Tolerance* tolerance);

protected:
    /// The first stage of `object` that has a transformation, and that transformation.
    bool findTrafoForParameterTransformation(const TransformationObject& transformations,
                                             const StageObject* object, StageIdentifier* stage,
                                             Transformation* transformation) const;
};

} // namespace MCADTool
} // namespace Zel
