#pragma once

#include "zel/object/trait.h"

#include <QStringList>
#include <memory>

namespace Zel::StandIn {
struct Run;
}

namespace Zel::GApp {

/// The named arguments and the stages of one run of a command. A copy belongs to the same run.
class CommandParameters
{
public:
    /// The stages that a new element is made for.
    enum class StageMode_t { NoStages = 0, AllStages = 1 };

    explicit CommandParameters(TraitMap arguments = {}, StageVector stages = {},
                               StageMode_t stageMode = StageMode_t::AllStages);

    bool hasArgument(const QString& name) const { return _arguments.count(name) != 0; }

    /// Null if there is no such argument. From here on the argument counts as read.
    const Trait* findArgument(const QString& name) const;

    /// As findArgument, with an empty value for a missing argument.
    Trait getArgument(const QString& name) const;

    /// The argument as a T. Throws CommandError if it is missing or cannot be converted.
    /// Compiled by its user.
    template <class T>
    T get(const StageIdentifier& stage, const QString& name) const;

    TraitMap& getArguments() { return _arguments; }
    const TraitMap& getArguments() const { return _arguments; }

    /// The stages to compute, in order.
    const StageVector& getStages() const { return _stages; }
    operator const StageVector&() const { return _stages; }
    StageMode_t getStageMode() const { return _stage_mode; }

    /// Remarks on the arguments as a whole, such as "different_tolerances" for several edited elements.
    bool hasMetaContext(const QString& context) const { return _meta_contexts.contains(context); }
    void addMetaContext(const QString& context) { _meta_contexts << context; }

    /// The kind that a project file writes for a value of that type ("text", "number", "whole number",
    /// "true/false" or "list"), else the type's registered or Qt's name.
    static QString generateReadableTypeName(int type);
    static QString generateReadableTypeName(const Trait& value);

    /// The host's own record of the run.
    StandIn::Run& run() const { return *_run; }

private:
    TraitMap _arguments;
    StageVector _stages;
    StageMode_t _stage_mode;
    QStringList _meta_contexts;
    std::shared_ptr<StandIn::Run> _run;
};

} // namespace Zel::GApp
