#pragma once

#include "zel/object/stage.h"

#include <QMetaType>

/// The arguments that the host reads for every command.
namespace Zel::MCADTool::Argument {

inline constexpr const char* NAME = "name";
inline constexpr const char* NAME_EXPRESSION = "name_expression";
inline constexpr const char* TOLERANCES = "tolerances";

} // namespace Zel::MCADTool::Argument

namespace Zel::MCADCmd::Traits {

/// How an element is drawn. The stand-in draws nothing, and refuses the argument.
struct ElementProperties
{};

struct StageList
{
    StageVector stages;
};

} // namespace Zel::MCADCmd::Traits

Q_DECLARE_METATYPE(Zel::MCADCmd::Traits::ElementProperties)
Q_DECLARE_METATYPE(Zel::MCADCmd::Traits::StageList)
