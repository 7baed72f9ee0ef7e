#include "zel/commands/main_window.h"

#include <future>

namespace Zel::GApp {
namespace {

MainWindow mainWindow;

} // namespace

MainWindow* const MainWindow::main_win = &mainWindow;

bool MainWindow::executeBackground(QAbstractButton*, Thread* job, bool)
{
    std::async(std::launch::async, &Thread::runForExecuteBackground, job).get();
    return true;
}

} // namespace Zel::GApp
