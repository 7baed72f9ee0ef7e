/*
 * Builds the command and dialog classes of the tolerances from the Kind constants at compile time.
 * A kind supplies the result type, the trait of the checked element, the zone mode and the texts;
 * the two class templates turn these into calls to the shared preparation, calculation and dialog
 * code. For a real run, `preCalc` prepares the fitting elements and `calc` then fills the result,
 * both with the same settings. A tolerance that needs more than its kind can express derives from
 * its `CommandOf`, as position does.
 */
#pragma once

#include "command_with_dialog.h"
#include "mcad_gdat_tolerance_calculation.h"
#include "mcad_gdat_tolerance_dialog.h"
#include "mcad_gdat_tolerance_kinds.h"
#include "mcad_gdat_tolerance_preparation.h"
#include "result_calculation.h"

/// The twelve tolerance commands and their dialogs.
namespace Zel::MCADGps::Tolerance {

// `kind` is a reference to a constant, so its type has to lose the reference and const before the
// nested `Result` can be named.
template <const auto& kind>
using ResultOf = typename std::decay_t<decltype(kind)>::Result;

template <const auto& kind>
using GdatTraitOf = typename std::decay_t<decltype(kind)>::GdatTrait;

namespace Dialog {

// Every kind gets a dialog type of its own, though the behaviour lies wholly in the base class.
// The ability checker comes from the result type, the same source that the command uses, so dialog
// and calculation go by the same abilities.
template <const auto& kind>
class DialogOf : public CreateToleranceDialog
{
public:
    explicit DialogOf(const MCADTool::CalculationCommand& command)
        : CreateToleranceDialog(command, kind.elementType, ResultOf<kind>::getAbilityChecker(),
                                kind.useRprKey)
    {}
};

using CreateFlatnessTolerance = DialogOf<FLATNESS>;
using CreateCylindricityTolerance = DialogOf<CYLINDRICITY>;
using CreateRoundnessTolerance = DialogOf<ROUNDNESS>;
using CreateStraightnessTolerance = DialogOf<STRAIGHTNESS>;
using CreateParallelismTolerance = DialogOf<PARALLELISM>;
using CreatePerpendicularityTolerance = DialogOf<PERPENDICULARITY>;
using CreateAngularityTolerance = DialogOf<ANGULARITY>;
using CreatePositionTolerance = DialogOf<POSITION>;
using CreateConcentricityTolerance = DialogOf<CONCENTRICITY>;
using CreateSurfaceProfileTolerance = DialogOf<SURFACE_PROFILE>;
using CreateLineProfileTolerance = DialogOf<LINE_PROFILE>;
using CreateSymmetryTolerance = DialogOf<SYMMETRY>;

} // namespace Dialog

/// Fills in the kind's texts and arguments, and gives `command` to the host's command container.
void initToleranceCommandMetaInfo(GApp::CommandMetaInfo& info, GApp::Command* command, const Kind& kind,
                                  int gdatTraitType);

// The dialog is a parameter of its own instead of being derived from `kind`, so a command can be
// given another dialog class.
template <const auto& kind, class KindDialog>
class CommandOf : public CommandWithDialog<KindDialog>
{
public:
    /// The host's command container owns the command from here on.
    CommandOf() : CommandWithDialog<KindDialog>(kind.commandName)
    {
        this->getMetaInfo().iconName = kind.icon;
        // Passes the trait as a runtime meta type id, because the function that declares the
        // arguments is not a template. `Result` and `GdatTrait` are declared at the end of the
        // class and can be used inside member bodies, but not in the signatures above them.
        initToleranceCommandMetaInfo(this->getMetaInfo(), this, kind, qMetaTypeId<GdatTrait>());
    }

    bool preCalc(const CommandParameters* parameters) const override
    {
        // A check of the preview calculates nothing, so there is nothing to prepare. `calc` has to
        // skip under the same condition, or it would run on elements that were never prepared.
        if (MCADTool::PreviewContext(*parameters).isCalculateCheck())
            return true;
        // Trait, zone mode and ability checker must match those in `calc`, which relies on what is
        // prepared here.
        return genericPrepareFittingElements<GdatTrait>(kind.elementType, *parameters, kind.zoneMode,
                                                        Result::getAbilityChecker());
    }

    bool calc(const CommandParameters* parameters, ProgressWatcher*) const override
    {
        if (MCADTool::PreviewContext(*parameters).isCalculateCheck())
            return true;
        // `calculateResult` supplies the result object of the kind's type, and the lambda fills
        // it; its return value tells whether that worked.
        return calculateResult<Result>(*parameters, [&](Result* result) {
            return genericToleranceCalc<GdatTrait>(result, *parameters, kind.zoneMode,
                                                   Result::getAbilityChecker());
        });
    }

private:
    using Result = ResultOf<kind>;
    using GdatTrait = GdatTraitOf<kind>;
};

using CreateFlatnessTolerance = CommandOf<FLATNESS, Dialog::CreateFlatnessTolerance>;
using CreateCylindricityTolerance = CommandOf<CYLINDRICITY, Dialog::CreateCylindricityTolerance>;
using CreateRoundnessTolerance = CommandOf<ROUNDNESS, Dialog::CreateRoundnessTolerance>;
using CreateStraightnessTolerance = CommandOf<STRAIGHTNESS, Dialog::CreateStraightnessTolerance>;
using CreateParallelismTolerance = CommandOf<PARALLELISM, Dialog::CreateParallelismTolerance>;
using CreatePerpendicularityTolerance = CommandOf<PERPENDICULARITY, Dialog::CreatePerpendicularityTolerance>;
using CreateAngularityTolerance = CommandOf<ANGULARITY, Dialog::CreateAngularityTolerance>;
using CreateConcentricityTolerance = CommandOf<CONCENTRICITY, Dialog::CreateConcentricityTolerance>;
using CreateSurfaceProfileTolerance = CommandOf<SURFACE_PROFILE, Dialog::CreateSurfaceProfileTolerance>;
using CreateLineProfileTolerance = CommandOf<LINE_PROFILE, Dialog::CreateLineProfileTolerance>;
using CreateSymmetryTolerance = CommandOf<SYMMETRY, Dialog::CreateSymmetryTolerance>;

// A class instead of an alias like the others, because true positions carry a sign that mirroring
// the part can reverse.
class CreatePositionTolerance : public CommandOf<POSITION, Dialog::CreatePositionTolerance>
{
public:
    /// When the part is mirrored, negates the given true positions along the directions that the mirror
    /// changes. False, with nothing changed, if `element` turns out not to be mirrored.
    bool transformParameter(const TransformationObject& transformations,
                            const TransformationStageParamers& stageParameters,
                            TransformationPurpose_t purpose, const Reference& element,
                            TraitMap* arguments) const override;
};

} // namespace Zel::MCADGps::Tolerance
