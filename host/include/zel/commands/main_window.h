#pragma once

#include "zel/base/thread.h"

class QAbstractButton;

namespace Zel::GApp {

class AppStatusManager;

/// The services of the application's window. They also work when no window is shown.
class MainWindow
{
public:
    static constexpr const char* ERROR_USER_ABORT = "GApp-0002";
    static constexpr const char* ERROR_OUT_OF_MEMORY = "GApp-0003";

    static MainWindow* const main_win;

    /// Runs `job` on another thread and returns when it has ended; what it throws is thrown again here.
    bool executeBackground(QAbstractButton* abortButton, Thread* job, bool showProgress);
};

} // namespace Zel::GApp
