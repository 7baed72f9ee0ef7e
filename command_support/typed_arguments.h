#pragma once

#include "zel/commands/command_error.h"
#include "zel/commands/command_parameters.h"
#include "zel/commands/error_context.h"

#include <optional>

namespace Zel {

template <class T>
bool Trait::convertTo(const StageIdentifier& stage, Trait* target) const
{
    return convertTo(stage, qMetaTypeId<T>(), target);
}

template <class T>
T GApp::CommandParameters::get(const StageIdentifier& stage, const QString& name) const
{
    const Trait* value = findArgument(name);
    if (!value)
        throw CommandError(PARAMETER_ERROR, QString("command argument '%1' is missing").arg(name));

    Trait converted;
    if (!value->convertTo<T>(stage, &converted)) {
        const QString required = generateReadableTypeName(qMetaTypeId<T>());
        const QString text = "command argument '%1' of type '%2' cannot be converted to required type '%3'";
        throw CommandError(PARAMETER_ERROR, text.arg(name, generateReadableTypeName(*value), required));
    }
    return converted.value<T>();
}

namespace MCADGps {

using GApp::CommandParameters;
using MCADTool::ErrorContext;

inline constexpr const StageIdentifier& NO_STAGE = StageIdentifier::NO_STAGE;

/// An argument that a run may leave out. One that is there but is no T throws, as with `get`.
template <class T>
std::optional<T> optionalArgument(const CommandParameters& parameters, const QString& name,
                                  const StageIdentifier& stage = NO_STAGE)
{
    if (!parameters.hasArgument(name))
        return std::nullopt;
    return parameters.get<T>(stage, name);
}

/// The argument as a value of type T, for a widget handler; an empty value if it is no T.
template <class T>
Trait convertedArgument(const CommandParameters& parameters, const QString& name,
                        const StageIdentifier& stage)
{
    Trait converted;
    parameters.getArgument(name).convertTo<T>(stage, &converted);
    return converted;
}

/// Gives the result of `work`. If an argument error ends it, records that error and gives nothing.
template <class Work>
std::optional<bool> recordingArgumentErrors(ErrorContext& errors, Work work)
{
    try {
        return work();
    } catch (const ParamError& error) {
        errors.setError(NO_STAGE, GApp::PARAMETER_ERROR, error.getText());
    } catch (const GApp::CommandError& error) {
        errors.setError(NO_STAGE, error.getErrorCode(), error.getText());
    }
    return std::nullopt;
}

} // namespace MCADGps
} // namespace Zel
