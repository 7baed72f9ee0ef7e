#pragma once

#include "zel/object/trait.h"

namespace Zel::StandIn {

/// Replaces each `$…$` of `expression` and keeps the text between. A segment is a term, or
/// `creation_sequence_args['key'] != Unknown ? term : term`; a term is `'text'` or
/// `creation_sequence_args['key'].name`. Throws ParamError for anything else.
QString evaluateNameExpression(const QString& expression, const TraitMap& arguments);

} // namespace Zel::StandIn
