#pragma once

#include "app/json_node.h"
#include "project/project.h"

namespace Zel::App {

/// Adds the elements of a project file's list to `project`. Their names must be new and differ; a link
/// may name an element further down. Throws what JsonNode throws.
void readElements(const JsonNode& list, StandIn::Project& project);

} // namespace Zel::App
