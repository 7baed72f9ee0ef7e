#pragma once

namespace Zel::StandIn {

/// Lets a Reference become any of the host's types that name an element, and back; and a number a
/// manual tolerance.
void registerArgumentConversions();

} // namespace Zel::StandIn
