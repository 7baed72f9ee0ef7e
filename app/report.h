#pragma once

#include "project/project.h"

namespace Zel::App {

struct ReportedError
{
    /// Such as "command 3 (gdat.create_position 'Bore position'), part 2: MCADGps-0013 The stage is invalid
    /// for chosen element.", or "element 'A', part 1: GApp-0004 its points' normal lies 89.9° from the given
    /// normal; give one within 75°". A cause names both its command and its element.
    QString toString(const StandIn::Project& project) const;

    int command; ///< from 1; 0 for the error of a dimension or an element, which no command makes
    StandIn::ErrorEntry entry;
    QString element = {}; ///< the name of an element whose own error, or whose command's cause, it is
};

/// The errors of dimensions and elements, in the project's order, then those of the commands, each
/// command's cause of a stage's refusal after its first error for that stage. What preparation and
/// calculation both record is given once.
std::vector<ReportedError> errorsOf(const StandIn::Project& project);

/// The project's results, datum systems, keywords and errors.
QString tableReport(const StandIn::Project& project);
QString jsonReport(const StandIn::Project& project);

} // namespace Zel::App
