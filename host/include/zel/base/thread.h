#pragma once

#include <QThread>

namespace Zel {

/// A background job; see GApp::MainWindow::executeBackground.
class Thread : public QThread
{
public:
    enum class LockGui_t { Locked = 1 };

    /// The place that made the job becomes its object name. The stand-in's windows wait for every job.
    Thread(LockGui_t, const char* function, const char* file, int line)
    {
        setObjectName(QString("%1 (%2:%3)").arg(function, file).arg(line));
    }

    /// Does the job on the calling thread.
    void runForExecuteBackground() { run(); }
};

} // namespace Zel
