#include "zel/dialogs/calculation_widget.h"

#include "dialogs/edited_arguments.h"
#include "project/project.h"
#include "zel/commands/common_arguments.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace Zel::MCADTool {

using StandIn::Project;

namespace {

Project& currentProject()
{
    if (!Project::current())
        throw Exception("There is no project.");
    return *Project::current();
}

} // namespace

CalculationWidget::CalculationWidget(const CalculationCommand& command)
    : _command(command), _parameter_widget(new QWidget(this))
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(_parameter_widget, 1);
}

void CalculationWidget::addNameField(const QString& placeholder)
{
    _name_w = new QLineEdit(this);
    _name_w->setObjectName("name");
    _name_w->setPlaceholderText(placeholder);
    connect(_name_w, &QLineEdit::textEdited, this, &CalculationWidget::showStatus);

    auto* row = new QFormLayout;
    row->addRow("Name", _name_w);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
}

// These are made after the form, so that the Tab key comes to them after it.
void CalculationWidget::setupDialog()
{
    setWindowTitle(_command.getMetaInfo().description);

    _extended_w = new QCheckBox("Extended parameters", this);
    _extended_w->setObjectName("extended");
    _extended_w->setVisible(_extended_params != nullptr);
    if (_extended_params) {
        _extended_params->hide();
        connect(_extended_w, &QCheckBox::toggled, _extended_params, &QWidget::setVisible);
    }

    _status_w = new QLabel(this);
    _status_w->setObjectName("status");
    _status_w->setTextFormat(Qt::PlainText);
    _status_w->setWordWrap(true);
    _status_w->setFrameStyle(QFrame::StyledPanel);
    _status_w->setMargin(4);
    _status_w->setMinimumSize(60 * fontMetrics().averageCharWidth(), 4 * fontMetrics().lineSpacing());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    _ok_w = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { guarded([this] { done(QDialog::Accepted); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    layout()->addWidget(_extended_w);
    layout()->addWidget(_status_w);
    layout()->addWidget(buttons);
}

void CalculationWidget::showExtendedParamsWidget(bool show)
{
    _extended_w->setChecked(show);
}

bool CalculationWidget::isExtendedParamsWidgetShown() const
{
    return _extended_w->isChecked();
}

Reference CalculationWidget::getEditedElement() const
{
    const ZObject* element = _stored ? _stored->run().element : nullptr;
    return element ? Reference(element->getReference()) : Reference();
}

const MCADCmd::CommandInterface& CalculationWidget::commandInterface() const
{
    return currentProject();
}

void CalculationWidget::showExecuteDialog()
{
    waitUntilClosed();
}

bool CalculationWidget::showModifyDialog(GApp::CommandParameters* parameters)
{
    _stored = parameters;
    waitUntilClosed();
    return _accepted;
}

void CalculationWidget::waitUntilClosed()
{
    setWindowFlag(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    start();
    show();

    QEventLoop loop;
    connect(this, &CalculationWidget::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

void CalculationWidget::start()
{
    if (std::exchange(_started, true))
        return;

    const bool restored = guarded([this] {
        const BlockAutoUpdate block(this);
        initInternalResult(&_internal_result);
        resetDialog();
        if (_name_w && isEditCreation())
            _name_w->setText(getEditedElement().getReferencedProxyObject()->getName());
        if (_stored) {
            GApp::CommandParameters shown = *_stored;
            StandIn::completeOptions(_command, shown.getArguments());
            fillWidgetsFromParams(commandInterface().getActualStageIdentifier(), shown);
        }
        initBeforeInitialCalculation();
    });
    if (!restored)
        return;
    update();
    if (_stored)
        guarded([this] { warnOfLostArguments(); });
}

void CalculationWidget::update()
{
    unlessBlocked([this] { valueChanged(); });
}

void CalculationWidget::unlessBlocked(const std::function<void()>& work)
{
    if (!_started || _ended || _blocks > 0)
        return;
    const BlockAutoUpdate block(this);
    guarded(work);
}

bool CalculationWidget::guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        setStatus(StandIn::currentError().text, false);
        return false;
    }
}

TraitMap CalculationWidget::argumentsFromWidgets()
{
    GApp::CommandParameters fromWidgets;
    fillParamsFromWidgets(&fromWidgets);
    if (_stored)
        StandIn::carryOver(_command, _stored->getArguments(), fromWidgets.getArguments());
    return fromWidgets.getArguments();
}

void CalculationWidget::takeParametersFromWidgets()
{
    _parameters = currentProject().parametersFor(_command, argumentsFromWidgets());
    StandIn::Run& run = _parameters.run();
    run.element = _stored ? _stored->run().element : nullptr;
    run.currentStage = _stored ? _stored->run().currentStage : commandInterface().getActualStageIdentifier();
    run.internalResult = _internal_result;
}

/// Named arguments can ask for more than the widgets offer.
void CalculationWidget::warnOfLostArguments()
{
    const QStringList lost = StandIn::lostArguments(_stored->getArguments(), argumentsFromWidgets());
    if (!lost.isEmpty())
        _warning = "\nThis dialog cannot show, and OK would not keep: " + lost.join(", ");
    showStatus();
}

void CalculationWidget::setStatus(const QString& text, bool acceptable)
{
    _status = text;
    _acceptable = acceptable;
    showStatus();
}

void CalculationWidget::showStatus()
{
    const ZObject* owner = getEditedElement().getReferencedProxyObject();
    const bool nameTaken =
        _name_w && Project::current() && !currentProject().isFreeName(_name_w->text(), owner);
    _status_w->setText(nameTaken ? "Another element has this name." : _status + _warning);
    _ok_w->setEnabled(_acceptable && !nameTaken);
}

/// A name that the user has left as it was stays given, or derived, as it was.
TraitMap CalculationWidget::acceptedArguments() const
{
    TraitMap arguments = _parameters.getArguments();
    const ZObject* edited = getEditedElement().getReferencedProxyObject();
    if (_name_w && !(edited && edited->getName() == _name_w->text())) {
        arguments.erase(Argument::NAME_EXPRESSION);
        arguments.erase(Argument::NAME);
        if (!_name_w->text().isEmpty())
            arguments[Argument::NAME] = _name_w->text();
    }
    return arguments;
}

bool CalculationWidget::done(int result)
{
    if (result == QDialog::Accepted) {
        if (QWidget* editing = focusWidget())
            editing->clearFocus(); // a field that is still being typed in hands its value over
        if (!_ok_w->isEnabled())
            return false;

        applyDialog();
        if (_stored)
            _stored->getArguments() = acceptedArguments();
        else
            currentProject().execute(_command.getName(), acceptedArguments());
        _accepted = true;
    }
    _ended = true;
    hide();
    emit closed();
    return true;
}

void CalculationWidget::showEvent(QShowEvent*)
{
    start();
}

void CalculationWidget::closeEvent(QCloseEvent*)
{
    if (!_ended)
        guarded([this] { done(QDialog::Rejected); });
}

void CalculationWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace Zel::MCADTool
