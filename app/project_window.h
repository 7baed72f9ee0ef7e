#pragma once

#include "project/project.h"

#include <QMainWindow>
#include <functional>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace Zel::App {

/// The registered commands as a menu, the project's elements in the current stage, and its errors.
/// A double click on a result edits it.
class ProjectWindow : public QMainWindow
{
public:
    /// The project must outlive the window.
    explicit ProjectWindow(StandIn::Project& project);

private:
    void addCommandMenu();
    void runDialog(const std::function<void()>& dialog);
    void edit(std::size_t step);

    void showProject();
    QTreeWidgetItem* addElementRow(const CAD::Element& element);

    StandIn::Project& _project;
    QTreeWidget* _elements;
    QListWidget* _errors;
};

} // namespace Zel::App
