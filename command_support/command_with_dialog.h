#pragma once

#include "zel/commands/calculation_command.h"

namespace Zel::MCADGps {

/// Gives the command class `Base` its three dialog operations. A `Dialog` is made from the command.
template <class Dialog, class Base = MCADTool::CalculationCommand>
class CommandWithDialog : public Base
{
public:
    using Base::Base;

    /// True whatever the user does.
    bool executeWithDialog() override
    {
        Dialog(*this).showExecuteDialog();
        return true;
    }

    bool modifyWithDialog(GApp::CommandParameters* parameters) override
    {
        return Dialog(*this).showModifyDialog(parameters);
    }

    QWidget* createEditWidget() const override { return new Dialog(*this); }
};

} // namespace Zel::MCADGps
