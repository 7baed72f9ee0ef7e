#pragma once

#include "zel/commands/command_parameters.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

namespace Zel::MCADTool {
namespace Traits {

/// Carries what a calculation has to tell its dialog.
class MCADToolResults
{
public:
    struct Base
    {
        virtual ~Base() = default;
    };

    MCADToolResults() = default;

    /// Shares ownership of `result`. Throws boost::bad_weak_ptr if that has ended.
    explicit MCADToolResults(const boost::weak_ptr<Base>& result) : _result(result) {}

    const boost::shared_ptr<Base>& get() const { return _result; }

private:
    boost::shared_ptr<Base> _result;
};

} // namespace Traits

class InternalResultContext
{
public:
    /// The internal result of the run's dialog; empty if there is none.
    static boost::weak_ptr<Traits::MCADToolResults::Base> get(const GApp::CommandParameters& parameters);
};

} // namespace Zel::MCADTool

Q_DECLARE_METATYPE(Zel::MCADTool::Traits::MCADToolResults)
