#pragma once

#include "command_with_dialog.h"
#include "mcad_datum_system_dialog.h"
#include "mcad_datum_system_helper.h"

namespace Zel::MCADGps::DatumSystem {

/// What the two datum-system commands share. Their helper decides which elements they accept.
class CreateDatumSystem : public MCADTool::CalculationCommand
{
public:
    using CalculationCommand::CalculationCommand;

    /// Names the system after its datums, as in "A-B|C". Empty for a system of one element.
    QString getNameExpression(const ZObject*, const GApp::CommandParameters& parameters) const override;

    bool preCalc(const GApp::CommandParameters* parameters) const override;

    virtual const DatumSystemHelper* datumSystemHelper() const = 0;
};

class CreateDatumSystemActual : public CommandWithDialog<Dialog::CreateDatumSystemActual, CreateDatumSystem>
{
public:
    /// The host's command container owns the command from here on.
    CreateDatumSystemActual();

    bool calc(const GApp::CommandParameters* parameters, ProgressWatcher*) const override;
    const DatumSystemHelper* datumSystemHelper() const override { return &_helper; }

private:
    static void initDatumSystemCommandMetaInfo(GApp::CommandMetaInfo& info, GApp::Command* command);

    DatumSystemHelper _helper;
};

class CreateDatumSystemNominal : public CommandWithDialog<Dialog::CreateDatumSystemNominal, CreateDatumSystem>
{
public:
    /// The host's command container owns the command from here on.
    CreateDatumSystemNominal();

    bool calc(const GApp::CommandParameters* parameters, ProgressWatcher*) const override;
    const DatumSystemHelper* datumSystemHelper() const override { return &_helper; }

private:
    static void initDatumSystemCommandMetaInfo(GApp::CommandMetaInfo& info, GApp::Command* command);

    NominalDatumSystemHelper _helper;
};

} // namespace Zel::MCADGps::DatumSystem
