#pragma once

#include "zel/commands/internal_result.h"

#include <boost/make_shared.hpp>
#include <optional>

/// What passes between the change-rate command and its dialog.
namespace Zel::MCADGps::Tolerance {

inline constexpr const char* ARG_GDAT_TOLERANCE = "gdat_tolerance_draft";
inline constexpr const char* ARG_RANGE_SIZE = "range_size_draft";

struct Result : MCADTool::Traits::MCADToolResults::Base
{
    /// Of the last stage that had a rate in the latest calculation.
    std::optional<double> changeRate;
};

/// Makes `internalResult` the only owner of a new Result.
inline void createChangeRateResult(Trait* internalResult)
{
    const auto result = boost::make_shared<Result>();
    internalResult->setValue(MCADTool::Traits::MCADToolResults(result));
}

/// Empty for a run without a change-rate dialog.
inline boost::shared_ptr<Result> getChangeRateResult(const GApp::CommandParameters& parameters)
{
    return boost::dynamic_pointer_cast<Result>(MCADTool::InternalResultContext::get(parameters).lock());
}

/// Gives an empty `result` a Result of its own.
inline Result& getOrCreateChangeRateResult(boost::shared_ptr<Result>& result)
{
    if (!result)
        result = boost::make_shared<Result>();
    return *result;
}

} // namespace Zel::MCADGps::Tolerance
