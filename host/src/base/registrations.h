#pragma once

#include <QString>
#include <vector>

namespace Zel::StandIn {

/// One registration with the host: its kind ("translator", "setting", "creation properties", "command",
/// "error code", or the value-type function such as "registerTrait") and the name registered, for a value
/// type its C++ name.
struct Registration
{
    const char* kind;
    QString name;
};

/// Every registration so far, in the order in which libraries made them, across all of the host's registries.
const std::vector<Registration>& registrations();

void noteRegistration(const char* kind, const QString& name);

} // namespace Zel::StandIn
