/*
 * Runs an automatic preview whenever the chosen check or the range size changes, and shows the
 * rate that the preview leaves behind. The widgets are written to the command's arguments, the
 * calculation fills the Result created in initInternalResult, and previewCalculated reads it back.
 */
#include "mcad_gdat_tolerance_change_rate_dialog.h"

#include "element_selector.h"
#include "mcad_gdat_tolerance_change_rate_result.h"
#include "typed_arguments.h"

namespace Zel::MCADGps::Tolerance::Dialog {
namespace {

constexpr const char* NO_RATE = "---";

} // namespace

CreateChangeRate::CreateChangeRate(const MCADTool::CalculationCommand& command)
    : ExecuteDialog(command, AUTOMATIC_PREVIEW)
{
    setupUi(parameterWidget());
    setupDialog();

    _gdat_elem_supplier =
        std::make_unique<MCADWidget::ElemTypeSupplier>(std::vector{ElementCreator::GDAT_PROFILE_SURFACE});
    _gdat_elem_handler = makeHandler(this, _gdat_elem_w, _gdat_elem_supplier.get());
    handlerList().addHandler(_gdat_elem_handler.get());
    _change_rate_size_w->setUnit(uLength);

    connect(_gdat_elem_handler.get(), &MCADWidget::ElementWidgetHandler::elementChangedSignal, this, UPDATE);
    connect(_change_rate_size_w, &Zel_Spin::valueChanged, this, UPDATE);

    _change_rate_result_w->setText(NO_RATE);
    update();
}

void CreateChangeRate::fillWidgetsFromParams(const StageIdentifier& stage, const CommandParameters& stored)
{
    // Filling the widgets can fire the signals connected to UPDATE, so updates are blocked while
    // the two values are set one after the other.
    const BlockAutoUpdate block(this);
    if (stored.hasArgument(ARG_GDAT_TOLERANCE))
        _gdat_elem_handler->setFromTrait(convertedArgument<Reference>(stored, ARG_GDAT_TOLERANCE, stage));
    if (const auto size = optionalArgument<double>(stored, ARG_RANGE_SIZE, stage))
        _change_rate_size_w->setValue(*size);
    update();
}

void CreateChangeRate::fillParamsFromWidgets(CommandParameters* parameters)
{
    parameters->getArguments()[ARG_GDAT_TOLERANCE] = _gdat_elem_handler->getTrait();
    parameters->getArguments()[ARG_RANGE_SIZE] = _change_rate_size_w->value();
}

void CreateChangeRate::initInternalResult(Trait* internalResult)
{
    createChangeRateResult(internalResult);
}

void CreateChangeRate::previewCalculated(bool succeeded)
{
    // If there is no shared Result, the local pointer receives an empty one, and the text falls
    // back to NO_RATE.
    boost::shared_ptr<Result> result = getChangeRateResult(parameters());
    const std::optional<double> rate = getOrCreateChangeRateResult(result).changeRate;
    // The test is for the presence of a rate, not for its value, so a rate of 0 is shown as 0.
    _change_rate_result_w->setText(succeeded && rate ? QString::number(*rate) : NO_RATE);
}

} // namespace Zel::MCADGps::Tolerance::Dialog
