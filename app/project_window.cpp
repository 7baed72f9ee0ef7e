/*
 * Shows a project in its current stage and lets the user run commands on it and edit their steps.
 * Choosing a stage, running a command and editing a step all end in showProject, which drops the
 * rows and errors and builds them anew from the project, so nothing is updated in place. A row
 * carries the index of its step, which leads a double click back to the project. Commands and
 * edits go through runDialog, which turns an exception into a line of the error list.
 */
#include "app/project_window.h"

#include "app/report.h"
#include "project/readings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTreeWidget>

namespace Zel::App {
namespace {

using namespace StandIn;

// The order must match the header labels that the constructor sets.
enum Column { NAME, VALUE, TOLERANCE, BONUS, VERDICT };

/// Under which a result's row holds the index of its step.
constexpr int STEP_ROLE = Qt::UserRole;

void showReading(QTreeWidgetItem& row, const Reading& reading)
{
    row.setText(VALUE, reading.valueText());
    row.setText(TOLERANCE, reading.toleranceText());
    row.setText(BONUS, reading.bonusText());
    row.setText(VERDICT, reading.verdict());
    // An empty verdict is red too, but has no text to show it.
    row.setForeground(VERDICT, reading.verdict() == "pass" ? Qt::darkGreen : Qt::red);
}

} // namespace

ProjectWindow::ProjectWindow(Project& project)
    : _project(project), _elements(new QTreeWidget(this)), _errors(new QListWidget(this))
{
    addCommandMenu();

    auto* stages = new QComboBox(this);
    stages->addItems(project.stageNames());
    // Connected after the stages are added, because adding the first one changes the index and
    // would call showProject early. The index serves as the stage's identifier, so the box must
    // keep the order of stageNames().
    connect(stages, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        _project.setCurrentStage(StageIdentifier(index));
        showProject();
    });

    _elements->setHeaderLabels({"Element", "Value", "Tolerance", "Bonus", "Verdict"});
    _elements->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Otherwise the double click that edits a row would also fold it.
    _elements->setExpandsOnDoubleClick(false);

    // Queued, because the rows are replaced when the dialog closes.
    connect(_elements, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* row) {
        // A row without a step ignores the double click. The step is copied out, as the row may be
        // gone when the queued call runs.
        if (const QVariant step = row->data(NAME, STEP_ROLE); step.isValid())
            QMetaObject::invokeMethod(
                this, [this, step] { edit(step.toUInt()); }, Qt::QueuedConnection);
    });

    auto* stageRow = new QFormLayout;
    stageRow->addRow("Stage", stages);

    setCentralWidget(new QWidget(this));
    auto* column = new QVBoxLayout(centralWidget());
    column->addLayout(stageRow);
    column->addWidget(_elements, 1);
    column->addWidget(new QLabel("Errors", this));
    column->addWidget(_errors);

    _errors->setMaximumHeight(7 * fontMetrics().lineSpacing());
    resize(760, 720);
    showProject();
    _elements->scrollToBottom(); // where the results are
}

void ProjectWindow::addCommandMenu()
{
    QMenu* menu = menuBar()->addMenu("&Commands");
    // A registered command that findCommand does not find gets no entry. The action keeps the
    // pointer, so the command must live as long as the menu.
    for (const auto& registered : GApp::CommandContainer::getCommands())
        if (MCADTool::CalculationCommand* command = findCommand(registered->getName()))
            menu->addAction(command->getMetaInfo().menuName, this,
                            [this, command] { runDialog([command] { command->executeWithDialog(); }); });
}

// After an exception showProject is skipped, so the new error is added below those already listed,
// and stays until the next showProject clears them. Nothing may escape from here, as Qt's event
// loop does not carry exceptions.
void ProjectWindow::runDialog(const std::function<void()>& dialog)
{
    try {
        dialog();
        showProject();
    } catch (...) {
        _errors->addItem(currentError().text);
    }
}

void ProjectWindow::edit(std::size_t step)
{
    runDialog([&] { _project.editWithDialog(step); });
}

void ProjectWindow::showProject()
{
    const int scrolled = _elements->verticalScrollBar()->value();
    _elements->clear();

    // Steps refer to elements by address. The lookups below rely on each of those elements being
    // among the project's.
    std::map<const CAD::Element*, QTreeWidgetItem*> rows;
    for (const auto& element : _project.elements())
        rows[element.get()] = addElementRow(*element);

    const StageIdentifier stage = _project.getActualStageIdentifier();
    for (unsigned index = 0; index < _project.steps().size(); ++index) {
        const Step& step = _project.steps()[index];
        if (step.element)
            rows[step.element]->setData(NAME, STEP_ROLE, index);
        for (const Step::KeywordPlace& place : step.keywords) {
            if (place.stage != stage)
                continue;
            const QString value = place.element->getKeywords()[stage][place.name].value.toString();
            (new QTreeWidgetItem(rows[place.element], {place.name, value}))->setData(NAME, STEP_ROLE, index);
        }
    }
    _elements->expandAll();
    // Restored only once the rows are back and expanded, since a scroll bar clamps its value to
    // its range.
    _elements->verticalScrollBar()->setValue(scrolled);

    _errors->clear();
    // The rows are for one stage, but the errors for all of them.
    for (const ReportedError& error : errorsOf(_project))
        _errors->addItem(error.toString(_project));
}

QTreeWidgetItem* ProjectWindow::addElementRow(const CAD::Element& element)
{
    const StageIdentifier stage = _project.getActualStageIdentifier();
    auto* row = new QTreeWidgetItem(_elements, {element.getName()});
    if (const auto reading = readingOf(element, stage))
        showReading(*row, *reading);
    if (const auto motions = freeMotionsOf(element, stage))
        row->setText(VALUE, QString("free motions: %1").arg(*motions));
    return row;
}

} // namespace Zel::App
