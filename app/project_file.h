#pragma once

#include "project/project.h"

namespace Zel::App {

/// Reads a project file, as docs/project-file.md describes it, and then runs its commands. A command
/// that fails has its errors in its step. An unusable file throws an Exception with the file and the
/// place, before any command has run.
std::unique_ptr<StandIn::Project> runProjectFile(const QString& path);

} // namespace Zel::App
