#pragma once

#include "zel/commands/temporary_support.h"
#include "zel/dialogs/calculation_widget.h"

namespace Zel::MCADTool {

/// A dialog that runs its command as a preview after each change, and shows the outcome.
class PreviewDialog : public CalculationWidget, public TemporarySupport
{
    Q_OBJECT

public:
    enum class PreviewType_t { Automatic = 1 };

public slots:
    /// Gives the previewed check the tolerance that the widgets show, without evaluating it again.
    void updateScalarTolerances();

protected:
    PreviewDialog(const CalculationCommand& command, PreviewType_t) : CalculationWidget(command) {}

    /// Calls calculateAdditionalPreview, runs the preview if that allows it, and calls previewCalculated.
    void valueChanged() override;

    /// Whether there is enough input for a preview; here, whether every selector has a selection.
    virtual bool calculateAdditionalPreview() { return handlerList().allSelected(); }
    virtual void previewCalculated(bool /*succeeded*/) {}

    /// Writes the argument TOLERANCES. `mode` is a CAD::Traits::Tolerance::Mode_t; a tolerance that is
    /// `upperOnly` has no lower limit.
    static void setTolerancesArgument(GApp::CommandParameters* parameters, unsigned mode, bool upperOnly,
                                      double upper, double lower);

private:
    bool runPreview();
    void showOutcome();
    CAD::Element* previewedElement() const;

    bool _previewed = false;
};

/// For a command that makes an element, which the user can name.
class CreateDialog : public PreviewDialog
{
    Q_OBJECT

protected:
    CreateDialog(const CalculationCommand& command, ElementCreator::Element_t type,
                 PreviewType_t previewType);
};

/// For a command that makes none.
class ExecuteDialog : public PreviewDialog
{
    Q_OBJECT

protected:
    ExecuteDialog(const CalculationCommand& command, PreviewType_t type) : PreviewDialog(command, type) {}
};

} // namespace Zel::MCADTool
