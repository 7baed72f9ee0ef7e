#pragma once

#include "zel/commands/calculation_command.h"
#include "zel/widgets/element_handlers.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Zel::MCADTool {

/// The window around a command's form: a name field, a status line, OK and Cancel.
///
/// When it is first shown it calls initInternalResult, resetDialog, for an edit fillWidgetsFromParams,
/// and initBeforeInitialCalculation; then, and after each change, valueChanged. What these throw is shown
/// in the status line.
class CalculationWidget : public QWidget
{
    Q_OBJECT

public:
    /// Updates that are asked for while one lives are dropped.
    class BlockAutoUpdate
    {
    public:
        explicit BlockAutoUpdate(CalculationWidget* dialog) : _dialog(dialog) { ++_dialog->_blocks; }
        ~BlockAutoUpdate() { --_dialog->_blocks; }
        Q_DISABLE_COPY(BlockAutoUpdate)

    private:
        CalculationWidget* _dialog;
    };

    /// Both return when the dialog is closed. OK runs the command in the first, and in the second
    /// replaces the arguments of `parameters` and gives true.
    void showExecuteDialog();
    bool showModifyDialog(GApp::CommandParameters* parameters);

    /// Ends the dialog with a QDialog::DialogCode. False if it stays open, as it cannot be accepted.
    virtual bool done(int result);

public slots:
    /// Evaluates the dialog again.
    void update();
    void update(const Zel::MCADWidget::ChangedSignalData&) { update(); }

signals:
    void closed();

protected:
    explicit CalculationWidget(const CalculationCommand& command);

    /// Build the form on parameterWidget, then call setupDialog.
    QWidget* parameterWidget() const { return _parameter_widget; }
    void setupDialog();

    /// The part of the form that the user can fold away. Name it before setupDialog.
    void setExtendedParamsWidget(QWidget* widget) { _extended_params = widget; }
    void showExtendedParamsWidget(bool show);
    bool isExtendedParamsWidgetShown() const;

    bool isEditCreation() const { return getEditedElement().isReferencedProxyObjectValid(); }
    Reference getEditedElement() const;

    MCADWidget::SelectHandlerList2& handlerList() { return _handlers; }
    const MCADCmd::CommandInterface& commandInterface() const;

    /// Those of the latest evaluation: what OK stores.
    GApp::CommandParameters& parameters() { return _parameters; }

    virtual void fillWidgetsFromParams(const StageIdentifier& stage,
                                       const GApp::CommandParameters& stored) = 0;

    /// Is given parameters without any argument.
    virtual void fillParamsFromWidgets(GApp::CommandParameters* parameters) = 0;

    virtual void valueChanged() = 0;
    virtual void initInternalResult(Trait*) {}
    virtual void initBeforeInitialCalculation() {}
    virtual void resetDialog() { _handlers.resetWidgetHandlerLists(); }

    /// Stores the dialog's settings when it is accepted.
    virtual void applyDialog() {}

    // For the host's own dialog classes
    const CalculationCommand& command() const { return _command; }
    void addNameField(const QString& placeholder);
    TraitMap argumentsFromWidgets();
    void takeParametersFromWidgets();
    void setStatus(const QString& text, bool acceptable);
    void unlessBlocked(const std::function<void()>& work);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void start();
    void waitUntilClosed();
    bool guarded(const std::function<void()>& work);
    void warnOfLostArguments();
    void showStatus();
    TraitMap acceptedArguments() const;

    const CalculationCommand& _command;
    GApp::CommandParameters* _stored = nullptr; ///< while an earlier run is edited
    GApp::CommandParameters _parameters;
    Trait _internal_result;
    MCADWidget::SelectHandlerList2 _handlers;

    int _blocks = 0;
    bool _started = false;
    bool _ended = false;
    bool _accepted = false;
    bool _acceptable = false;
    QString _status;
    QString _warning;

    QWidget* _parameter_widget;
    QLineEdit* _name_w = nullptr;
    QWidget* _extended_params = nullptr;
    QCheckBox* _extended_w = nullptr;
    QLabel* _status_w = nullptr;
    QPushButton* _ok_w = nullptr;
};

} // namespace Zel::MCADTool
