#include "base/registrations.h"

namespace Zel::StandIn {
namespace {

std::vector<Registration>& made()
{
    static std::vector<Registration> made;
    return made;
}

} // namespace

const std::vector<Registration>& registrations()
{
    return made();
}

void noteRegistration(const char* kind, const QString& name)
{
    made().push_back({kind, name});
}

} // namespace Zel::StandIn
